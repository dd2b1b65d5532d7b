// The option commands' rules, apart from any window: the toggles, the sounds question, the
// organisation, the tab sides and when the prefix and postfix lists can be edited.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/CommandHost.h"
#include "core/CommandTable.h"
#include "core/DocumentUi.h"
#include "core/Settings.h"

namespace orbly::options {

// 0 becomes 1, anything else 0.
void ToggleFlag(int& flag);

// The setting a plain toggle command flips (autosave, confirmations, expand, internet logging),
// or nothing for another command.
int* ToggledSetting(CSettings& settings, int command);

// Flips bSoundsOff. Turning sounds off while a confirmation is off returns the question that
// offers to turn the confirmations back on.
std::optional<std::string> ToggleSounds(CSettings& settings);
// The Sounds command (33044): flips the sounds, asks that question when there is one ("Yes"
// opens the confirmations, where they can be turned back on) and saves the options.
void RunToggleSounds(CSettings& settings, IDocumentUi& ui,
                     const std::function<void()>& showConfirmations);

// The organisation a command chooses (33015 -> 0, 33013 -> 1, 33014 -> 2), or nothing.
std::optional<int> OrganizeByFor(int command);

// Tab sides: 33060 top (32), 33061 bottom (16), 33062 left (64), 33063 right (128).
std::optional<unsigned int> TabAlignmentFor(int command);

// Enabling.
bool PrefixPostfixEnabled(const CSettings& settings);

// The Sounds command with its enabling; `showConfirmations` opens the "Confirmation dialogs"
// sheet and takes its values on OK.
void RegisterSoundsCommand(CCommandTable& commands, ICommandHost& host,
                           std::function<void()> showConfirmations);

}  // namespace orbly::options
