// How the setup logic talks to the user: message boxes and the folder browser. The wizard's
// windows implement it; tests answer it from a script.
#pragma once

#include <optional>
#include <string>

namespace orbly::setup {

enum class Icon { None, Error, Question, Information };
enum class Buttons { Ok, YesNo, OkCancel, RetryCancel };
enum class Answer { Ok, Cancel, Yes, No, Retry };

class ISetupUi {
public:
    virtual ~ISetupUi() = default;
    // A message box captioned "OBInstall".
    virtual Answer Message(const std::string& text, Icon icon, Buttons buttons) = 0;
    // The folder browser; nothing when the user cancels.
    virtual std::optional<std::string> BrowseFolder(const std::string& title) = 0;
};

}  // namespace orbly::setup
