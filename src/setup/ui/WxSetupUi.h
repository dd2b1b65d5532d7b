// The setup program's messages and folder browser as windows.
#pragma once

#include "setup/SetupUi.h"

class wxWindow;

namespace orbly::setup {

class CWxSetupUi final : public ISetupUi {
public:
    Answer Message(const std::string& text, Icon icon, Buttons buttons) override;
    std::optional<std::string> BrowseFolder(const std::string& title) override;
};

}  // namespace orbly::setup
