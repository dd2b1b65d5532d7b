/*
 * Lets the user edit letter tags on a working copy of the rows. The constructor takes the rows
 * from the settings, and adding or deleting changes only m_rows, after which FillList rebuilds the
 * list from it. OnOk is the one step that reaches the file and the settings, so cancelling drops
 * the edits with the dialog. The handlers rely on list positions and m_rows indexes being the
 * same.
 */
#include "assist/ui/DlgDefineTags.h"

#include <wx/button.h>
#include <wx/clipbrd.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

#include "core/DocumentUi.h"
#include "core/ProgramFiles.h"
#include "core/Settings.h"
#include "core/StringTable.h"
#include "platform/File.h"
#include "platform/Paths.h"
#include "widgets/WxText.h"

namespace orbly::assist {

CDlgDefineTags::CDlgDefineTags(wxWindow* parent, IDocumentUi& ui, CSettings& settings)
    : widgets::CCSDialog(parent, "Define Letter Template Tags"),
      m_ui(ui),
      m_settings(settings),
      m_rows(assist::TagRows(settings)) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* text = new wxStaticText(
        this, wxID_ANY,
        "When you issue \"Write Letter\" command, the program searches for the TAGS in the "
        "template file (which will be an RTF file) and replaces their values with the ones "
        "defined here. For example a tag named \"%TAG_SENDER_EMAIL%\" will be replaced by the "
        "Email address of the sender. These are pre-defined tags, you can create new TAGS and "
        "their values here.");
    text->Wrap(FromDIP(420));
    column->Add(text, 0, wxEXPAND | wxALL, 10);

    auto* edits = new wxFlexGridSizer(3, 6, 8);
    edits->AddGrowableCol(1);
    edits->Add(new wxStaticText(this, wxID_ANY, "Tag &Name"), 0, wxALIGN_CENTRE_VERTICAL);
    m_name = new wxTextCtrl(this, kName);
    edits->Add(m_name, 1, wxEXPAND);
    auto* add = new wxButton(this, kAdd, "Add");
    edits->Add(add);
    edits->Add(new wxStaticText(this, wxID_ANY, "Tag &Value"), 0, wxALIGN_CENTRE_VERTICAL);
    m_value = new wxTextCtrl(this, kValue);
    edits->Add(m_value, 1, wxEXPAND);
    auto* remove = new wxButton(this, kDelete, "&Delete");
    edits->Add(remove);
    column->Add(edits, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);

    column->Add(new wxStaticText(this, wxID_ANY, "Defined &Tags"), 0, wxLEFT | wxTOP, 10);
    m_list = new wxListCtrl(this, kList, wxDefaultPosition, FromDIP(wxSize(480, 240)),
                            wxLC_REPORT | wxLC_SINGLE_SEL);
    m_list->InsertColumn(0, "Tags", wxLIST_FORMAT_LEFT, 200);
    m_list->InsertColumn(1, "Values", wxLIST_FORMAT_LEFT, 200);
    column->Add(m_list, 1, wxEXPAND | wxALL, 10);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* copy = new wxButton(this, kCopy, "Copy");
    auto* ok = new wxButton(this, wxID_OK, "OK");
    auto* cancel = new wxButton(this, wxID_CANCEL, "Cancel");
    buttons->Add(copy, 0, wxRIGHT, 24);
    buttons->Add(ok, 0, wxRIGHT, 8);
    buttons->Add(cancel);
    column->Add(buttons, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    SetSizerAndFit(column);
    // Add is the default button, not OK, so Enter in a text field adds the tag instead of closing
    // the dialog.
    add->SetDefault();
    Centre();
    FillList();

    add->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnAdd(); });
    remove->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnDelete(); });
    copy->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCopy(); });
    // The handler does not skip the event, so the stock wxID_OK handling does not run as well;
    // OnOk itself has to end the dialog.
    ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOk(); });
}

// Rebuilds the list in the order of m_rows, which keeps list item n equal to m_rows[n]. Sorting
// the list alone would make OnDelete and OnCopy act on the wrong row.
void CDlgDefineTags::FillList() {
    m_list->DeleteAllItems();
    for (const assist::TagRow& row : m_rows) {
        const long item = m_list->InsertItem(m_list->GetItemCount(), widgets::Shown(row.tag));
        m_list->SetItem(item, 1, widgets::Shown(row.value));
    }
    // The tags are read whole: the column is at least its 200 pixels, wider for a long tag.
    m_list->SetColumnWidth(0, wxLIST_AUTOSIZE);
    // A longest tag that needs 140 pixels still gives 200, while one that needs 260 gives 260.
    m_list->SetColumnWidth(0, std::max(200, m_list->GetColumnWidth(0)));
}

// The list allows a single selection, so the first selected item is the only one; the result is -1
// when nothing is selected.
long CDlgDefineTags::SelectedRow() const {
    return m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
}

// A duplicate leaves both fields filled so that the user can correct them. Any other result clears
// them, but the list is rebuilt only when a row was really added.
void CDlgDefineTags::OnAdd() {
    const assist::TagAdded added = assist::AddTag(m_rows, widgets::Typed(m_name->GetValue()),
                                                  widgets::Typed(m_value->GetValue()));
    if (added == assist::TagAdded::Duplicate) {
        m_ui.MessageBox(std::string(LoadString(StringId::TagsAlreadyDefined)), MsgIcon::None,
                        MsgButtons::Ok);
        return;
    }
    if (added == assist::TagAdded::Added) {
        FillList();
    }
    m_name->Clear();
    m_value->Clear();
}

void CDlgDefineTags::OnDelete() {
    const long row = SelectedRow();
    if (row < 0) {
        m_ui.MessageBox(std::string(LoadString(StringId::TagsSelectFirst)), MsgIcon::None,
                        MsgButtons::Ok);
        return;
    }
    // The cast is valid because negative rows have already returned. Built-in rows stay in m_rows,
    // so they can be copied but not removed.
    if (m_rows[static_cast<std::size_t>(row)].builtIn) {
        m_ui.MessageBox(std::string(LoadString(StringId::TagsBuiltIn)), MsgIcon::None,
                        MsgButtons::Ok);
        return;
    }
    m_rows.erase(m_rows.begin() + row);
    // Every later row has moved up by one, so the list is rebuilt before another index is read
    // from it.
    FillList();
}

void CDlgDefineTags::OnCopy() {
    const long row = SelectedRow();
    if (row < 0) {
        m_ui.MessageBox(std::string(LoadString(StringId::TagsCopyHint)), MsgIcon::None,
                        MsgButtons::Ok);
        return;
    }
    if (wxTheClipboard->Open()) {
        // The clipboard takes ownership of the data object, so it must not be deleted here. Only
        // the tag is copied, not its value. If the clipboard cannot be opened, nothing happens.
        wxTheClipboard->SetData(
            new wxTextDataObject(widgets::Shown(m_rows[static_cast<std::size_t>(row)].tag)));
        wxTheClipboard->Close();
    }
}

void CDlgDefineTags::OnOk() {
    const std::string path = platform::UserFilesDirectory() + "Template.txt";
    try {
        platform::WriteWholeFile(path, assist::UserTagFileText(m_rows));
    } catch (const platform::FileError&) {
        m_ui.MessageBox(FormatString(StringId::TagsCannotWrite, {path}), MsgIcon::Error,
                        MsgButtons::Ok);
    }
    // The reload comes after the write, so the order of these two steps matters.
    m_settings.LoadTemplateTags();
    EndModal(wxID_OK);
}

}  // namespace orbly::assist
