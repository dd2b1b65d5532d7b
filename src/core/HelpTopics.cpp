/*
 * Connects controls to context numbers and context numbers to pages of the help book. The two pair
 * tables are built at compile time from control lists, and HelpContextFor searches them for a
 * control's number. HelpTopicFor goes the other way by recomputing the numbers with the same
 * ControlHelpContext, so a control needs an entry in the topic lists to reach its own page.
 */
#include "core/HelpTopics.h"

#include <array>
#include <iterator>

namespace orbly {
namespace {

constexpr std::array<HelpPair, 15> MakeFormTable() {
    // The 16 controls of the range less one fill the 15 places. A wider range needs a larger
    // array, or the compile-time evaluation fails on the index.
    std::array<HelpPair, 15> table{};
    // Every control from 1534 to 1549 except the message area (1548), which has no topic.
    int next = 0;
    for (int control = 1534; control <= 1549; ++control) {
        if (control == 1548) {
            continue;
        }
        table[static_cast<std::size_t>(next++)] = {control,
                                                   ControlHelpContext(kFormTemplate, control)};
    }
    return table;
}

constexpr auto kFormTable = MakeFormTable();

struct FormTopic {
    int control;
    const char* anchor;
};

// Several controls may share an anchor: 1536 and 1541 both lead to "email".
constexpr FormTopic kFormTopics[] = {
    {1534, "banner"}, {1535, "dial"},      {1536, "email"},   {1537, "fax"},   {1538, "letter"},
    {1539, "web"},    {1540, "addresses"}, {1541, "email"},   {1542, "fax"},   {1543, "name"},
    {1544, "voice"},  {1545, "web"},       {1546, "address"}, {1547, "notes"}, {1549, "members"},
};

// The dialogs' topics, by the high word of their context numbers.
struct DialogTopic {
    std::uint32_t base;
    const char* page;
};
constexpr DialogTopic kDialogTopics[] = {
    {0x83F5, "dialogs.html#find"},     {0x83EE, "dialogs.html#prefixes"},
    {0x83FD, "dialogs.html#groups"},   {0x83FC, "dialogs.html#newgroup"},
    {0x8403, "dialogs.html#input"},    {0x83FA, "dialogs.html#dragging"},
    {0x8401, "dialogs.html#updating"},
};

// The option pages' controls: (page template, control, topic).
struct PageTopic {
    int page;
    int control;
    const char* anchor;
};
constexpr PageTopic kPageTopics[] = {
    {1011, 1507, "options-mail"},     {1011, 1678, "options-mail"},
    {1011, 1682, "options-mail"},     {1011, 1681, "options-mail"},
    {1011, 1679, "options-mail"},     {1011, 1680, "options-mail"},
    {1011, 1705, "options-mail"},     {1011, 1677, "options-mail"},
    {1011, 1676, "options-mail"},     {1014, 1670, "options-browser"},
    {1014, 1672, "options-browser"},  {1014, 1671, "options-browser"},
    {1014, 1673, "options-browser"},  {1014, 1669, "options-browser"},
    {1014, 1667, "options-browser"},  {1014, 1668, "options-browser"},
    {1038, 1709, "options-wordproc"}, {1038, 1710, "options-wordproc"},
    {1038, 1712, "options-wordproc"}, {1038, 1713, "options-wordproc"},
    {1013, 1685, "options-view"},     {1013, 1687, "options-view"},
    {1013, 1686, "options-view"},     {1013, 1684, "options-view"},
    {1012, 1708, "options-general"},  {1012, 1706, "options-general"},
    {1012, 1743, "options-general"},  {1012, 1707, "options-general"},
    {1012, 1674, "options-general"},  {1012, 1675, "options-general"},
    {1040, 1911, "options-sync"},     {1040, 1912, "options-sync"},
    {1040, 1913, "options-sync"},     {1040, 1915, "options-sync"},
    {1040, 1916, "options-sync"},     {1040, 1917, "options-sync"},
};

constexpr auto MakePageTable() {
    // Sized from the topic list, so a new row there enters this table by itself.
    std::array<HelpPair, std::size(kPageTopics)> table{};
    for (std::size_t i = 0; i < table.size(); ++i) {
        table[i] = {kPageTopics[i].control,
                    ControlHelpContext(kPageTopics[i].page, kPageTopics[i].control)};
    }
    return table;
}

constexpr auto kPageTable = MakePageTable();

}  // namespace

std::span<const HelpPair> ConfigPageHelpIds() {
    return kPageTable;
}

std::span<const HelpPair> FormHelpIds() {
    return kFormTable;
}

// Compares the control alone, as a pair does not hold its page template. Control numbers must
// therefore stay unique within a table, or the first pair wins.
std::uint32_t HelpContextFor(std::span<const HelpPair> table, int control) {
    for (const auto& pair : table) {
        if (pair.control == control) {
            return pair.context;
        }
    }
    return 0;
}

std::string HelpTopicFor(std::uint32_t context) {
    if (context == kDirectoryHelp) {
        return "directory.html";
    }
    // Must come before the dialogs: template 1013 gives the high word 0x83F5, which is also the
    // base of the find topic, so its controls would otherwise open that page.
    for (const auto& topic : kPageTopics) {
        if (context == ControlHelpContext(topic.page, topic.control)) {
            return std::string("dialogs.html#") + topic.anchor;
        }
    }
    for (const auto& topic : kDialogTopics) {
        // Only the high word counts, so each control of such a dialog leads to the same topic.
        if (context >> 16 == topic.base) {
            return topic.page;
        }
    }
    for (const auto& topic : kFormTopics) {
        // For example, control 1534 of template 1005 has the number 0x83ED05FE and leads to
        // "form.html#banner".
        if (context == ControlHelpContext(kFormTemplate, topic.control)) {
            return std::string("form.html#") + topic.anchor;
        }
    }
    return kHelpContentsPage;
}

}  // namespace orbly
