/*
 * Holds one constant table with a row per assistant and answers lookups against it. The lookups by
 * mode or assistant index the table directly, while those by command number scan it and return
 * nullopt when no row matches.
 */
#include "core/Assistants.h"

#include "core/CommandIds.h"

namespace orbly {
namespace {

// Rows must stay in the order of the Assistant enum: InfoFor uses the enum value as an index, and
// AssistantForMode turns a mode number straight into an Assistant.
constexpr AssistantInfo kAssistants[] = {
    {Assistant::Dialer, cmd::ID_MODE_DIALER, cmd::ID_DIAL, FieldType::Voice, 1034,
     StringId::NoVoiceNumber, StringId::MenuCall, "Phone Dialer", "Dial on Double Click",
     StringId::ModeDialer},
    // An email address the contact does not have is passed over without a word.
    {Assistant::Email, cmd::ID_MODE_EMAIL, cmd::ID_SEND_MAIL, FieldType::Email, 1134, std::nullopt,
     StringId::MenuEmail, "Email Assistant", "Email on Double Click", StringId::ModeEmail},
    {Assistant::Web, cmd::ID_MODE_WEB, cmd::ID_VISIT_WEBSITE, FieldType::Url, 1184,
     StringId::NoWebUrl, StringId::MenuVisit, "Web Browser", "Visit Website on Double Click",
     StringId::ModeWeb},
    {Assistant::Letters, cmd::ID_MODE_LETTER, cmd::ID_WRITE_LETTER, FieldType::Address, 1234,
     StringId::NoPostalAddress, StringId::MenuLetter, "Letter Writing Assistant",
     "Write Letter on Double Click", StringId::ModeLetter},
};

}  // namespace

std::span<const AssistantInfo> Assistants() {
    return kAssistants;
}

const AssistantInfo& InfoFor(Assistant assistant) {
    return kAssistants[static_cast<std::size_t>(assistant)];
}

// The range check keeps a bad stored mode from becoming an index outside the table in InfoFor.
Assistant AssistantForMode(int mode) {
    return mode >= 0 && mode < static_cast<int>(std::size(kAssistants))
               ? static_cast<Assistant>(mode)
               : Assistant::Dialer;
}

std::optional<Assistant> AssistantForModeCommand(int command) {
    for (const AssistantInfo& info : kAssistants) {
        if (info.modeCommand == command) {
            return info.assistant;
        }
    }
    return std::nullopt;
}

std::optional<Assistant> AssistantForCommand(int command) {
    for (const AssistantInfo& info : kAssistants) {
        if (info.command == command) {
            return info.assistant;
        }
    }
    return std::nullopt;
}

// Each row owns kValuesPerKind numbers from firstValueCommand on. 1187 falls in the web range
// 1184-1233 and gives index 3. Numbers 1084-1133 lie between the dialer's and the email ranges and
// give nullopt.
std::optional<ValueCommand> RouteValueCommand(int command) {
    for (const AssistantInfo& info : kAssistants) {
        if (command >= info.firstValueCommand &&
            command < info.firstValueCommand + kValuesPerKind) {
            return ValueCommand{info.assistant,
                                static_cast<std::size_t>(command - info.firstValueCommand)};
        }
    }
    return std::nullopt;
}

}  // namespace orbly
