// The help book's topics and the context numbers that lead to them. Windows and dialogs ask for
// help by context number; the help window shows the page this table names.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace orbly {

// (control id, context number) pairs of a dialog or form.
struct HelpPair {
    int control;
    std::uint32_t context;
};

inline constexpr std::uint32_t kDirectoryHelp = 0x80CA8004;  // the directory tree
inline constexpr int kFormTemplate = 1005;                   // the contact form

// The context number of a control of a dialog template: top bit, template, control.
constexpr std::uint32_t ControlHelpContext(int dialogTemplate, int control) {
    return 0x80000000u + 65536u * static_cast<std::uint32_t>(dialogTemplate) +
           static_cast<std::uint32_t>(control);
}

// The contact form's table: the 15 controls 1534 to 1549 of template 1005.
std::span<const HelpPair> FormHelpIds();

// The table shared by the pages of the option sheets and the configuration wizard.
std::span<const HelpPair> ConfigPageHelpIds();

// The context number of a control in a table; 0 when it has none.
std::uint32_t HelpContextFor(std::span<const HelpPair> table, int control);

// The page (with an anchor where the topic is part of a page) of a context number; the contents
// page for a number the book does not know.
std::string HelpTopicFor(std::uint32_t context);

// The help book's project file, in the program directory.
inline constexpr const char* kHelpBook = "help/orbly.hhp";
inline constexpr const char* kHelpContentsPage = "index.html";

}  // namespace orbly
