/*
 * Starts a sync from the menu, after a book is opened or saved, or as a follow-up to an earlier
 * run, and hands the sequence to RunSyncCommand. The controller passes itself along as the
 * ISyncWindows, so the private overrides below supply the prompts and answers while that call is
 * running. Runs share m_passwords, and m_syncing marks the time spent inside the call.
 */
#include "sync/ui/SyncController.h"

#include <wx/choicdlg.h>
#include <wx/msgdlg.h>
#include <wx/window.h>

#include "core/CommandIds.h"
#include "core/DocumentUi.h"
#include "core/OBDoc.h"
#include "core/StringTable.h"
#include "sync/SyncSession.h"
#include "sync/ui/DlgSyncLogin.h"
#include "widgets/WxText.h"

namespace orbly::sync {

using widgets::Utf8;

CSyncController::CSyncController(wxWindow& parent, COBDoc& doc, IDocumentUi& ui, Hooks hooks)
    : m_parent(parent), m_doc(doc), m_ui(ui), m_hooks(std::move(hooks)) {}

void CSyncController::Register(CCommandTable& commands) {
    commands.Add(cmd::ID_SYNCHRONIZE, [this](int) { Synchronize(SyncStart::Asked); });
    commands.Add(cmd::ID_SYNC_SETTINGS, [this](int) {
        if (m_doc.GetPathName().empty()) {
            m_ui.MessageBox(std::string(LoadString(StringId::SyncSaveFirst)), MsgIcon::Information,
                            MsgButtons::Ok);
            return;
        }
        EditAccount();
    });
}

// The flag spans the whole of RunSyncCommand, so a BookChanged that arrives from within it queues
// no further sync.
void CSyncController::Synchronize(SyncStart start, MassDeletionAnswer answer) {
    m_syncing = true;
    const SyncCommandEnd end = RunSyncCommand(m_doc, m_ui, m_passwords, *this, start, answer);
    m_syncing = false;
    if (end.end == SyncEnd::Again) {
        // Posted rather than called, so this run has returned before the next begins. The lambda
        // copies end, a local, and so carries its answer into the new run: an answer of Delete
        // arrives there as Delete.
        m_parent.CallAfter([this, end] { Synchronize(SyncStart::Asked, end.answer); });
    }
}

void CSyncController::BookChanged() {
    // A book without a path never syncs by itself. m_syncing is tested here, when the event
    // arrives, not when the posted call runs.
    if (const std::string& path = m_doc.GetPathName();
        !path.empty() && !m_syncing && SyncsAutomatically(path)) {
        m_parent.CallAfter([this] { Synchronize(SyncStart::Automatic); });
    }
}

bool CSyncController::EditAccount() {
    // Without a hook the result is false, the same as settings left unconfirmed.
    return m_hooks.editAccount && m_hooks.editAccount();
}

std::optional<TypedPassword> CSyncController::AskPassword(const Account& account) {
    CDlgSyncLogin dialog(&m_parent, account.url, account.user);
    if (dialog.ShowModal() != wxID_OK) {
        return std::nullopt;
    }
    return TypedPassword{dialog.Password(), dialog.Remember()};
}

std::optional<std::string> CSyncController::ChooseAddressBook(
    const std::vector<AddressBookInfo>& books, const std::string& user) {
    wxArrayString names;
    for (const auto& book : books) {
        names.Add(Utf8(ShownName(book)));
    }
    wxSingleChoiceDialog choice(&m_parent, Utf8(FormatString(StringId::SyncChooseBook, {user})),
                                widgets::Text(StringId::SyncTitle), names);
    if (choice.ShowModal() != wxID_OK) {
        return std::nullopt;
    }
    // The names were added in the order of books, so the selection is also the index there:
    // choosing the second name gives 1, hence books[1].
    return books[static_cast<std::size_t>(choice.GetSelection())].href;
}

MassDeletionAnswer CSyncController::ConfirmMassDeletion(const std::string& what, SyncSide side) {
    // Delete them, keep the side that would lose them, or cancel, which is the answer at hand.
    const bool here = side == SyncSide::Here;
    wxMessageDialog ask(
        &m_parent,
        Utf8(what + " " + std::string(LoadString(StringId::SyncMassDeletionRule)) + "\n\n" +
             std::string(LoadString(here ? StringId::SyncMassDeletionQuestion
                                         : StringId::SyncMassDeletionThereQuestion))),
        widgets::Text(StringId::SyncTitle),
        wxYES_NO | wxCANCEL | wxCANCEL_DEFAULT | wxICON_WARNING);
    // Only the captions change; ShowModal still returns the Yes, No and Cancel ids. With side
    // Here, the No button reads as keeping the book's contacts and returns KeepBookContacts.
    ask.SetYesNoCancelLabels(
        widgets::Text(here ? StringId::SyncDeleteHere : StringId::SyncDeleteOnServer),
        widgets::Text(here ? StringId::SyncKeepBookContacts : StringId::SyncKeepServerCards),
        wxID_CANCEL);
    switch (ask.ShowModal()) {
        case wxID_YES:
            return MassDeletionAnswer::Delete;
        case wxID_NO:
            return here ? MassDeletionAnswer::KeepBookContacts
                        : MassDeletionAnswer::KeepServerCards;
        // Any result but Yes or No deletes nothing by itself and reports None.
        default:
            return MassDeletionAnswer::None;
    }
}

void CSyncController::ShowBookChanged() {
    if (m_hooks.showBookChanged) {
        m_hooks.showBookChanged();
    }
}

}  // namespace orbly::sync
