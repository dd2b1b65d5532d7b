// Visit Website: the contact's web address opened in the desktop's default browser or the one
// the settings name.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/CommandContext.h"

namespace orbly {
class CSettings;
}

namespace orbly::assist {

// The address to open: with `addPrefix`, "http://" before an address without a scheme (an
// empty one becomes "http://"). Nothing for an address starting with '-', which a browser
// would take for an option.
std::optional<std::string> WebAddressToOpen(const std::string& typed, bool addPrefix);

// The command line for a chosen browser program: Internet Explorer gets "-nohome" before the
// address, any other program the address alone. The address stays one argument.
std::vector<std::string> BrowserArguments(const std::string& program, const std::string& address);

// Visit Website (33026): the form's web address, or the one a menu chose.
void RunVisitWebsite(const CommandContext& context);

}  // namespace orbly::assist
