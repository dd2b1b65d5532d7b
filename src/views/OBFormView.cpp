#include "views/OBFormView.h"

#include <wx/bmpbuttn.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/listctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <span>

#include "core/OBDoc.h"
#include "core/TextCompare.h"
#include "ui/CommandImages.h"
#include "ui/WxText.h"
#include "views/FormTemplate.h"
#include "views/TooltipEditWindow.h"

namespace orbly::views {
namespace {

using ui::Shown;
using ui::Typed;

// Multi-line text as the book stores it: every line break CR LF, however it was typed.
std::string TypedLines(const wxString& typed) {
    wxString text = typed;
    text.Replace("\r\n", "\n");
    text.Replace("\n", "\r\n");
    return Typed(text);
}

// A postal address on one line, as the chooser lists it.
wxString OneLine(const std::string& stored) {
    wxString text = Shown(stored);
    text.Replace("\r\n", ", ");
    text.Replace("\n", ", ");
    return text;
}

void FillList(wxItemContainer& control, const CStringList& values) {
    control.Clear();
    for (const auto& value : values) {
        control.Append(Shown(value));
    }
}

// The controls a group's member list replaces.
constexpr int kContactControls[] = {
    form::kLabelName,   form::kLabelVoice,   form::kLabelFax,  form::kLabelEmail,
    form::kLabelUrl,    form::kLabelAddress, form::kLabelNotes, form::kName,
    form::kVoice,       form::kFax,          form::kEmail,     form::kWeb,
    form::kAddressChooser, form::kAddressText, form::kNotes,   form::kDialButton,
    form::kFaxButton,   form::kEmailButton,  form::kWebButton, form::kLetterButton,
};

}  // namespace

COBFormView::COBFormView(wxWindow* parent, COBDoc& doc, CViewList& views)
    : wxPanel(parent, wxID_ANY), m_doc(doc), m_views(views) {
    CreateControls();
    Bind(wxEVT_SIZE, &COBFormView::OnSize, this);
    m_views.Attach(*this);
}

COBFormView::~COBFormView() {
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
                window = new wxStaticText(this, c.id, label, pos, size,
                                          wxALIGN_CENTRE_HORIZONTAL | wxBORDER_SIMPLE);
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
            case K::Combo: {
                // The height of a combo box in a template includes its dropped list.
                auto* combo = new wxComboBox(this, c.id, wxEmptyString, pos,
                                             wxSize(size.x, -1), 0, nullptr,
                                             wxCB_DROPDOWN | wxCB_SORT | wxTE_PROCESS_ENTER);
                window = combo;
                break;
            }
            case K::DropList:
                window = new wxChoice(this, c.id, pos, wxSize(size.x, -1), 0, nullptr, wxCB_SORT);
                break;
            case K::PictureButton: {
                const wxSize picture(size.x - 6, std::max(8, size.y - 6));
                auto* button = new wxBitmapButton(this, c.id,
                                                  ui::PictureBitmap(c.picture, picture), pos, size);
                window = button;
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
    m_name = static_cast<wxComboBox*>(Control(form::kName));
    m_voice = static_cast<wxComboBox*>(Control(form::kVoice));
    m_fax = static_cast<wxComboBox*>(Control(form::kFax));
    m_email = static_cast<wxComboBox*>(Control(form::kEmail));
    m_web = static_cast<wxComboBox*>(Control(form::kWeb));
    m_chooser = static_cast<wxChoice*>(Control(form::kAddressChooser));
    m_address = static_cast<wxTextCtrl*>(Control(form::kAddressText));
    m_notes = static_cast<wxTextCtrl*>(Control(form::kNotes));
    m_members = static_cast<wxListCtrl*>(Control(form::kMemberList));
    SetMinSize(ConvertDialogToPixels(wxSize(kFormWidth, kFormHeight)));
}

wxWindow* COBFormView::Control(int id) const {
    const auto it = m_controls.find(id);
    return it != m_controls.end() ? it->second : nullptr;
}

void COBFormView::OnInitialUpdate() {
    LeaveGroupMode();
    if (!m_firstUpdateDone) {
        m_firstUpdateDone = true;
        Control(form::kAdvertisement)->Hide();
        m_message->Hide();
    }
    Refresh(0);
}

void COBFormView::Refresh(std::uint32_t selection) {
    m_name->Clear();
    m_doc.LoadNamesCombo([this](const std::string& name, std::uint32_t id) {
        m_name->Append(Shown(name), reinterpret_cast<void*>(static_cast<std::uintptr_t>(id)));
    });
    OnUpdate(nullptr, static_cast<long>(selection));
    m_nameNotify = true;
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
    } else if (id <= 100 || id == 10000) {
        ClearForm();
    } else {
        ClearForm();
        LoadGroupsInControls(id);
    }
    m_nameNotify = true;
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
}

void COBFormView::LoadDataInControls(std::uint32_t id) {
    LeaveGroupMode();
    const CData& contact = *m_doc.GetEntry(id);
    Fields& f = m_fields;
    contact.GetData(f.name, f.voice, f.fax, f.email, f.address, f.notes, f.url);
    f.name = m_doc.GetDisplayName(contact.GetName());
    FillList(*m_voice, contact.GetPhoneArr());
    FillList(*m_fax, contact.GetFaxArr());
    FillList(*m_email, contact.GetEmailArr());
    FillList(*m_web, contact.GetURLArr());
    FillChooser(contact.GetAddressArr());
    f.chooser = f.address;
    Control(form::kFaxButton)->Enable(!f.fax.empty());
    WriteControls();
}

void COBFormView::FillChooser(const CStringList& addresses) {
    m_chooser->Clear();
    m_chooserValues = addresses;
    for (std::size_t i = 0; i < addresses.size(); ++i) {
        m_chooser->Append(OneLine(addresses[i]), reinterpret_cast<void*>(i));
    }
}

void COBFormView::ClearForm() {
    LeaveGroupMode();
    m_fields = Fields{};
    for (wxComboBox* combo : {m_voice, m_fax, m_email, m_web}) {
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
    m_members->DeleteAllItems();
    auto entries = m_doc.GroupMemberEntries(group);
    // The list is sorted by its texts, letter case ignored.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return CompareNoCase(a.displayName, b.displayName) < 0;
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

void COBFormView::ReadControls() {
    m_fields.name = Typed(m_name->GetValue());
    m_fields.voice = Typed(m_voice->GetValue());
    m_fields.fax = Typed(m_fax->GetValue());
    m_fields.email = Typed(m_email->GetValue());
    m_fields.url = Typed(m_web->GetValue());
    m_fields.address = TypedLines(m_address->GetValue());
    m_fields.notes = TypedLines(m_notes->GetValue());
    const int chosen = m_chooser->GetSelection();
    m_fields.chooser =
        chosen == wxNOT_FOUND
            ? std::string()
            : m_chooserValues.at(reinterpret_cast<std::uintptr_t>(m_chooser->GetClientData(
                  static_cast<unsigned>(chosen))));
}

void COBFormView::WriteControls() {
    m_name->ChangeValue(Shown(m_fields.name));
    m_voice->ChangeValue(Shown(m_fields.voice));
    m_fax->ChangeValue(Shown(m_fields.fax));
    m_email->ChangeValue(Shown(m_fields.email));
    m_web->ChangeValue(Shown(m_fields.url));
    m_address->ChangeValue(Shown(m_fields.address));
    m_notes->ChangeValue(Shown(m_fields.notes));
    m_chooser->SetStringSelection(OneLine(m_fields.chooser));
}

void COBFormView::ShowToolTip(const std::string& text) {
    m_message->ShowToolTip(Shown(text));
}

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
    const int width = event.GetSize().x;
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
