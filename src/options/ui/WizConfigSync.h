// The Synchronize page of General Options: the CardDAV account the open book is kept in step
// with — the server's address, the user, the password (for the desktop keyring), the address
// book chosen among those the server offers, and whether to sync whenever the book is opened or
// saved. The account is kept beside the book, so the page writes nothing into the options.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "options/ui/ConfigPage.h"
#include "sync/AccountSettings.h"

class wxCheckBox;
class wxChoice;
class wxTextCtrl;

namespace orbly::options {

// What the page needs from the program.
struct SyncPageLink {
    std::string bookPath;  // empty: the book has no file yet, so nothing can be set
    // The password the program knows for the account (keyring or this session), if any.
    std::function<std::optional<std::string>(const std::string& url, const std::string& user)>
        knownPassword;
};

struct SyncPageValues {
    sync::AccountSettings settings;
    std::string password;  // typed on the page; empty when none was
};

class CWizConfigSync final : public CConfigPage {
public:
    static constexpr int kServer = 1911;
    static constexpr int kUser = 1912;
    static constexpr int kPassword = 1913;
    static constexpr int kAutomatic = 1915;
    static constexpr int kBook = 1916;
    static constexpr int kFind = 1917;

    CWizConfigSync(CCSPropertySheet& sheet, SyncPageLink link);

    void GetValues(CSettings&) override {}
    // Whether the book has a file the account can be kept beside.
    bool Usable() const { return !m_link.bookPath.empty() && m_readError.empty(); }
    SyncPageValues Values() const;
    // Whether OK has anything to keep: other settings than those read, or a password typed.
    bool Changed() const;
    ~CWizConfigSync() override;
    // The Find button: asks the server for the account's address books, on a thread of its own
    // so the window keeps answering, and offers them when the answer comes.
    void FindBooks();
    // A search started by Find has not answered yet.
    bool Searching() const { return m_searching; }

private:
    bool Leave() override;
    // The address book choice: "found at the first synchronization", then `books`, with the one
    // at `selected` (or the first entry) chosen.
    // A message box saying what is wrong, then the keyboard on the field to mend.
    void Complain(const std::string& text, wxWindow* field);
    // The field a check's complaint is about.
    wxWindow* FieldOf(const std::string& why) const;
    void FillBooks(const std::vector<sync::AddressBookInfo>& books, const std::string& selected);
    // The server's answer to Find: its address books, or why there are none.
    void BooksFound(const std::vector<sync::AddressBookInfo>& books, const std::string& error,
                    const std::string& selected);

    SyncPageLink m_link;
    sync::AccountSettings m_read;
    std::string m_readError;
    std::vector<std::string> m_hrefs;  // of the choice's entries; "" for the first
    wxTextCtrl* m_server = nullptr;
    wxTextCtrl* m_user = nullptr;
    wxTextCtrl* m_password = nullptr;
    wxChoice* m_book = nullptr;
    wxCheckBox* m_automatic = nullptr;
    wxWindow* m_find = nullptr;
    bool m_searching = false;
    // Whether the page still stands when a search answers (the answer comes on the window
    // thread, after the page may have closed).
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace orbly::options
