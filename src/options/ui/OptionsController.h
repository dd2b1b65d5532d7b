// The Options menu: the toggles, the organisation, the tab sides, autostart, the prefix and
// postfix lists, the sounds, the option sheets and the configuration wizard. Registers its
// commands and enabling rules; after a sheet's OK it takes the pages' values and asks the windows
// to follow them.
#pragma once

#include <optional>
#include <string>

#include "core/CommandHost.h"
#include "core/CommandTable.h"
#include "core/DocumentUi.h"
#include "core/Settings.h"
#include "options/ConfigSheets.h"
#include "options/OptionPages.h"

class wxWindow;

namespace orbly::sync {
class CSyncPasswords;
}

namespace orbly::options {

// What the option commands ask of the main window.
class IOptionWindows {
public:
    virtual ~IOptionWindows() = default;
    virtual wxWindow& OptionsParent() = 0;
    // The book's path, "" while it has no file.
    virtual std::string BookPath() const = 0;
    // The directory and the form show the book again as the options now say.
    virtual void RefreshViews() = 0;
    // The prefix and postfix lists are kept in the book: it has changed.
    virtual void MarkBookChanged() = 0;
    virtual void FollowAutosave() = 0;
    virtual void ExpandAddressBook() = 0;
    virtual void ActivateMode(int view) = 0;
    virtual unsigned int TabStyle() const = 0;
    virtual void SetTabStyle(unsigned int style) = 0;
};

class COptionsController {
public:
    // `autostart` creates and removes the link that starts the program with the desktop;
    // `passwords` are the sync accounts' the Synchronize page reads and keeps.
    COptionsController(IOptionWindows& windows, ICommandHost& host, CSettings& settings,
                       IDocumentUi& ui, AutostartLink autostart, sync::CSyncPasswords& passwords);

    void Register(CCommandTable& commands);

    // Shows an option sheet or the wizard (a sheet opened on its page `first` when given); after
    // OK or Finish takes the pages' values and brings the windows in line with them. False after
    // Cancel.
    bool ShowConfigSheet(ConfigSheet sheet, std::optional<ConfigPage> first = std::nullopt);

private:
    void Toggle(int command);
    void Organize(int command);
    void SetTabAlignment(int command);
    void ToggleAutostart();
    void DefinePrefixPostfix();

    IOptionWindows& m_windows;
    ICommandHost& m_host;
    CSettings& m_settings;
    IDocumentUi& m_ui;
    AutostartLink m_autostart;
    sync::CSyncPasswords& m_passwords;
};

}  // namespace orbly::options
