/*
 * Edits the sync account kept for one book and can ask the server which address books it offers.
 * The constructor reads the stored account into m_read, Values() gathers what the controls now
 * hold, and Changed() compares the two. FindBooks runs the search on a detached thread and posts
 * the answer back to the window thread, where BooksFound refills the choice. m_hrefs runs parallel
 * to the entries of that choice, and m_alive tells a late answer whether the page is still there.
 */
#include "options/ui/WizConfigSync.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <thread>

#include "core/StringTable.h"
#include "platform/SecretMemory.h"
#include "widgets/WxText.h"

namespace orbly::options {

using widgets::Utf8;

// A failed read doesn't stop the page from being built. The error text takes the place of the
// introduction and Usable() turns false, which disables the controls at the end.
CWizConfigSync::CWizConfigSync(CCSPropertySheet& sheet, SyncPageLink link)
    : CConfigPage(sheet, ConfigPage::Sync, 1248, "Synchronize"), m_link(std::move(link)) {
    if (!m_link.bookPath.empty()) {
        try {
            m_read = sync::ReadAccountSettings(m_link.bookPath);
        } catch (const sync::SyncError& error) {
            m_readError = error.what();
        }
    }
    wxWindow* box = Box();
    const std::string intro =
        m_link.bookPath.empty() ? std::string(LoadString(StringId::SyncSaveFirst))
        : !m_readError.empty()  ? m_readError
                                : std::string(LoadString(StringId::SyncAccountIntro));
    auto* text = new wxStaticText(box, wxID_ANY, Utf8(intro));
    text->Wrap(FromDIP(380));
    Controls()->Add(text, 0, wxBOTTOM, 10);

    auto* grid = new wxFlexGridSizer(3, 6, 6);
    grid->AddGrowableCol(1);
    // Adds one line of the three-column grid. The empty spacer fills the third column, which only
    // the address book row uses, for its Find button; without it the next label would land there.
    const auto row = [&](const char* label, int id, const std::string& value, long style) {
        grid->Add(new wxStaticText(box, wxID_ANY, label), 0, wxALIGN_CENTRE_VERTICAL);
        auto* edit = new wxTextCtrl(box, id, Utf8(value), wxDefaultPosition,
                                    FromDIP(wxSize(240, -1)), style);
        grid->Add(edit, 1, wxEXPAND);
        grid->AddSpacer(0);
        return edit;
    };
    m_server = row("&Server address:", kServer, m_read.url, 0);
    m_user = row("&User name:", kUser, m_read.user, 0);
    m_password = row("&Password:", kPassword, {}, wxTE_PASSWORD);
    m_password->SetHint("kept in the desktop keyring");
    grid->Add(new wxStaticText(box, wxID_ANY, "&Address book:"), 0, wxALIGN_CENTRE_VERTICAL);
    m_book = new wxChoice(box, kBook);
    grid->Add(m_book, 1, wxEXPAND);
    auto* find = new wxButton(box, kFind, "&Find", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    grid->Add(find, 0, wxALIGN_CENTRE_VERTICAL);
    Controls()->Add(grid, 0, wxEXPAND);
    m_automatic =
        new wxCheckBox(box, kAutomatic, "Synchronize &whenever this book is opened or saved");
    m_automatic->SetValue(m_read.automatic);
    Controls()->Add(m_automatic, 0, wxTOP, 10);

    // Before any search only the stored address book is known, and only by its href. Listing and
    // selecting it keeps Values() equal to m_read, so opening the page and changing nothing
    // doesn't count as a change.
    std::vector<sync::AddressBookInfo> known;
    if (!m_read.collection.empty()) {
        known.push_back({m_read.collection, {}});
    }
    FillBooks(known, m_read.collection);

    // The address books found belong to the account they were found on.
    const auto accountEdited = [this](wxCommandEvent&) { FillBooks({}, {}); };
    // Bound only after the fields and the choice are filled. Any later edit of the server or user
    // drops the listed books, and with them the chosen collection.
    m_server->Bind(wxEVT_TEXT, accountEdited);
    m_user->Bind(wxEVT_TEXT, accountEdited);
    m_find = find;
    find->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { FindBooks(); });

    if (!Usable()) {
        for (wxWindow* control : std::initializer_list<wxWindow*>{m_server, m_user, m_password,
                                                                  m_book, find, m_automatic}) {
            control->Disable();
        }
    }
}

// Rebuilds the choice and m_hrefs together so that an index means the same in both. Entry 0 has an
// empty href and is selected when no book matches.
void CWizConfigSync::FillBooks(const std::vector<sync::AddressBookInfo>& books,
                               const std::string& selected) {
    m_book->Clear();
    m_hrefs.clear();
    m_book->Append(widgets::Text(StringId::SyncBookAtFirstSync));
    m_hrefs.emplace_back();
    int selection = 0;
    for (const auto& book : books) {
        if (book.href == selected) {
            // Taken before the push_back, so the size is the index this book is about to get: the
            // first book finds one href already there and becomes entry 1.
            selection = static_cast<int>(m_hrefs.size());
        }
        m_book->Append(Utf8(sync::ShownName(book)));
        m_hrefs.push_back(book.href);
    }
    m_book->SetSelection(selection);
}

// GetValue returns a copy, so trimming doesn't alter the field on screen. Trim() cuts the right
// end and Trim(false) the left, turning " ann " into "ann". The password is left as typed, since
// spaces may belong to it.
SyncPageValues CWizConfigSync::Values() const {
    SyncPageValues values;
    values.settings.url = m_server->GetValue().Trim().Trim(false).utf8_string();
    values.settings.user = m_user->GetValue().Trim().Trim(false).utf8_string();
    const int selection = m_book->GetSelection();
    // Entry 0 and wxNOT_FOUND (-1) both leave the collection empty.
    if (selection > 0) {
        values.settings.collection = m_hrefs[static_cast<std::size_t>(selection)];
    }
    values.settings.automatic = m_automatic->GetValue();
    values.password = m_password->GetValue().utf8_string();
    return values;
}

// The stored password never appears in the field, so any text there was typed on this page and
// counts as a change.
bool CWizConfigSync::Changed() const {
    const SyncPageValues values = Values();
    return values.settings != m_read || !values.password.empty();
}

// Checks everything on the window thread before starting the search; each complaint returns early
// with the button still enabled.
void CWizConfigSync::FindBooks() {
    const SyncPageValues values = Values();
    if (values.settings.url.empty()) {
        return Complain(std::string(LoadString(StringId::SyncNeedsServer)), m_server);
    }
    if (const auto why = sync::CheckAccountSettings(values.settings)) {
        return Complain(*why, FieldOf(*why));
    }
    std::string password = values.password;
    // A typed password wins over the known one. knownPassword may be unset, and calling an empty
    // std::function would throw.
    if (password.empty() && m_link.knownPassword) {
        password = m_link.knownPassword(values.settings.url, values.settings.user).value_or("");
    }
    if (password.empty()) {
        return Complain(std::string(LoadString(StringId::SyncFindNeedsPassword)), m_password);
    }
    // The disabled button keeps a second click from starting another search; BooksFound undoes
    // both lines, on success and on failure.
    m_searching = true;
    m_find->Disable();
    // The thread gets its own copies of the account and the selection because the page may be gone
    // before the server answers. It must not touch the page or its widgets itself; it only passes
    // the pointer along to the queued call.
    std::thread([account =
                     sync::Account{values.settings.url, values.settings.user, password, false},
                 selected = values.settings.collection, alive = m_alive, this]() mutable {
        std::vector<sync::AddressBookInfo> books;
        std::string error;
        try {
            books = sync::FindAddressBooks(account);
        } catch (const sync::SyncError& failure) {
            error = failure.what();
        }
        platform::WipeSecret(account.password);
        if (wxTheApp != nullptr) {
            wxTheApp->CallAfter([this, alive, books = std::move(books), error, selected] {
                // Runs on the window thread, as the destructor does, so the page can't vanish
                // between this test and the call. The captured shared_ptr keeps the flag itself
                // valid after the page is destroyed.
                if (*alive) {
                    BooksFound(books, error, selected);
                }
            });
        }
    }).detach();
}

void CWizConfigSync::BooksFound(const std::vector<sync::AddressBookInfo>& books,
                                const std::string& error, const std::string& selected) {
    m_searching = false;
    m_find->Enable();
    if (!error.empty()) {
        Complain(error, m_server);
        return;
    }
    // With no earlier selection the first book found is chosen. An earlier one is kept if the
    // server still lists it; otherwise FillBooks falls back to entry 0.
    FillBooks(books, selected.empty() ? books.front().href : selected);
    m_book->SetFocus();
}

CWizConfigSync::~CWizConfigSync() {
    *m_alive = false;
}

void CWizConfigSync::Complain(const std::string& text, wxWindow* field) {
    wxMessageBox(Utf8(text), widgets::Text(StringId::SyncTitle), wxOK | wxICON_EXCLAMATION, this);
    field->SetFocus();
}

// The check gives back only its message, so the field is found by comparing texts. This relies on
// the missing-user message being exactly the SyncNeedsUser string; any other complaint goes to the
// server field.
wxWindow* CWizConfigSync::FieldOf(const std::string& why) const {
    return why == LoadString(StringId::SyncNeedsUser) ? m_user : m_server;
}

// The controls of an unusable page are disabled, so refusing to leave would hold the user on a
// page with nothing to mend.
bool CWizConfigSync::Leave() {
    if (!Usable()) {
        return true;
    }
    const SyncPageValues values = Values();
    if (const auto why = sync::CheckAccountSettings(values.settings)) {
        Complain(*why, FieldOf(*why));
        return false;
    }
    return true;
}

}  // namespace orbly::options
