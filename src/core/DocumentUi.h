// How the address book document talks to the user and the main window. The windows implement it
// with real dialogs; tests and the command-line program answer it without a screen.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace orbly {

enum class MsgIcon { None, Error, Warning, Question, Information };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class MsgResult { Ok, Cancel, Yes, No, Retry };

// Buttons of the "Auto Save Warning" dialog.
enum class AutoSaveChoice { SaveNow, DisableAutoSave };

class CData;

class IDocumentUi {
public:
    virtual ~IDocumentUi() = default;

    // A message box with the application title as its caption.
    virtual MsgResult MessageBox(const std::string& text, MsgIcon icon, MsgButtons buttons) = 0;

    // The "Save As" file dialog; nothing when the user cancels.
    virtual std::optional<std::string> AskSavePath(const std::string& suggestedName) = 0;

    // The "Auto Save Warning" dialog shown when an untitled book cannot be saved automatically.
    virtual AutoSaveChoice AskAutoSaveWarning() = 0;

    // "Entry already exists": true ("&Yes", or the dialog closed) adds the new contact beside
    // `stored`, false ("&No") discards it.
    virtual bool AskEntryExists(const CData& stored) = 0;

    // "Confirm dragging": true adds the contact to the group.
    virtual bool ConfirmDragToGroup(const std::string& contactName,
                                    const std::string& groupName) = 0;

    // The main window's status bar; a tip goes to the contact form's message area instead.
    virtual void ShowStatusMessage(const std::string& text, bool tip) = 0;

    // Plays a wave file without waiting for it.
    virtual void PlaySound(const std::string& path) = 0;

    // Queues a command for the main window (runs after the current one ends).
    virtual void PostCommand(int commandId) = 0;
    // Runs a command of the main window at once.
    virtual void SendCommand(int commandId) = 0;
};

}  // namespace orbly
