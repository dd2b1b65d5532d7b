#include "views/OBFormView.h"

#include <wx/bmpbuttn.h>
#include <wx/choice.h>
#include <wx/dnd.h>
#include <wx/listctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <algorithm>
#include <array>
#include <span>

#include "assist/ui/AssistantController.h"
#include "banner/ui/BannerController.h"
#include "banner/ui/URLButton.h"
#include "core/CommandIds.h"
#include "core/DocumentUi.h"
#include "core/HelpTopics.h"
#include "core/OBDoc.h"
#include "core/ProgramFiles.h"
#include "core/TextCompare.h"
#include "exchange/ui/ClipboardData.h"
#include "ui/AutoCompleteCombo.h"
#include "ui/CSDialog.h"
#include "ui/CommandImages.h"
#include "ui/FormText.h"
#include "ui/WxText.h"
#include "views/DlgSingleItemEdit.h"
#include "views/FormTemplate.h"
#include "views/OBTreeView.h"
#include "views/TooltipEditWindow.h"

namespace orbly::views {
namespace {

using ui::Shown;
using ui::Typed;

void FillList(ui::CAutoCompleteCombo& control, const CStringList& values) {
    std::vector<ui::CAutoCompleteCombo::Entry> entries;
    entries.reserve(values.size());
    for (const auto& value : values) {
        entries.push_back({Shown(value)});
    }
    control.SetEntries(std::move(entries));
}

// The controls a group's member list replaces.
constexpr int kContactControls[] = {
    form::kLabelName,      form::kLabelVoice,   form::kLabelFax,   form::kLabelEmail,
    form::kLabelUrl,       form::kLabelAddress, form::kLabelNotes, form::kName,
    form::kVoice,          form::kFax,          form::kEmail,      form::kWeb,
    form::kAddressChooser, form::kAddressText,  form::kNotes,      form::kDialButton,
    form::kFaxButton,      form::kEmailButton,  form::kWebButton,  form::kLetterButton,
};

// The five action buttons and the commands they send to the main window.
constexpr std::pair<int, int> kActionButtons[] = {
    {form::kDialButton, cmd::ID_DIAL},           {form::kFaxButton, cmd::ID_SEND_FAX},
    {form::kEmailButton, cmd::ID_SEND_MAIL},     {form::kWebButton, cmd::ID_VISIT_WEBSITE},
    {form::kLetterButton, cmd::ID_WRITE_LETTER},
};

// Visiting cards dropped on the form are imported.
class CCardDropTarget final : public wxFileDropTarget {
public:
    CCardDropTarget(COBDoc& doc, CViewList& views, IDocumentUi& ui)
        : m_doc(doc), m_views(views), m_ui(ui) {}

    wxDragResult OnDragOver(wxCoord, wxCoord, wxDragResult) override {
        m_ui.ShowStatusMessage(std::string(LoadString(StringId::ImportByDrop)), false);
        return wxDragCopy;
    }
    bool OnDropFiles(wxCoord, wxCoord, const wxArrayString& files) override {
        wxBusyCursor wait;
        exchange::ImportDroppedCards(m_doc, m_views, files);
        return true;
    }

private:
    COBDoc& m_doc;
    CViewList& m_views;
    IDocumentUi& m_ui;
};

}  // namespace

COBFormView::COBFormView(wxWindow* parent, COBDoc& doc, CViewList& views, IDocumentUi& ui)
    : wxScrolled<wxPanel>(parent, wxID_ANY),
      m_doc(doc),
      m_views(views),
      m_ui(ui),
      m_dial(std::make_unique<dialer::CDialController>(*this)),
      m_assistants(std::make_unique<assist::CAssistantController>(
          *this, [this](const CommandArgs& args) { return BuildContext(args); },
          GetFullPath("Tmplates"))),
      m_banner(std::make_unique<banner::CBannerController>(ui)) {
    CreateControls();
    BindControls();
    Bind(wxEVT_SIZE, &COBFormView::OnSize, this);
    ui::BindContextHelp(*this, [] { return FormHelpIds(); });
    SetDropTarget(new CCardDropTarget(doc, views, ui));
    m_views.Attach(*this);
}

COBFormView::~COBFormView() {
    // The keypad calls back into the form: it goes first.
    m_dial.reset();
    m_views.Detach(*this);
}

void COBFormView::CreateControls() {
    using K = FormControlKind;
    wxWindow* advertisement = nullptr;
    for (const FormControl& c : FormTemplate()) {
        const wxPoint pos = ConvertDialogToPixels(wxPoint(c.x, c.y));
        const wxSize size = ConvertDialogToPixels(wxSize(c.width, c.height));
        const wxString label = ui::Utf8(c.text);
        wxWindow* window = nullptr;
        switch (c.kind) {
            case K::GroupBox:
                window = new wxStaticBox(this, c.id, label, pos, size);
                break;
            case K::Advertisement:
                window = new banner::CURLButton(this, c.id, pos, size, m_ui);
                advertisement = window;
                window->Hide();
                break;
            case K::MessageArea:
                m_message = new CTooltipEditWindow(this, c.id, pos, size, advertisement);
                window = m_message;
                break;
            case K::Label:
                window = new wxStaticText(this, c.id, label, pos, wxDefaultSize);
                break;
            case K::Combo:
                // The height of a combo box in a template includes its dropped list.
                window = new ui::CAutoCompleteCombo(this, c.id, pos, wxSize(size.x, -1));
                break;
            case K::DropList:
                window = new wxChoice(this, c.id, pos, wxSize(size.x, -1), 0, nullptr, wxCB_SORT);
                break;
            case K::PictureButton: {
                const wxSize picture(size.x - 6, std::max(8, size.y - 6));
                window = new wxBitmapButton(this, c.id, ui::PictureBitmap(c.picture, picture), pos,
                                            size);
                break;
            }
            case K::MultiLineEdit:
                window = new wxTextCtrl(this, c.id, wxEmptyString, pos, size, wxTE_MULTILINE);
                break;
            case K::MemberList: {
                auto* list = new wxListCtrl(this, c.id, pos, size,
                                            wxLC_REPORT | wxLC_NO_HEADER | wxBORDER_SUNKEN);
                list->EnableCheckBoxes(true);
                list->AppendColumn(wxEmptyString, wxLIST_FORMAT_LEFT, size.x - 24);
                list->Hide();
                window = list;
                break;
            }
        }
        if (!c.tip.empty()) {
            window->SetToolTip(ui::Utf8(c.tip));
        }
        m_controls[c.id] = window;
    }
    m_name = static_cast<ui::CAutoCompleteCombo*>(Control(form::kName));
    m_voice = static_cast<ui::CAutoCompleteCombo*>(Control(form::kVoice));
    m_fax = static_cast<ui::CAutoCompleteCombo*>(Control(form::kFax));
    m_email = static_cast<ui::CAutoCompleteCombo*>(Control(form::kEmail));
    m_web = static_cast<ui::CAutoCompleteCombo*>(Control(form::kWeb));
    m_chooser = static_cast<wxChoice*>(Control(form::kAddressChooser));
    m_address = static_cast<wxTextCtrl*>(Control(form::kAddressText));
    m_notes = static_cast<wxTextCtrl*>(Control(form::kNotes));
    m_members = static_cast<wxListCtrl*>(Control(form::kMemberList));
    for (ui::CAutoCompleteCombo* combo : {m_name, m_voice, m_fax, m_email, m_web}) {
        m_typingUndo.push_back(std::make_unique<ui::CFieldUndo>(*combo, *combo));
    }
    for (wxTextCtrl* text : {m_address, m_notes}) {
        m_typingUndo.push_back(std::make_unique<ui::CFieldUndo>(*text, *text));
    }
    // Narrower or lower than the form, the pane scrolls instead of cutting the fields off.
    m_designSize = ConvertDialogToPixels(wxSize(kFormWidth, kFormHeight));
    SetScrollRate(10, 10);
    SetVirtualSize(m_designSize);
}

void COBFormView::BindControls() {
    m_name->onChoose = [this](int index) { OnSelchangeName(index); };
    for (const FieldType type :
         {FieldType::Voice, FieldType::Fax, FieldType::Email, FieldType::Url}) {
        ValueField(type)->onChoose = [this, type](int index) { OnSelchangeItem(type, index); };
    }
    m_chooser->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnSelchangeAddress(); });
    m_chooser->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
        event.Skip();
        OnAddressChooserFocus(true);
    });
    m_chooser->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
        event.Skip();
        OnAddressChooserFocus(false);
    });
    for (const auto& [button, command] : kActionButtons) {
        Control(button)->Bind(wxEVT_BUTTON, [this, command = command](wxCommandEvent&) {
            m_ui.PostCommand(command);
        });
    }
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        const int modifiers = event.GetModifiers();
        if (event.GetKeyCode() == WXK_TAB &&
            (modifiers == wxMOD_NONE || modifiers == wxMOD_SHIFT) &&
            MoveAmongFields(modifiers == wxMOD_NONE)) {
            return;
        }
        event.Skip();
    });
    m_members->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent&) { GotoEntry(); });
    m_members->Bind(wxEVT_LIST_KEY_DOWN, [this](wxListEvent& event) {
        if (event.GetKeyCode() == WXK_DELETE) {
            m_ui.PostCommand(cmd::ID_DELETE_CONTACT);
        } else if (event.GetKeyCode() == WXK_SPACE) {
            // Space ticks all selected members, or clears them all when one is ticked.
            const auto selected = SelectedMembers();
            bool anyChecked = false;
            for (long row = -1; (row = m_members->GetNextItem(row, wxLIST_NEXT_ALL,
                                                              wxLIST_STATE_SELECTED)) != -1;) {
                anyChecked = anyChecked || m_members->IsItemChecked(row);
            }
            for (long row = -1; (row = m_members->GetNextItem(row, wxLIST_NEXT_ALL,
                                                              wxLIST_STATE_SELECTED)) != -1;) {
                m_members->CheckItem(row, !anyChecked);
            }
        } else {
            event.Skip();
        }
    });
    m_members->Bind(wxEVT_CONTEXT_MENU, [this](wxContextMenuEvent&) {
        if (m_members->GetItemCount() > 0) {
            TrackGroupWindowMenu();
        }
    });
}

void COBFormView::EnableButtonsAsCommands(const CCommandTable& commands) {
    for (const auto& [button, command] : kActionButtons) {
        Control(button)->Bind(wxEVT_UPDATE_UI,
                              [&commands, command = command](wxUpdateUIEvent& event) {
                                  event.Enable(commands.State(command).enabled);
                              });
    }
}

bool COBFormView::MoveAmongFields(bool forward) {
    const std::array<wxWindow*, 7> fields{m_name, m_voice,   m_fax,  m_email,
                                          m_web,  m_address, m_notes};
    const wxWindow* focus = wxWindow::FindFocus();
    // A combo field's focus is in its edit part.
    const auto current = std::find_if(fields.begin(), fields.end(), [focus](const wxWindow* field) {
        return focus != nullptr && (focus == field || focus->GetParent() == field);
    });
    if (current == fields.end()) {
        return false;
    }
    const auto index = current - fields.begin();
    const auto next = forward ? index + 1 : index - 1;
    if (next < 0 || next >= static_cast<long>(fields.size())) {
        return false;
    }
    fields[static_cast<std::size_t>(next)]->SetFocus();
    return true;
}

wxWindow* COBFormView::Control(int id) const {
    const auto it = m_controls.find(id);
    return it != m_controls.end() ? it->second : nullptr;
}

ui::CAutoCompleteCombo* COBFormView::ValueField(FieldType type) const {
    switch (type) {
        case FieldType::Voice:
            return m_voice;
        case FieldType::Fax:
            return m_fax;
        case FieldType::Email:
            return m_email;
        case FieldType::Url:
            return m_web;
        case FieldType::Address:
            break;
    }
    return nullptr;
}

std::uint32_t COBFormView::Selection() const {
    return m_tree != nullptr ? m_tree->GetCurSelItemData() : 0;
}

// ---------------------------------------------------------------- showing records

void COBFormView::OnInitialUpdate() {
    LeaveGroupMode();
    if (!m_firstUpdateDone) {
        m_firstUpdateDone = true;
        m_message->Hide();
        m_banner->Start(*Banner(), GetFullPath("OBAds.vad"));
    }
    Refresh(0);
}

banner::CURLButton* COBFormView::Banner() {
    return dynamic_cast<banner::CURLButton*>(Control(form::kAdvertisement));
}

void COBFormView::EnableAdsUpdate() {
    m_banner->EnableUpdate(GetAppDirectory());
}

CSettings& COBFormView::Settings() {
    return m_doc.Settings();
}

const FormFields& COBFormView::ReadFields() {
    ReadControls();
    return m_fields;
}

void COBFormView::ShowNumber(FieldType type, const std::string& number) {
    ui::CAutoCompleteCombo* field = type == FieldType::Fax ? m_fax : m_voice;
    field->ChangeValue(ui::Shown(number));
    (type == FieldType::Fax ? m_fields.fax : m_fields.voice) = number;
}

void COBFormView::Refresh(std::uint32_t selection) {
    std::vector<ui::CAutoCompleteCombo::Entry> names;
    names.reserve(m_doc.Contacts().Count());
    m_doc.LoadNamesCombo([&names](const std::string& name, std::uint32_t id) {
        names.push_back({Shown(name), ui::AsClientData(id)});
    });
    m_name->SetEntries(std::move(names));
    OnUpdate(nullptr, static_cast<long>(selection));
    m_name->SetNotify(true);
}

void COBFormView::OnUpdate(COBView* /*sender*/, long hint) {
    if (hint == kHintRebuild) {
        Refresh(0);
        return;
    }
    const auto id = static_cast<std::uint32_t>(hint);
    if (IsContactId(id)) {
        if (m_doc.GetEntry(id) != nullptr) {
            LoadDataInControls(id);
        }
    } else if (KindOfItem(id) != ItemKind::Group) {
        ClearForm();
    } else {
        ClearForm();
        LoadGroupsInControls(id);
    }
    m_name->SetNotify(true);
}

void COBFormView::LeaveGroupMode() {
    if (!m_groupMode) {
        return;
    }
    for (const int id : kContactControls) {
        Control(id)->Show();
    }
    m_members->Hide();
    m_groupMode = false;
    m_shownGroup = 0;
}

void COBFormView::LoadDataInControls(std::uint32_t id) {
    LeaveGroupMode();
    const CData& contact = *m_doc.GetEntry(id);
    m_fields = FieldsOf(m_doc, contact);
    const FormFields& f = m_fields;
    for (const FieldType type :
         {FieldType::Voice, FieldType::Fax, FieldType::Email, FieldType::Url}) {
        FillList(*ValueField(type), contact.Values(type));
    }
    FillChooser(contact.Values(FieldType::Address));
    m_chooserText = f.address;
    Control(form::kFaxButton)->Enable(!f.fax.empty());
    WriteControls();
    m_dial->FollowNumber(f.voice);
}

void COBFormView::FillChooser(const CStringList& addresses) {
    m_chooser->Clear();
    m_chooserValues = addresses;
    for (std::size_t i = 0; i < addresses.size(); ++i) {
        m_chooser->Append(ui::OneLine(addresses[i].Bytes()), reinterpret_cast<void*>(i));
    }
}

void COBFormView::ClearForm() {
    LeaveGroupMode();
    m_fields = FormFields{};
    m_chooserText.clear();
    for (ui::CAutoCompleteCombo* combo : {m_voice, m_fax, m_email, m_web}) {
        combo->Clear();
    }
    FillChooser({});
    Control(form::kFaxButton)->Disable();
    WriteControls();
}

void COBFormView::LoadGroupsInControls(std::uint32_t group) {
    if (!m_groupMode) {
        for (const int id : kContactControls) {
            Control(id)->Hide();
        }
        m_members->Show();
        m_groupMode = true;
        Control(form::kFaxButton)->Disable();
    }
    m_shownGroup = group;
    m_members->DeleteAllItems();
    auto entries = m_doc.GroupMemberEntries(group);
    // The list is in the directory's order.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return CompareForSorting(a.displayName, b.displayName) < 0;
    });
    wxFont bold = m_members->GetFont();
    bold.MakeBold();
    for (const auto& entry : entries) {
        const long row = m_members->InsertItem(m_members->GetItemCount(), Shown(entry.displayName));
        m_members->SetItemPtrData(row, static_cast<wxUIntPtr>(entry.id));
        if (entry.servable) {
            m_members->SetItemFont(row, bold);
            m_members->CheckItem(row, true);
        }
    }
}

std::vector<COBFormView::MemberRow> COBFormView::MemberRows() const {
    std::vector<MemberRow> rows;
    for (long row = 0; row < m_members->GetItemCount(); ++row) {
        rows.push_back({static_cast<std::uint32_t>(m_members->GetItemData(row)),
                        m_members->GetItemText(row).utf8_string(), m_members->IsItemChecked(row),
                        m_members->GetItemFont(row).GetWeight() == wxFONTWEIGHT_BOLD});
    }
    return rows;
}

std::vector<std::uint32_t> COBFormView::SelectedMembers() const {
    std::vector<std::uint32_t> ids;
    for (long row = -1;
         (row = m_members->GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED)) != -1;) {
        ids.push_back(static_cast<std::uint32_t>(m_members->GetItemData(row)));
    }
    return ids;
}

void COBFormView::ReadControls() {
    m_fields.name = Typed(m_name->GetValue());
    m_fields.voice = Typed(m_voice->GetValue());
    m_fields.fax = Typed(m_fax->GetValue());
    m_fields.email = Typed(m_email->GetValue());
    m_fields.url = Typed(m_web->GetValue());
    m_fields.address = ui::TypedLines(m_address->GetValue());
    m_fields.notes = ui::TypedLines(m_notes->GetValue());
    const int chosen = m_chooser->GetSelection();
    m_chooserText = chosen == wxNOT_FOUND
                        ? std::string()
                        : m_chooserValues
                              .at(reinterpret_cast<std::uintptr_t>(
                                  m_chooser->GetClientData(static_cast<unsigned>(chosen))))
                              .Bytes();
}

void COBFormView::WriteControls() {
    m_name->ChangeValue(Shown(m_fields.name));
    m_voice->ChangeValue(Shown(m_fields.voice));
    m_fax->ChangeValue(Shown(m_fields.fax));
    m_email->ChangeValue(Shown(m_fields.email));
    m_web->ChangeValue(Shown(m_fields.url));
    m_address->ChangeValue(Shown(m_fields.address));
    m_notes->ChangeValue(Shown(m_fields.notes));
    if (!m_chooser->SetStringSelection(ui::OneLine(m_chooserText))) {
        m_chooser->SetSelection(wxNOT_FOUND);
    }
    for (const auto& field : m_typingUndo) {
        field->Forget();
    }
}

void COBFormView::ShowToolTip(const std::string& text) {
    m_message->ShowToolTip(Shown(text));
}

// ---------------------------------------------------------------- layout

void COBFormView::OnSize(wxSizeEvent& event) {
    event.Skip();
    constexpr int kBoxes[] = {form::kProperties, form::kAdvertisement, form::kMessageArea};
    constexpr int kWideFields[] = {form::kMemberList, form::kAddressText, form::kNotes};
    constexpr int kCombos[] = {form::kName,  form::kVoice, form::kFax,
                               form::kEmail, form::kWeb,   form::kAddressChooser};
    if (m_designWidths.empty()) {
        for (const auto& group : {std::span<const int>(kBoxes), std::span<const int>(kWideFields),
                                  std::span<const int>(kCombos)}) {
            for (const int id : group) {
                m_designWidths[id] = Control(id)->GetSize().x;
            }
        }
    }
    const int width = GetClientSize().x;
    SetVirtualSize(std::max(width, m_designSize.x), m_designSize.y);
    const bool wide = width > m_designWidths[form::kProperties];
    auto setWidth = [this](int id, int w) {
        wxWindow* control = Control(id);
        control->SetSize(wxSize(w, control->GetSize().y));
    };
    for (const int id : kBoxes) {
        setWidth(id, wide ? width - 20 : m_designWidths[id]);
    }
    for (const int id : kWideFields) {
        setWidth(id, wide ? width - 40 : m_designWidths[id]);
    }
    // The combo fields and the address chooser reach the notes' right edge.
    const int right = m_notes->GetPosition().x + m_notes->GetSize().x;
    for (const int id : kCombos) {
        setWidth(id, wide ? right - Control(id)->GetPosition().x : m_designWidths[id]);
    }
}

}  // namespace orbly::views
