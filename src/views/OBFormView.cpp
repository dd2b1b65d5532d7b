// The contact pane and its commands: new, add, update, delete, the further values, choosing
// from the lists and the context menus' value commands. The rules they follow are in
// core/ContactForm.
#include "views/OBFormView.h"

#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <algorithm>
#include <array>

#include "assist/ui/AssistantController.h"
#include "banner/ui/BannerController.h"
#include "banner/ui/URLButton.h"
#include "core/CommandIds.h"
#include "core/DirectoryMenus.h"
#include "core/DocumentUi.h"
#include "core/EditCommands.h"
#include "core/HelpTopics.h"
#include "core/OBDoc.h"
#include "core/ProgramFiles.h"
#include "core/StringTable.h"
#include "core/TextCompare.h"
#include "core/ValueCommands.h"
#include "dialer/ui/DlgDialer.h"
#include "exchange/ui/CardDropTarget.h"
#include "platform/Paths.h"
#include "views/DlgFind.h"
#include "views/DlgSingleItemEdit.h"
#include "views/FormTemplate.h"
#include "views/MenuModelWx.h"
#include "views/OBTreeView.h"
#include "views/TooltipEditWindow.h"
#include "widgets/AutoCompleteCombo.h"
#include "widgets/CSDialog.h"
#include "widgets/FormText.h"
#include "widgets/GtkIntegration.h"
#include "widgets/WxIds.h"
#include "widgets/WxText.h"

namespace orbly::views {
namespace {

using widgets::Shown;
using widgets::Typed;

// Hands the control the values in their stored order. The entries carry text alone and no record
// id, so OnSelchangeItem reads a choice back by its text.
void FillList(widgets::CAutoCompleteCombo& control, const CStringList& values) {
    std::vector<widgets::CAutoCompleteCombo::Entry> entries;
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

}  // namespace

// The steps build on each other: BindControls dereferences the controls that CreateControls makes,
// and the form joins the view list last, once it can answer an update. The assistants get a
// callback into BuildContext instead of a finished context, so each call reads the fields as they
// are at that moment.
COBFormView::COBFormView(wxWindow* parent, COBDoc& doc, CViewList& views, IDocumentUi& ui)
    : wxScrolled<wxPanel>(parent, wxID_ANY),
      m_doc(doc),
      m_views(views),
      m_ui(ui),
      m_dial(std::make_unique<dialer::CDialController>(*this)),
      m_assistants(std::make_unique<assist::CAssistantController>(
          *this, [this](const CommandArgs& args) { return BuildContext(args); },
          LetterTemplateFolders())),
      m_banner(std::make_unique<banner::CBannerController>(ui)) {
    CreateControls();
    BindControls();
    Bind(wxEVT_SIZE, &COBFormView::OnSize, this);
    widgets::BindContextHelp(*this, [] { return FormHelpIds(); });
    // The window takes ownership of its drop target, hence the plain new.
    SetDropTarget(new exchange::CCardDropTarget(doc, views, ui));
    m_views.Attach(*this);
}

COBFormView::~COBFormView() {
    // The keypad calls back into the form: it goes first.
    m_dial.reset();
    // Counterpart of the Attach that ends the constructor; it keeps the view list from referring
    // to a destroyed form.
    m_views.Detach(*this);
}

void COBFormView::CreateControls() {
    m_c = CreateFormControls(*this, m_ui);
    for (widgets::CAutoCompleteCombo* combo : {m_c.name, m_c.voice, m_c.fax, m_c.email, m_c.web}) {
        // Each text field gets a typing undo of its own. WriteControls goes through all of them
        // after it has put new text into the fields.
        m_typingUndo.push_back(std::make_unique<widgets::CFieldUndo>(*combo, *combo));
    }
    for (wxTextCtrl* text : {m_c.address, m_c.notes}) {
        m_typingUndo.push_back(std::make_unique<widgets::CFieldUndo>(*text, *text));
    }
    // Narrower or lower than the form, the pane scrolls instead of cutting the fields off.
    SetScrollRate(10, 10);
    SetVirtualSize(m_c.designSize);
}

void COBFormView::BindControls() {
    m_c.name->onChoose = [this](int index) { OnSelchangeName(index); };
    for (const FieldType type :
         {FieldType::Voice, FieldType::Fax, FieldType::Email, FieldType::Url}) {
        // The type is captured by value, because the loop variable is gone by the time a choice is
        // made.
        ValueField(type)->onChoose = [this, type](int index) { OnSelchangeItem(type, index); };
    }
    m_c.chooser->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnSelchangeAddress(); });
    // Both focus handlers skip the event before doing their own work, so that the toolkit's
    // handling of the focus change still takes place.
    m_c.chooser->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
        event.Skip();
        OnAddressChooserFocus(true);
    });
    m_c.chooser->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
        event.Skip();
        OnAddressChooserFocus(false);
    });
    for (const auto& [button, command] : kActionButtons) {
        Control(button)->Bind(wxEVT_BUTTON, [this, command = command](wxCommandEvent&) {
            m_ui.PostCommand(command);
        });
        // A picture button is named for screen readers as its command's toolbar tip.
        widgets::SetAccessibleName(*Control(button), widgets::Utf8(CommandTipText(command)));
    }
    // The char hook sees a key before the focused control does, so Tab can be taken here even
    // while a multi-line field has the focus. Only plain Tab and Shift+Tab are claimed. When
    // MoveAmongFields finds no field to go to, the event is skipped and the usual navigation
    // handles it.
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        const int modifiers = event.GetModifiers();
        if (event.GetKeyCode() == WXK_TAB &&
            (modifiers == wxMOD_NONE || modifiers == wxMOD_SHIFT) &&
            MoveAmongFields(modifiers == wxMOD_NONE)) {
            return;
        }
        event.Skip();
    });
    m_c.members->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent&) { GotoEntry(); });
    m_c.members->Bind(wxEVT_LIST_KEY_DOWN, [this](wxListEvent& event) {
        if (event.GetKeyCode() == WXK_DELETE) {
            m_ui.PostCommand(cmd::ID_DELETE_CONTACT);
        } else if (event.GetKeyCode() == WXK_SPACE) {
            // Space ticks all selected members, or clears them all when one is ticked.
            const auto selected = SelectedMembers();
            // Two passes are needed, since the new state depends on all selected rows before the
            // first one changes. With three rows selected and one ticked, anyChecked is true and
            // all three are cleared; pressing Space again finds none ticked and ticks all three.
            bool anyChecked = false;
            for (long row = -1; (row = m_c.members->GetNextItem(row, wxLIST_NEXT_ALL,
                                                                wxLIST_STATE_SELECTED)) != -1;) {
                anyChecked = anyChecked || m_c.members->IsItemChecked(row);
            }
            for (long row = -1; (row = m_c.members->GetNextItem(row, wxLIST_NEXT_ALL,
                                                                wxLIST_STATE_SELECTED)) != -1;) {
                m_c.members->CheckItem(row, !anyChecked);
            }
        } else {
            event.Skip();
        }
    });
    m_c.members->Bind(wxEVT_CONTEXT_MENU, [this](wxContextMenuEvent& event) {
        if (m_c.members->GetItemCount() == 0) {
            return;
        }
        // From the keyboard (Shift+F10, the Menu key) the menu opens below the focused member,
        // from the mouse where it was clicked.
        wxPoint at = event.GetPosition();
        if (at == wxDefaultPosition) {
            const long focused =
                m_c.members->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_FOCUSED);
            wxRect rect;
            // Without a focused row the position stays the default one, and wx then opens the menu
            // at the mouse pointer.
            if (focused >= 0 && m_c.members->GetItemRect(focused, rect)) {
                at = wxPoint(rect.GetLeft() + rect.GetHeight(), rect.GetBottom());
            }
        } else {
            // The event reports screen coordinates, but the popup call takes them relative to the
            // list.
            at = m_c.members->ScreenToClient(at);
        }
        TrackGroupWindowMenu(at);
    });
}

// Ties each action button's enabled state to its command, asked anew at every update event. The
// handlers keep a reference to the table, so it must live as long as the buttons can receive
// events.
void COBFormView::EnableButtonsAsCommands(const CCommandTable& commands) {
    for (const auto& [button, command] : kActionButtons) {
        Control(button)->Bind(wxEVT_UPDATE_UI,
                              [&commands, command = command](wxUpdateUIEvent& event) {
                                  event.Enable(commands.State(command).enabled);
                              });
    }
}

// Moves the focus one place along the fixed field order and returns whether it did. The address
// chooser and the buttons are not in that order, so with the focus on one of them the result is
// false and the caller lets normal navigation run.
bool COBFormView::MoveAmongFields(bool forward) {
    const std::array<wxWindow*, 7> fields{m_c.name, m_c.voice,   m_c.fax,  m_c.email,
                                          m_c.web,  m_c.address, m_c.notes};
    const wxWindow* focus = wxWindow::FindFocus();
    // A combo field's focus is in its edit part.
    const auto current = std::find_if(fields.begin(), fields.end(), [focus](const wxWindow* field) {
        return focus != nullptr && (focus == field || focus->GetParent() == field);
    });
    if (current == fields.end()) {
        return false;
    }
    // The distance between iterators is signed, so stepping back from the first field gives -1 and
    // not a huge number. Forward from the notes, 6 becomes 7, which equals the field count; both
    // ends return false instead of wrapping round.
    const auto index = current - fields.begin();
    const auto next = forward ? index + 1 : index - 1;
    if (next < 0 || next >= static_cast<long>(fields.size())) {
        return false;
    }
    fields[static_cast<std::size_t>(next)]->SetFocus();
    return true;
}

// An id that is not among the created controls gives nullptr. Callers such as LeaveGroupMode
// dereference the result at once, so the ids in kContactControls and kActionButtons must all be in
// the template.
wxWindow* COBFormView::Control(int id) const {
    const auto it = m_c.byId.find(id);
    return it != m_c.byId.end() ? it->second : nullptr;
}

// Addresses have no combo of their own: their values lie in the chooser and the multi-line field.
// The result for them is nullptr, which is why the loops over the value fields name the other four
// types only.
widgets::CAutoCompleteCombo* COBFormView::ValueField(FieldType type) const {
    switch (type) {
        case FieldType::Voice:
            return m_c.voice;
        case FieldType::Fax:
            return m_c.fax;
        case FieldType::Email:
            return m_c.email;
        case FieldType::Url:
            return m_c.web;
        case FieldType::Address:
            break;
    }
    return nullptr;
}

// Gives 0 while the form has no tree. BuildContext therefore checks the tree's selection itself
// before it takes this value as a selected item.
std::uint32_t COBFormView::Selection() const {
    return m_tree != nullptr ? m_tree->GetCurSelItemData() : 0;
}

// ---------------------------------------------------------------- showing records

void COBFormView::OnInitialUpdate() {
    LeaveGroupMode();
    // A later call only leaves group mode and reloads the names; the banner is started once in the
    // form's life.
    if (!m_firstUpdateDone) {
        m_firstUpdateDone = true;
        m_c.message->Hide();
        m_banner->Start(*Banner(), platform::UserOrShippedFile("OBAds.vad"));
    }
    Refresh(0);
}

banner::CURLButton* COBFormView::Banner() {
    return dynamic_cast<banner::CURLButton*>(Control(form::kAdvertisement));
}

void COBFormView::EnableAdsUpdate() {
    m_banner->EnableUpdate(platform::UserFilesDirectory());
}

CSettings& COBFormView::Settings() {
    return m_doc.Settings();
}

// The reference leads to the form's own m_fields, which the next read or the next record shown
// overwrites. A caller that needs the values for longer has to copy them.
const FormFields& COBFormView::ReadFields() {
    ReadControls();
    return m_fields;
}

// Sets the control and m_fields together, so the two agree without another ReadControls. A type
// other than Fax goes to the voice field.
void COBFormView::ShowNumber(FieldType type, const std::string& number) {
    widgets::CAutoCompleteCombo* field = type == FieldType::Fax ? m_c.fax : m_c.voice;
    field->ChangeValue(widgets::Shown(number));
    (type == FieldType::Fax ? m_fields.fax : m_fields.voice) = number;
}

// Rebuilds the name list from the directory, each entry carrying its contact's id, and then shows
// the selection through OnUpdate. OnUpdate in turn answers kHintRebuild with Refresh(0), so that
// hint must never be 0, or the two would call each other without end.
void COBFormView::Refresh(std::uint32_t selection) {
    std::vector<widgets::CAutoCompleteCombo::Entry> names;
    names.reserve(m_doc.Contacts().Count());
    m_doc.Directory().LoadNamesCombo([&names](const std::string& name, std::uint32_t id) {
        names.push_back({Shown(name), widgets::AsClientData(id)});
    });
    m_c.name->SetEntries(std::move(names));
    OnUpdate(nullptr, static_cast<long>(selection));
    m_c.name->SetNotify(true);
}

// The hint is either kHintRebuild or an item id passed as a long. A contact id without a record
// leaves the form as it is, a group fills the member list, and other ids empty the form.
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
        // Clearing comes first because ClearForm leaves group mode; called afterwards, it would
        // hide the member list again.
        ClearForm();
        LoadGroupsInControls(id);
    }
    m_c.name->SetNotify(true);
}

// Swaps the member list for the contact controls again and does nothing outside group mode. The
// fax button, disabled on entering the mode, is not enabled here: LoadDataInControls and ClearForm
// set it right after their call.
void COBFormView::LeaveGroupMode() {
    if (!m_groupMode) {
        return;
    }
    for (const int id : kContactControls) {
        Control(id)->Show();
    }
    m_c.members->Hide();
    m_groupMode = false;
    m_shownGroup = 0;
}

// The id must have a record, since the entry is dereferenced unchecked; OnUpdate and GotoEntry
// test for that before they call.
void COBFormView::LoadDataInControls(std::uint32_t id) {
    LeaveGroupMode();
    const CData& contact = *m_doc.GetEntry(id);
    m_fields = FieldsOf(m_doc, contact);
    const FormFields& f = m_fields;
    for (const FieldType type :
         {FieldType::Voice, FieldType::Fax, FieldType::Email, FieldType::Url}) {
        FillList(*ValueField(type), contact.Values(type));
    }
    // The lists and the chooser are filled before WriteControls runs, because it selects the
    // current address among the chooser's entries and would find none in an empty list.
    FillChooser(contact.Values(FieldType::Address));
    m_chooserText = f.address;
    Control(form::kFaxButton)->Enable(!f.fax.empty());
    WriteControls();
    m_dial->FollowNumber(f.voice);
}

// The chooser shows each address on one line, while m_chooserValues keeps the full text with its
// line breaks. ReadControls gets from the one to the other by the index stored with the entry.
void COBFormView::FillChooser(const CStringList& addresses) {
    m_c.chooser->Clear();
    m_chooserValues = addresses;
    for (std::size_t i = 0; i < addresses.size(); ++i) {
        // The drop-down sorts its entries, so a position in it is not an index into
        // m_chooserValues. With "Main St" and "Elm St" stored in that order, "Elm St" is shown
        // first but carries index 1.
        m_c.chooser->Append(widgets::OneLine(addresses[i].Bytes()), reinterpret_cast<void*>(i));
    }
}

// The name combo is left out of the loop: its list holds the directory's names, not values of the
// contact, and only its text is emptied, by WriteControls.
void COBFormView::ClearForm() {
    LeaveGroupMode();
    m_fields = FormFields{};
    m_chooserText.clear();
    for (widgets::CAutoCompleteCombo* combo : {m_c.voice, m_c.fax, m_c.email, m_c.web}) {
        combo->Clear();
    }
    FillChooser({});
    Control(form::kFaxButton)->Disable();
    WriteControls();
}

// The controls are switched only on entering group mode; a call while it is on, as after removing
// members, just refills the rows. Servable members come out bold and ticked, so ticks the user
// changed before a refill are not kept.
void COBFormView::LoadGroupsInControls(std::uint32_t group) {
    if (!m_groupMode) {
        for (const int id : kContactControls) {
            Control(id)->Hide();
        }
        m_c.members->Show();
        m_groupMode = true;
        Control(form::kFaxButton)->Disable();
    }
    m_shownGroup = group;
    m_c.members->DeleteAllItems();
    auto entries = m_doc.Directory().GroupMemberEntries(group);
    // The list is in the directory's order.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return CompareForSorting(a.displayName, b.displayName) < 0;
    });
    wxFont bold = m_c.members->GetFont();
    bold.MakeBold();
    for (const auto& entry : entries) {
        const long row =
            m_c.members->InsertItem(m_c.members->GetItemCount(), Shown(entry.displayName));
        // The row carries the member's id, which SelectedMembers, MemberRows and GotoEntry read
        // back; the shown name is not needed to find the record.
        m_c.members->SetItemPtrData(row, static_cast<wxUIntPtr>(entry.id));
        if (entry.servable) {
            m_c.members->SetItemFont(row, bold);
            m_c.members->CheckItem(row, true);
        }
    }
}

// Reads the rows back from the control, because the ticks change there and no copy is kept. Bold
// weight serves as the record of which members were servable when the list was filled.
std::vector<COBFormView::MemberRow> COBFormView::MemberRows() const {
    std::vector<MemberRow> rows;
    for (long row = 0; row < m_c.members->GetItemCount(); ++row) {
        // A row never given a font of its own has none (and is not bold).
        const wxFont font = m_c.members->GetItemFont(row);
        rows.push_back({static_cast<std::uint32_t>(m_c.members->GetItemData(row)),
                        m_c.members->GetItemText(row).utf8_string(),
                        m_c.members->IsItemChecked(row),
                        font.IsOk() && font.GetWeight() == wxFONTWEIGHT_BOLD});
    }
    return rows;
}

// The search starts after the row it is given, so -1 begins at the top, and it returns -1 when no
// selected row is left. The ids come in list order, and the result is empty when nothing is
// selected.
std::vector<std::uint32_t> COBFormView::SelectedMembers() const {
    std::vector<std::uint32_t> ids;
    for (long row = -1;
         (row = m_c.members->GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED)) != -1;) {
        ids.push_back(static_cast<std::uint32_t>(m_c.members->GetItemData(row)));
    }
    return ids;
}

// Replaces m_fields and m_chooserText with what the controls hold now. Code that uses either after
// the user may have typed has to call this first, directly or through BuildContext.
void COBFormView::ReadControls() {
    m_fields.name = Typed(m_c.name->GetValue());
    m_fields.voice = Typed(m_c.voice->GetValue());
    m_fields.fax = Typed(m_c.fax->GetValue());
    m_fields.email = Typed(m_c.email->GetValue());
    m_fields.url = Typed(m_c.web->GetValue());
    m_fields.address = widgets::TypedLines(m_c.address->GetValue());
    m_fields.notes = widgets::TypedLines(m_c.notes->GetValue());
    const int chosen = m_c.chooser->GetSelection();
    // The sorted position leads to the stored index and that to the full address. In the case of
    // "Elm St" shown first, position 0 yields index 1 and so the second stored value. Without a
    // selection the text is empty, which OnSelchangeAddress takes as nothing chosen.
    m_chooserText = chosen == wxNOT_FOUND
                        ? std::string()
                        : m_chooserValues
                              .at(reinterpret_cast<std::uintptr_t>(
                                  m_c.chooser->GetClientData(static_cast<unsigned>(chosen))))
                              .Bytes();
}

void COBFormView::WriteControls() {
    m_c.name->ChangeValue(Shown(m_fields.name));
    m_c.voice->ChangeValue(Shown(m_fields.voice));
    m_c.fax->ChangeValue(Shown(m_fields.fax));
    m_c.email->ChangeValue(Shown(m_fields.email));
    m_c.web->ChangeValue(Shown(m_fields.url));
    m_c.address->ChangeValue(Shown(m_fields.address));
    m_c.notes->ChangeValue(Shown(m_fields.notes));
    // The entries were added in their one-line form, so the text is flattened the same way before
    // the search. If no entry matches, the selection is removed, so that the chooser does not go
    // on showing an earlier address.
    if (!m_c.chooser->SetStringSelection(widgets::OneLine(m_chooserText))) {
        m_c.chooser->SetSelection(wxNOT_FOUND);
    }
    // What the undo helpers recorded belongs to the former text; kept, it could bring one
    // contact's typing into another's fields.
    for (const auto& field : m_typingUndo) {
        field->Forget();
    }
}

void COBFormView::ShowToolTip(const std::string& text) {
    m_c.message->ShowToolTip(Shown(text));
}

// ---------------------------------------------------------------- layout

void COBFormView::OnSize(wxSizeEvent& event) {
    event.Skip();
    const int width = GetClientSize().x;
    // The virtual width never falls below the design. With a design 400 pixels wide, a window of
    // 300 gives 400 and scrolls sideways, and a window of 500 gives 500. The height is always the
    // design's.
    SetVirtualSize(std::max(width, m_c.designSize.x), m_c.designSize.y);
    // Follow gets the real client width, not the virtual one, so it can tell when the window is
    // narrower than the design.
    m_widths.Follow(m_c.byId, width);
}

// ---------------------------------------------------------------- commands

void COBFormView::RegisterCommands(CCommandTable& commands) {
    using namespace cmd;
    // The button handlers and the value commands below keep a reference to this table, so it has
    // to outlive their use.
    EnableButtonsAsCommands(commands);
    m_dial->Register(commands);
    m_assistants->Register(commands);
    commands.Add(ID_NEW_CONTACT, [this](int) { OnCommandNew(); });
    commands.Add(ID_FIND, [this](int) { OnCommandFind(); });
    commands.Add(
        ID_ADD_CONTACT, [this](int) { OnCommandAdd(); },
        [this](int) {
            return CommandState{OnUpdateCommandAdd(Selection()), false};
        });
    commands.Add(
        ID_UPDATE_CONTACT, [this](int) { OnCommandEnter(); },
        [this](int) {
            return CommandState{IsUpdateCommandValid(Selection()), false};
        });
    // One handler serves the whole id range and gets the field type from the offset: ID_ADD_VOICE
    // gives 1, the id after it 2. The result is dereferenced unchecked, so the ids must be
    // consecutive and in the order of FieldTypeFor's numbers. The remove commands below follow the
    // same rule.
    commands.Add(
        ID_ADD_VOICE, ID_ADD_ADDRESS,
        [this](int id) { AddMultipleEntry(*FieldTypeFor(id - ID_ADD_VOICE + 1)); },
        [this](int) {
            return CommandState{IsContactId(Selection()), false};
        });
    commands.Add(
        ID_REMOVE_VOICE, ID_REMOVE_ADDRESS,
        [this](int id) { RemoveMultipleEntry(*FieldTypeFor(id - ID_REMOVE_VOICE + 1)); },
        [this](int id) {
            return CommandState{CanRemoveMultipleEntry(*FieldTypeFor(id - ID_REMOVE_VOICE + 1)),
                                false};
        });
    // A value command does not run the assistant itself. RunValueCommand passes a command and its
    // arguments to the callback, which executes it through this same table; an assistant's request
    // for a context then brings the arguments to BuildContext, where the value is copied in.
    commands.Add(
        kFirstValueCommand, kLastValueCommand,
        [this, &commands](int id) {
            RunValueCommand(BuildContext(), id, [&commands](int command, const CommandArgs& args) {
                commands.Execute(command, args);
            });
        },
        [&commands](int id) {
            // A value command is offered when the assistant it hands the value to can run.
            const auto route = RouteValueCommand(id);
            return CommandState{
                route.has_value() && commands.State(InfoFor(route->assistant).command).enabled,
                false};
        });
    commands.Add(kGotoMemberCommand, [this](int) { GotoEntry(); });
}

// Takes a snapshot for the command rules: the controls are read first, so text typed a moment ago
// is included. In group mode the members are added; three rows with two ticked and one selected
// give a memberCount of 3, two checked ids and one selected id.
CommandContext COBFormView::BuildContext(const CommandArgs& args) {
    ReadControls();
    CommandContext context{m_doc, m_doc.Settings(), m_ui};
    // The selection is set only when the tree has a selected item, so that no selection stays
    // distinct from an item whose id is 0.
    if (m_tree != nullptr && m_tree->GetSelection().IsOk()) {
        context.selection = Selection();
    }
    context.fields = m_fields;
    context.groupMode = m_groupMode;
    if (m_groupMode) {
        context.selectedMembers = SelectedMembers();
        for (const MemberRow& row : MemberRows()) {
            ++context.memberCount;
            if (row.checked) {
                context.checkedMembers.push_back(row.id);
            }
        }
    }
    context.value = args.value;
    return context;
}

void COBFormView::OnCommandNew() {
    ClearForm();
    m_c.name->SetFocus();
    m_views.UpdateAllViews(this, 0);
    // Typing a name that exists completes it without jumping to that contact.
    m_c.name->SetNotify(false);
}

std::uint32_t COBFormView::OnCommandAdd() {
    CommandContext context = BuildContext();
    const EditOutcome outcome = AddContact(context);
    ShowEditOutcome(outcome);
    return outcome.id;
}

// Brings the name list and the tree in line with an edit that has already been made in the
// document. The outcome None leaves both alone.
void COBFormView::ShowEditOutcome(const EditOutcome& outcome) {
    switch (outcome.change) {
        case EditChange::None:
            return;
        case EditChange::Added:
            m_c.name->AddSorted(Shown(m_doc.Directory().GetDisplayName(outcome.name)),
                                widgets::AsClientData(outcome.id));
            if (m_tree != nullptr) {
                m_tree->InsertContact(outcome.id);
            }
            // The update goes out after the name list and the tree have the new contact, so views
            // told to show this id can find it there.
            m_views.UpdateAllViews(this, static_cast<long>(outcome.id));
            return;
        case EditChange::Updated:
            // The name may have changed, so the old entry is found by id, removed, and added again
            // at its sorted place.
            RemoveFromNameList(outcome.id);
            m_c.name->AddSorted(Shown(m_doc.Directory().GetDisplayName(outcome.name)),
                                widgets::AsClientData(outcome.id));
            ReplaceInTree(outcome.id);
            return;
    }
}

// This state query also has an effect: it turns the name list's notification on while a contact is
// selected and off otherwise. Adding needs three things: no contact selected, no group shown, and
// a name that is not empty after TrimmedName.
bool COBFormView::OnUpdateCommandAdd(std::uint32_t selection) {
    const bool contactSelected = IsContactId(selection);
    m_c.name->SetNotify(contactSelected);
    return !contactSelected && !m_groupMode && !TrimmedName(Typed(m_c.name->GetValue())).empty();
}

// Explains one case only, a missing name on add or update; other refusals pass without a message.
void COBFormView::ExplainRefusal(int command) {
    const bool addOrUpdate = command == cmd::ID_ADD_CONTACT || command == cmd::ID_UPDATE_CONTACT;
    if (addOrUpdate && !m_groupMode && TrimmedName(Typed(m_c.name->GetValue())).empty()) {
        m_ui.ShowStatusMessage(std::string(LoadString(StringId::NameRequiredStatus)), false);
    }
}

void COBFormView::OnCommandEnter() {
    CommandContext context = BuildContext();
    ShowEditOutcome(UpdateContact(context));
}

bool COBFormView::IsUpdateCommandValid(std::uint32_t selection) {
    // Without a selected tree item there is nothing to update, and the controls need not be read.
    if (m_tree == nullptr || !m_tree->GetSelection().IsOk()) {
        return false;
    }
    ReadControls();
    // The qualifier is needed: inside the class the bare name finds this member and hides the free
    // function.
    return orbly::IsUpdateCommandValid(m_doc, selection, m_fields);
}

void COBFormView::RemoveFromNameList(std::uint32_t id) {
    for (unsigned i = 0; i < m_c.name->GetCount(); ++i) {
        if (widgets::FromClientData(m_c.name->GetClientData(i)) == id) {
            // Deleting shifts the later entries down, so the loop ends here instead of going on
            // with the old index.
            m_c.name->Delete(i);
            return;
        }
    }
}

void COBFormView::ReplaceInTree(std::uint32_t id) {
    if (m_tree != nullptr) {
        // Both calls go by the same id, so the old item has to go before the new one is inserted.
        m_tree->DeleteItemWithData(id);
        m_tree->InsertContact(id);
    }
}

// Updates the name list or the member list after a deletion but leaves the tree alone. The result
// tells the caller whether the outcome removes an item of the directory.
bool COBFormView::OnCommandDelete() {
    CommandContext context = BuildContext();
    const DeleteResult result = DeleteSelection(context);
    if (result.outcome == DeleteOutcome::ContactDeleted) {
        // The first entry of the name list equal to the display name, letter case ignored.
        for (unsigned i = 0; i < m_c.name->GetCount(); ++i) {
            if (EqualsNoCase(Typed(m_c.name->GetString(i)), result.shownName)) {
                m_c.name->Delete(i);
                break;
            }
        }
    } else if (result.outcome == DeleteOutcome::MembersRemoved) {
        // The group stays shown, so only its rows are reloaded.
        LoadGroupsInControls(context.Selected());
    }
    return RemovesDirectoryItem(result.outcome);
}

void COBFormView::AddMultipleEntry(FieldType type) {
    CommandContext context = BuildContext();
    // The record is reloaded only after a change; when the value is refused, the typed text stays
    // in the field.
    if (AddAnotherValue(context, type)) {
        LoadDataInControls(context.Selected());
    }
}

void COBFormView::RemoveMultipleEntry(FieldType type) {
    CommandContext context = BuildContext();
    if (RemoveShownValue(context, type)) {
        LoadDataInControls(context.Selected());
    }
}

bool COBFormView::CanRemoveMultipleEntry(FieldType type) {
    // The value fields are hidden behind the member list, so their text must not enable the
    // command.
    if (m_groupMode) {
        return false;
    }
    ReadControls();
    return orbly::CanRemoveMultipleEntry(m_fields, type);
}

// ---------------------------------------------------------------- choosing from the lists

void COBFormView::OnSelchangeName(int index) {
    if (index < 0 || static_cast<unsigned>(index) >= m_c.name->GetCount()) {
        return;
    }
    // The id comes from the entry and not from its text, so contacts with the same name are told
    // apart.
    const std::uint32_t id =
        widgets::FromClientData(m_c.name->GetClientData(static_cast<unsigned>(index)));
    m_views.UpdateAllViews(this, static_cast<long>(id));
}

void COBFormView::OnSelchangeItem(FieldType type, int index) {
    // The context is built before the choice is stored, so it carries the form's other fields as
    // typed.
    CommandContext context = BuildContext();
    const std::string chosen = Typed(ValueField(type)->GetString(static_cast<unsigned>(index)));
    if (StoreChosenValue(context, type, chosen)) {
        m_doc.CommitStep();
        // StoreChosenValue works on the context's fields, so they are copied back to the form.
        // Only a voice number is also written to the controls and passed to the dialer.
        m_fields = context.fields;
        if (type == FieldType::Voice) {
            WriteControls();
            if (!m_fields.voice.empty()) {
                m_dial->FollowNumber(m_fields.voice);
            }
        }
    }
}

void COBFormView::OnSelchangeAddress() {
    // The hint stands in the address field only as a prompt. Leaving here keeps BuildContext from
    // reading it as an address.
    if (widgets::TypedLines(m_c.address->GetValue()) == AddressHint()) {
        return;
    }
    CommandContext context = BuildContext();
    // BuildContext has just set m_chooserText to the full address behind the chosen line, so what
    // is stored keeps its line breaks.
    if (!m_chooserText.empty() && StoreChosenValue(context, FieldType::Address, m_chooserText)) {
        m_doc.CommitStep();
        LoadDataInControls(context.Selected());
    }
}

void COBFormView::OnAddressChooserFocus(bool gained) {
    if (gained) {
        ReadControls();
        // The hint appears only when there is no address to choose and none typed, so it never
        // overwrites text. On losing the focus it is removed by comparing the text, and anything
        // else in the field stays.
        if (m_c.chooser->GetCount() == 0 && m_fields.address.empty()) {
            m_c.address->ChangeValue(Shown(AddressHint()));
        }
    } else if (widgets::TypedLines(m_c.address->GetValue()) == AddressHint()) {
        m_c.address->ChangeValue(wxEmptyString);
    }
}

// ---------------------------------------------------------------- the member list

void COBFormView::GotoEntry() {
    // The focused row decides, not the selection, since several rows can be selected at once.
    const long row = m_c.members->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_FOCUSED);
    if (row < 0) {
        return;
    }
    const auto id = static_cast<std::uint32_t>(m_c.members->GetItemData(row));
    // A member without a contact record cannot be shown, and LoadDataInControls would dereference
    // a null entry.
    if (m_doc.GetEntry(id) == nullptr) {
        return;
    }
    m_views.UpdateAllViews(this, static_cast<long>(id));
    LoadDataInControls(id);
}

void COBFormView::OnCommandFind() {
    CDlgFind dialog(this, *this, m_doc.Settings());
    dialog.ShowModal();
}

// The search object is a member, so it lasts from one call to the next. Without a match the form
// keeps showing what it did, and the caller gets false.
bool COBFormView::FindNext(FindField field, const std::string& text) {
    const auto found = m_search.FindNext(m_doc, field, text);
    if (found) {
        DisplaySearchResult(*found);
    }
    return found.has_value();
}

void COBFormView::DisplaySearchResult(std::uint32_t id) {
    m_views.UpdateAllViews(this, static_cast<long>(id));
    // Shown again also when it was shown already: a matching value moved to the front.
    LoadDataInControls(id);
}

void COBFormView::TrackGroupWindowMenu(const wxPoint& at) {
    const auto selected = SelectedMembers();
    const MenuModel model = BuildGroupWindowMenu(
        m_doc, selected.size(), static_cast<std::size_t>(m_c.members->GetItemCount()),
        selected.size() == 1 ? selected.front() : 0);
    const auto menu = BuildWxMenu(model);
    // The main window knows which commands run now; the others show greyed.
    menu->UpdateUI(wxGetTopLevelParent(this));
    const int chosen = m_c.members->GetPopupMenuSelectionFromUser(*menu, at);
    // A menu closed without a choice returns wxID_NONE and sends nothing. Otherwise the id is
    // mapped back, reversing the ToWxId applied when the menu was built.
    if (chosen != wxID_NONE) {
        m_ui.SendCommand(widgets::FromWxId(chosen));
    }
}

}  // namespace orbly::views
