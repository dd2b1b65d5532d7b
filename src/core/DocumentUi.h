// How the address book document talks to the user and the main window. The windows implement it
// with real dialogs; tests and the command-line program answer it without a screen.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/ContactForm.h"

namespace orbly {

enum class MsgIcon { None, Error, Warning, Question, Information };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class MsgResult { Ok, Cancel, Yes, No, Retry };

// Buttons of the "Auto Save Warning" dialog.
enum class AutoSaveChoice { SaveNow, DisableAutoSave };

class CData;

// An open or save dialog for a file of some kind.
struct FileQuestion {
    bool save = false;
    // "Text Files (*.txt)|*.txt|All Files (*.*)|*.*||": description and pattern pairs.
    std::string filter;
    std::string suggestedName;
    std::string folder;  // "" for the dialog's own choice
};

// A progress window for long work, open while the object lives.
class IProgress {
public:
    virtual ~IProgress() = default;
    // Reports `done` of the total with a line of text; false when the user cancelled.
    virtual bool Step(std::size_t done, const std::string& text) = 0;
};

class IDocumentUi {
public:
    virtual ~IDocumentUi() = default;

    // A message box with the application title as its caption.
    virtual MsgResult MessageBox(const std::string& text, MsgIcon icon, MsgButtons buttons) = 0;

    // The "Save As" file dialog, starting in `folder`; nothing when the user cancels.
    virtual std::optional<std::string> AskSavePath(const std::string& suggestedName,
                                                   const std::string& folder) = 0;

    // An open or save file dialog as it is, without questions of its own; nothing when the user
    // cancels. ChooseFile adds the default extension and the question before replacing a file.
    virtual std::optional<std::string> AskFilePath(const FileQuestion& question) = 0;
    // The "Auto Save Warning" dialog shown when an untitled book cannot be saved automatically.
    virtual AutoSaveChoice AskAutoSaveWarning() = 0;

    // "Entry already exists": true ("&Yes", or the dialog closed) adds the new contact beside
    // `stored`, false ("&No") discards it.
    virtual bool AskEntryExists(const CData& stored) = 0;

    // "Confirm dragging": true adds the contact to the group.
    virtual bool ConfirmDragToGroup(const std::string& contactName,
                                    const std::string& groupName) = 0;

    // "Confirm update" before an update changes what a contact holds: true updates.
    virtual bool ConfirmUpdate() = 0;

    // The one-line (for an address, several-line) input of the add-another commands; nothing
    // when the user cancels.
    virtual std::optional<std::string> AskSingleItem(const SingleItemTexts& texts,
                                                     bool multiline) = 0;

    // The main window's status bar; a tip goes to the contact form's message area instead.
    virtual void ShowStatusMessage(const std::string& text, bool tip) = 0;

    // Plays a wave file without waiting for it.
    virtual void PlaySound(const std::string& path) = 0;

    // Queues a command for the main window (runs after the current one ends).
    virtual void PostCommand(int commandId) = 0;
    // Runs a command of the main window at once.
    virtual void SendCommand(int commandId) = 0;

    // Opens a progress window with Cancel for `total` steps of long work.
    virtual std::unique_ptr<IProgress> BeginProgress(const std::string& title,
                                                     std::size_t total) = 0;
    // Runs `task` on the user-interface thread after the current event; callable from any
    // thread (the dialer's worker, downloads, printing).
    virtual void RunLater(std::function<void()> task) = 0;
};

}  // namespace orbly
