/*
 * Turns a contact's web address into a started browser. RunVisitWebsite fetches the typed text and
 * has WebAddressToOpen refuse or prefix it. It then takes one of two routes: the desktop's handler
 * for web pages when nBrowser is 0, otherwise the program at strBrowserPath with the arguments
 * from BrowserArguments. A refused address, a missing path or a failed default launch ends in a
 * message box.
 */
#include "assist/WebCommand.h"

#include <algorithm>
#include <cctype>

#include "core/CommandIds.h"
#include "core/DocumentUi.h"
#include "core/Launching.h"
#include "core/Settings.h"
#include "core/StringTable.h"
#include "core/ValueCommands.h"
#include "platform/Launcher.h"

namespace orbly::assist {
namespace {

// Changes only A to Z, so the result does not depend on the locale and the bytes of UTF-8 text
// pass through unchanged.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    });
    return text;
}

// "https://...", "ftp://...", "mailto:..." and the like: a scheme of letters, digits, + . -
// followed by "//", or one of the schemes that have no "//".
bool HasScheme(const std::string& address) {
    const auto colon = address.find(':');
    if (colon == std::string::npos || colon == 0 ||
        !std::isalpha(static_cast<unsigned char>(address[0]))) {
        return false;
    }
    for (std::size_t i = 0; i < colon; ++i) {
        const auto c = static_cast<unsigned char>(address[i]);
        if (!std::isalnum(c) && c != '+' && c != '.' && c != '-') {
            return false;
        }
    }
    const std::string scheme = Lower(address.substr(0, colon));
    // "localhost:8080" gets this far with "localhost" before the colon, but no "//" follows and
    // the word is not listed, so it counts as having no scheme. With the colon last, compare
    // starts at the very end of the string, which is allowed, and finds no match.
    return address.compare(colon + 1, 2, "//") == 0 || scheme == "mailto" || scheme == "news" ||
           scheme == "about" || scheme == "tel";
}

}  // namespace

std::optional<std::string> WebAddressToOpen(const std::string& typed, bool addPrefix) {
    // Tested before the prefix is added, so such an address is refused whatever addPrefix says.
    if (!typed.empty() && typed.front() == '-') {
        return std::nullopt;
    }
    if (addPrefix && !HasScheme(typed)) {
        return "http://" + typed;
    }
    return typed;
}

std::vector<std::string> BrowserArguments(const std::string& program, const std::string& address) {
    if (Lower(program).find("explore") != std::string::npos) {
        return {program, "-nohome", address};
    }
    return {program, address};
}

void RunVisitWebsite(const CommandContext& context) {
    IDocumentUi& ui = context.ui;
    const CSettings& settings = context.settings;
    const std::string typed = ValueForCommand(context, FieldType::Url);
    const auto address = WebAddressToOpen(typed, settings.bAddHttpPrefix == 1);
    if (!address) {
        ui.MessageBox(FormatString(StringId::WebAddressRefused, {typed}), MsgIcon::Error,
                      MsgButtons::Ok);
        return;
    }
    if (settings.nBrowser == 0) {
        const auto result = platform::OpenWithApplicationFor(
            {"x-scheme-handler/http", "text/html"}, *address);
        if (result.error == platform::LaunchError::NoApplication) {
            ui.MessageBox(std::string(LoadString(StringId::WebNoDefaultBrowser)), MsgIcon::Error,
                          MsgButtons::Ok);
        } else if (const auto message = LaunchErrorMessage(result, *address)) {
            ui.MessageBox(*message, MsgIcon::Error, MsgButtons::Ok);
        }
        return;
    }
    if (settings.strBrowserPath.empty()) {
        // Yes only posts the options command; this visit ends here and is not resumed once a path
        // is set.
        if (ui.MessageBox(std::string(LoadString(StringId::WebNoBrowserPath)), MsgIcon::Error,
                          MsgButtons::YesNo) == MsgResult::Yes) {
            ui.PostCommand(cmd::ID_MAIL_BROWSER_OPTIONS);
        }
        return;
    }
    StartProgram(ui, BrowserArguments(settings.strBrowserPath, *address));
}

}  // namespace orbly::assist
