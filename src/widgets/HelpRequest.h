// Asking for help by context number. The application installs the help window once; windows and
// dialogs anywhere ask through this without knowing it.
#pragma once

#include <cstdint>
#include <functional>

namespace orbly::widgets {

using HelpHandler = std::function<void(std::uint32_t context)>;

void SetHelpHandler(HelpHandler handler);
// Opens the help at the topic of the context number (0: the contents).
void ShowHelp(std::uint32_t context);

}  // namespace orbly::widgets
