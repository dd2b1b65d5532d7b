/*
 * Maps option commands to the settings they change, and runs the sounds command from the flip
 * through the question to the save. The lookups return nothing for a command that isn't theirs, so
 * a caller can try them in turn. Only RunToggleSounds and the handler that calls it show messages
 * or save; the other functions just read or change the values passed in.
 */
#include "options/OptionCommands.h"

#include "core/CommandIds.h"
#include "core/StringTable.h"

namespace orbly::options {

void ToggleFlag(int& flag) {
    flag = flag == 0 ? 1 : 0;
}

// The pointer leads into `settings` itself, so it is good only while that object lives, and
// writing through it changes the option without saving it.
int* ToggledSetting(CSettings& settings, int command) {
    switch (command) {
        case cmd::ID_AUTOSAVE:
            return &settings.bAutoSave;
        case cmd::ID_CONFIRM_DRAGGING:
            return &settings.bConfirmDragging;
        case cmd::ID_CONFIRM_UPDATE:
            return &settings.bConfirmUpdate;
        case cmd::ID_EXPAND_BOOK:
            return &settings.bExpandAddressBook;
        case cmd::ID_INTERNET_LOGGING:
            return &settings.bInternetLogging;
        default:
            return nullptr;
    }
}

std::optional<std::string> ToggleSounds(CSettings& settings) {
    // Exactly 1 counts as off; another value is treated as sounds on and becomes 1 below.
    if (settings.bSoundsOff == 1) {
        settings.bSoundsOff = 0;
        return std::nullopt;
    }
    settings.bSoundsOff = 1;
    const bool updateOff = settings.bConfirmUpdate == 0;
    const bool draggingOff = settings.bConfirmDragging == 0;
    if (!updateOff && !draggingOff) {
        return std::nullopt;
    }
    // With bConfirmUpdate 0 and bConfirmDragging 1, updateOff alone is true and the text for the
    // update confirmation is chosen. The case of neither being off has already returned.
    const StringId detail = updateOff && draggingOff ? StringId::ConfirmationsBothOff
                            : updateOff              ? StringId::ConfirmationUpdateOff
                                                     : StringId::ConfirmationDraggingOff;
    return std::string(LoadString(StringId::SoundsOffWarning)) + std::string(LoadString(detail));
}

void RunToggleSounds(CSettings& settings, IDocumentUi& ui,
                     const std::function<void()>& showConfirmations) {
    if (const auto question = ToggleSounds(settings)) {
        if (ui.MessageBox(*question, MsgIcon::Question, MsgButtons::YesNo) == MsgResult::Yes) {
            showConfirmations();
        }
    }
    // Saving comes last so that it includes what showConfirmations changed, and it happens after
    // "No" or without a question too, since the sounds flag has flipped.
    settings.Save();
}

std::optional<int> OrganizeByFor(int command) {
    switch (command) {
        case cmd::ID_ORGANIZE_ORIGINAL:
            return 0;
        case cmd::ID_ORGANIZE_FIRST:
            return 1;
        case cmd::ID_ORGANIZE_LAST:
            return 2;
        default:
            return std::nullopt;
    }
}

std::optional<unsigned int> TabAlignmentFor(int command) {
    switch (command) {
        case cmd::ID_TABS_TOP:
            return 32u;
        case cmd::ID_TABS_BOTTOM:
            return 16u;
        case cmd::ID_TABS_LEFT:
            return 64u;
        case cmd::ID_TABS_RIGHT:
            return 128u;
        default:
            return std::nullopt;
    }
}

bool PrefixPostfixEnabled(const CSettings& settings) {
    return settings.nOrganizeBy != 0;
}

void RegisterSoundsCommand(CCommandTable& commands, ICommandHost& host,
                           std::function<void()> showConfirmations) {
    // The handler owns its copy of the callback, while `host` is held by reference and must
    // outlive the table. The state function repeats the == 1 test of ToggleSounds, so both agree
    // on what off means.
    commands.Add(
        cmd::ID_SOUNDS_OFF,
        [&host, show = std::move(showConfirmations)](int) {
            const CommandContext context = host.Context({});
            RunToggleSounds(context.settings, context.ui, show);
        },
        [&host](int) {
            return CommandState{true, host.Context({}).settings.bSoundsOff == 1};
        });
}

}  // namespace orbly::options
