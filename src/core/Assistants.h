// The four assistants a double click runs, one per mode tab (nActiveView 0-3), and everything the
// program says and sends about each: the command that chooses its mode, the command it runs, the
// kind of value it works with, the first of its context-menu value commands, the message for a
// value the contact lacks, and the tab's texts.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "core/FieldType.h"
#include "core/StringTable.h"

namespace orbly {

enum class Assistant { Dialer = 0, Email = 1, Web = 2, Letters = 3 };

struct AssistantInfo {
    Assistant assistant;
    int modeCommand;        // chooses the mode (33055...)
    int command;            // what a double click on a contact sends (33000...)
    FieldType field;        // the values it works with
    int firstValueCommand;  // "value n" of the context menus is firstValueCommand + n
    std::optional<StringId> missingValue;  // said when a chosen value does not exist
    StringId menuText;                     // the directory menus' item ("&Call %s")
    std::string_view tabLabel;
    std::string_view tabTip;
    StringId modeTip;  // the message area's text when the mode is chosen
};

inline constexpr int kValuesPerKind = 50;
// The range of the context menus' value commands of all four assistants.
inline constexpr int kFirstValueCommand = 1034;
inline constexpr int kLastValueCommand = 1283;

// In mode order.
std::span<const AssistantInfo> Assistants();
const AssistantInfo& InfoFor(Assistant assistant);
// The assistant of a mode number; the dialer for numbers out of range, as the settings default.
Assistant AssistantForMode(int mode);
std::optional<Assistant> AssistantForModeCommand(int command);
// The assistant whose command this is (33000 the dialer...).
std::optional<Assistant> AssistantForCommand(int command);

// A context-menu value command (1034-1283): the assistant to run and the value index.
struct ValueCommand {
    Assistant assistant;
    std::size_t index;
};
std::optional<ValueCommand> RouteValueCommand(int command);

}  // namespace orbly
