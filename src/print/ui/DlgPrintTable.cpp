/*
 * Builds the Print Contact dialog, keeps its list of contacts in step with the group and field
 * boxes, and hands the typed choices to a confirming callback before closing. Contact changes lead
 * to ListContacts, which refills the list control and m_listed together, so a row number can be
 * turned back into a contact id. Layout changes lead to ApplyLayout, which shows the options that
 * fit the layout. Print and Print Preview both go through Finish and Confirm, and the dialog
 * closes only if the label sheet is recognised and the callback agrees. m_selection carries the
 * chosen contacts across refills and holds the final choice afterwards.
 */
#include "print/ui/DlgPrintTable.h"

#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dcmemory.h>
#include <wx/fontenum.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

#include "core/OBDoc.h"
#include "core/Settings.h"
#include "core/StringTable.h"
#include "core/TextCompare.h"
#include "exchange/ExportCommand.h"
#include "print/PrintChoices.h"
#include "print/ui/DlgLabelSheet.h"
#include "print/ui/DlgPRNCardLabels.h"
#include "print/ui/PWUserInfo.h"
#include "widgets/ContactListCtrl.h"
#include "widgets/FormText.h"
#include "widgets/GroupBox.h"
#include "widgets/PictureButton.h"
#include "widgets/WxText.h"

namespace orbly::print {
namespace {

// The position in this array is the layout number used throughout: in the settings, in
// LayoutPicture, in ApplyLayout and in Confirm, where 3 means labels. Reordering the names would
// change what stored numbers mean.
constexpr const char* kLayouts[] = {"Tabular", "Cards", "Envelopes", "Mailing Labels"};
// The label sheet field's entries that are not products.
constexpr const char* kGridSheet = "Rows and columns";

// This text also serves as a key: LabelSheetChoice recognises typed dimensions by comparing the
// field with it, so every place that shows m_custom must use this function. With 70 x 36 mm and 3
// columns by 8 rows it gives "Custom: 70 x 36 mm labels, 3 x 8", columns first.
wxString CustomShown(const LabelGeometry& g) {
    return wxString::Format("Custom: %g x %g mm labels, %d x %d", g.labelWidth, g.labelHeight,
                            g.columns, g.rows);
}
// Both limits are included. The size lists hold consecutive sizes from here, so an index is the
// size minus kSmallestSize, and Values adds it back.
constexpr int kSmallestSize = 6;
constexpr int kLargestSize = 14;

void Tip(wxWindow* window, StringId id) {
    window->SetToolTip(widgets::Text(id));
}

// A stored size below the smallest selects `fallbackIndex`, and one above the largest selects the
// last entry. Size 10 gives index 4, which is "10"; size 0 gives -6 and so the fallback; size 20
// gives 14, cut to 8, which is "14". An entry is therefore always selected, as Values relies on.
wxChoice* SizeList(wxWindow* parent, int id, int size, int fallbackIndex) {
    auto* sizes = new wxChoice(parent, id);
    for (int s = kSmallestSize; s <= kLargestSize; ++s) {
        sizes->Append(wxString::Format("%d", s));
    }
    const int index = size - kSmallestSize;
    sizes->SetSelection(index < 0 ? fallbackIndex : std::min(index, kLargestSize - kSmallestSize));
    return sizes;
}

// Lists the installed faces in sorted order with the stored one selected, or Times New Roman when
// none is stored.
wxChoice* FontList(wxWindow* parent, int id, const std::string& stored) {
    auto* fonts = new wxChoice(parent, id);
    wxArrayString faces = wxFontEnumerator::GetFacenames();
    faces.Sort();
    const wxString chosen = widgets::Shown(stored.empty() ? "Times New Roman" : stored);
    // A face that is not installed stays chosen: the printing substitutes a like one.
    if (faces.Index(chosen) == wxNOT_FOUND) {
        // Added after sorting, so a missing face stands at the top. Without it SetStringSelection
        // would find no match, and the stored choice would be lost when Values reads the list.
        faces.Insert(chosen, 0);
    }
    fonts->Append(faces);
    fonts->SetStringSelection(chosen);
    return fonts;
}

// A small picture of the layout: a table, two cards, an envelope, a sheet of labels.
wxBitmap LayoutPicture(int layout) {
    wxBitmap bitmap(120, 90);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetPen(wxPen(wxColour(90, 90, 90)));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    // The numbers are positions in kLayouts; the table is drawn for 0 and for any number without a
    // case of its own.
    switch (layout) {
        case 1:
            dc.DrawRectangle(8, 10, 50, 34);
            dc.DrawRectangle(62, 10, 50, 34);
            dc.DrawRectangle(8, 48, 50, 34);
            break;
        case 2:
            dc.DrawRectangle(6, 18, 108, 56);
            dc.DrawLine(12, 24, 40, 24);
            dc.DrawLine(12, 28, 34, 28);
            dc.DrawLine(56, 48, 100, 48);
            dc.DrawLine(56, 54, 92, 54);
            dc.DrawLine(56, 60, 96, 60);
            break;
        case 3:
            for (int r = 0; r < 4; ++r) {
                for (int c = 0; c < 3; ++c) {
                    // Three columns 36 apart and four rows 20 apart: the last label starts at 80,
                    // 66 and ends at 112, 82, inside the 120 by 90 bitmap.
                    dc.DrawRectangle(8 + c * 36, 6 + r * 20, 32, 16);
                }
            }
            break;
        default:
            dc.SetBrush(wxBrush(wxColour(149, 149, 149)));
            dc.DrawRectangle(8, 8, 104, 10);
            dc.SetBrush(*wxTRANSPARENT_BRUSH);
            for (int r = 0; r < 5; ++r) {
                dc.DrawRectangle(8, 20 + r * 13, 52, 13);
                dc.DrawRectangle(60, 20 + r * 13, 52, 13);
            }
    }
    // The bitmap must be released from the memory DC before it is handed out, since a bitmap still
    // selected into a DC may not be used elsewhere.
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

}  // namespace

// Fills the controls from the settings and arguments, binds the events, and only then applies the
// group and layout choices, because those steps touch controls from all three columns.
// `initialItem` may be the id of a group, which is then preselected, or another item to list when
// no group is printed.
CDlgPrintTable::CDlgPrintTable(wxWindow* parent, COBDoc& doc, CSettings& settings,
                               std::uint32_t initialItem, std::vector<std::uint32_t> selection,
                               bool printGroup, std::function<void()> pageSetup,
                               Confirmation confirm, const std::vector<std::string>& labelProducts,
                               const std::string& labelSheet, bool labelCentre,
                               const std::string& senderCountry)
    : widgets::CCSDialog(parent, "Print Contact", wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_doc(doc),
      m_settings(settings),
      m_pageSetup(std::move(pageSetup)),
      m_confirm(std::move(confirm)),
      m_initialItem(initialItem),
      m_selection(std::move(selection)) {
    // Controls and sizers are created with new and not deleted here: wxWidgets destroys child
    // windows with their parent, and a window its sizer.
    auto* top = new wxBoxSizer(wxHORIZONTAL);

    // Left: the contacts and the group.
    auto* left = new wxBoxSizer(wxVERTICAL);
    m_list = new wxListCtrl(this, kList, wxDefaultPosition, ConvertDialogToPixels(wxSize(230, 150)),
                            wxLC_REPORT | wxBORDER_SUNKEN);
    Tip(m_list, StringId::TipPrintList);
    left->Add(m_list, 1, wxEXPAND);
    auto* groupRow = new wxBoxSizer(wxHORIZONTAL);
    m_groupFlag = new wxCheckBox(this, kGroupFlag, "Print a &group");
    Tip(m_groupFlag, StringId::TipPrintGroup);
    m_groups = new wxChoice(this, kGroups);
    Tip(m_groups, StringId::TipPrintGroupList);
    // The groups in the directory's order.
    std::vector<std::pair<std::string, std::uint32_t>> groups;
    m_doc.Groups().Walk([&groups](std::uint32_t id, const CGroup& group) {
        groups.emplace_back(group.strName.Utf8(), id);
    });
    // Stable, so groups whose names compare equal keep the order in which Walk delivered them.
    std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) {
        return CompareForSorting(a.first, b.first) < 0;
    });
    for (const auto& [name, id] : groups) {
        m_groups->Append(widgets::Utf8(name));
        // Filled in the same pass as the choice control, so entry n of the control is the group
        // m_groupIds[n]. ChosenGroup depends on this pairing, and both must change together.
        m_groupIds.push_back(id);
    }
    auto* selectAll = new wxButton(this, kSelectAll, "Selec&t All");
    Tip(selectAll, StringId::TipPrintSelectAll);
    groupRow->Add(m_groupFlag, 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 6);
    groupRow->Add(m_groups, 1, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 6);
    groupRow->Add(selectAll, 0, wxALIGN_CENTRE_VERTICAL);
    left->Add(groupRow, 0, wxEXPAND | wxTOP, 6);
    top->Add(left, 1, wxEXPAND | wxALL, 10);

    // Middle: fields, layout and its options.
    auto* middle = new wxBoxSizer(wxVERTICAL);
    auto* fields = widgets::NewGroupSizer(this, "Fields", wxVERTICAL);
    // The three arrays run in parallel, and their order becomes the order of m_fields, which
    // Values reads by position. A field inserted in the middle would shift every later value
    // there.
    const std::pair<int, const char*> fieldBoxes[] = {{kVoice, "&Voice"},     {kFax, "Fa&x"},
                                                      {kEmail, "&Email"},     {kUrl, "&URL"},
                                                      {kAddress, "&Address"}, {kNotes, "N&otes"}};
    const int values[] = {settings.bPrintVoice, settings.bPrintFax,     settings.bPrintEmail,
                          settings.bPrintUrl,   settings.bPrintAddress, settings.bPrintNotes};
    const StringId tips[] = {StringId::TipPrintVoice,   StringId::TipPrintFax,
                             StringId::TipPrintEmail,   StringId::TipPrintUrl,
                             StringId::TipPrintAddress, StringId::TipPrintNotes};
    auto* fieldGrid = new wxGridSizer(2, 2, 6);
    for (std::size_t i = 0; i < std::size(fieldBoxes); ++i) {
        // The box is a child of the group's static box rather than of the dialog, as wxWidgets
        // advises for controls placed inside one.
        auto* box =
            new wxCheckBox(fields->GetStaticBox(), fieldBoxes[i].first, fieldBoxes[i].second);
        box->SetValue(values[i] != 0);
        Tip(box, tips[i]);
        box->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
            // The rows chosen now are saved before the list is refilled, because refilling
            // replaces both the rows and m_listed. ListContacts then passes the saved ids on to
            // the new list.
            m_selection = ListedSelection();
            ListContacts(m_initialItem);
        });
        fieldGrid->Add(box);
        m_fields.push_back(box);
    }
    fields->Add(fieldGrid, 0, wxALL, 4);
    middle->Add(fields, 0, wxEXPAND);

    auto* layoutRow = new wxBoxSizer(wxHORIZONTAL);
    layoutRow->Add(new wxStaticText(this, wxID_ANY, "&Layout"), 0,
                   wxALIGN_CENTRE_VERTICAL | wxRIGHT, 6);
    m_layout = new wxChoice(this, kLayout);
    for (const char* name : kLayouts) {
        m_layout->Append(name);
    }
    // A stored number outside 0 to 3 falls back to the tabular layout.
    m_layout->SetSelection(
        settings.nPrintLayout >= 0 && settings.nPrintLayout <= 3 ? settings.nPrintLayout : 0);
    Tip(m_layout, StringId::TipPrintLayout);
    layoutRow->Add(m_layout, 1);
    middle->Add(layoutRow, 0, wxEXPAND | wxTOP, 8);

    auto* fontRow = new wxFlexGridSizer(3, 4, 6);
    fontRow->AddGrowableCol(1);
    m_font = FontList(this, kFont, settings.strPrintFont);
    Tip(m_font, StringId::TipPrintFont);
    // Index 4 is 10 points, used when the stored size is below 6; the sender's list further down
    // uses index 2, which is 8 points.
    m_size = SizeList(this, kSize, settings.nPrintFontSize, 4);
    Tip(m_size, StringId::TipFontSize);
    fontRow->Add(new wxStaticText(this, wxID_ANY, "&Font"), 0, wxALIGN_CENTRE_VERTICAL);
    fontRow->Add(m_font, 1, wxEXPAND);
    fontRow->Add(m_size);
    m_senderFont = FontList(this, kSenderFont, settings.strSenderFont);
    Tip(m_senderFont, StringId::TipSenderFont);
    m_senderSize = SizeList(this, kSenderSize, settings.nSenderFontSize, 2);
    Tip(m_senderSize, StringId::TipSenderFontSize);
    auto* senderLabel = new wxStaticText(this, wxID_ANY, "&Sender font");
    fontRow->Add(senderLabel, 0, wxALIGN_CENTRE_VERTICAL);
    fontRow->Add(m_senderFont, 1, wxEXPAND);
    fontRow->Add(m_senderSize);
    // Kept together so that ApplyLayout can show or hide the label along with its two lists.
    m_senderControls = {senderLabel, m_senderFont, m_senderSize};
    middle->Add(fontRow, 0, wxEXPAND | wxTOP, 8);

    auto* alignRow = new wxBoxSizer(wxHORIZONTAL);
    const std::pair<int, const char*> aligns[] = {
        {kLeft, "&Left"}, {kCenter, "&Center"}, {kRight, "&Right"}};
    const StringId alignTips[] = {StringId::TipAlignLeft, StringId::TipAlignCenter,
                                  StringId::TipAlignRight};
    for (int i = 0; i < 3; ++i) {
        // wxRB_GROUP on the first button alone starts the group, so the three exclude one another.
        m_align[i] = new wxRadioButton(this, aligns[i].first, aligns[i].second, wxDefaultPosition,
                                       wxDefaultSize, i == 0 ? wxRB_GROUP : 0);
        Tip(m_align[i], alignTips[i]);
        alignRow->Add(m_align[i], 0, wxRIGHT, 10);
    }
    // Out-of-range settings go to the nearest end: -1 selects left, 5 selects right.
    m_align[std::clamp(settings.nPrintAlignment, 0, 2)]->SetValue(true);
    middle->Add(alignRow, 0, wxTOP, 8);

    m_separate = new wxCheckBox(this, kSeparate, "Separate Alphabet Pages");
    // Only the value 1 ticks this box and the captions box, while any nonzero value ticks the
    // border.
    m_separate->SetValue(settings.bSeparateAlphabetPages == 1);
    Tip(m_separate, StringId::TipSeparatePages);
    m_captions = new wxCheckBox(this, kCaptions, "Print F&ield Captions");
    m_captions->SetValue(settings.bPrintFieldCaptions == 1);
    Tip(m_captions, StringId::TipFieldCaptions);
    m_border = new wxCheckBox(this, kBorder, "&Border");
    m_border->SetValue(settings.bPrintBorder != 0);
    Tip(m_border, StringId::TipPrintBorder);
    m_returnAddress = new wxButton(this, kReturnAddress, "Return Address");
    Tip(m_returnAddress, StringId::TipReturnAddress);
    // The casts give the braced list a single element type, without which the loop would not
    // compile.
    for (wxWindow* option : {static_cast<wxWindow*>(m_separate), static_cast<wxWindow*>(m_captions),
                             static_cast<wxWindow*>(m_border), m_returnAddress}) {
        middle->Add(option, 0, wxTOP, 6);
    }
    auto* grid = new wxBoxSizer(wxHORIZONTAL);
    auto* rowsLabel = new wxStaticText(this, wxID_ANY, "Ro&ws");
    // The stored count is clamped to the control's own range of 1 to 10, so 0 is shown as 1. The
    // columns are treated alike.
    m_rows = new wxSpinCtrl(this, kLabelRows, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                            wxSP_ARROW_KEYS, 1, 10, std::clamp(settings.nLabelRows, 1, 10));
    auto* columnsLabel = new wxStaticText(this, wxID_ANY, "Colu&mns");
    m_columns = new wxSpinCtrl(this, kLabelColumns, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                               wxSP_ARROW_KEYS, 1, 10, std::clamp(settings.nLabelColumns, 1, 10));
    grid->Add(rowsLabel, 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 4);
    grid->Add(m_rows, 0, wxRIGHT, 10);
    grid->Add(columnsLabel, 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 4);
    grid->Add(m_columns);
    // The label sheet: a product by name (typing completes it), typed dimensions, or the grid.
    auto* sheetRow = new wxBoxSizer(wxHORIZONTAL);
    auto* sheetLabel = new wxStaticText(this, wxID_ANY, "Label s&heet");
    wxArrayString names;
    // The grid entry must stay first: LabelSheetChoice starts its search for products at entry 1.
    names.Add(kGridSheet);
    for (const std::string& name : labelProducts) {
        names.Add(wxString::FromUTF8(name));
    }
    const LabelChoice stored = ParseLabelChoice(labelSheet);
    wxString shown = kGridSheet;
    // A stored product comes before stored dimensions, and with neither the grid entry is shown. A
    // product name that is no longer offered still appears in the field, but LabelSheetChoice will
    // not recognise it.
    if (!stored.product.empty()) {
        shown = wxString::FromUTF8(stored.product);
    } else if (stored.custom) {
        m_custom = *stored.custom;
        m_hasCustom = true;
        shown = CustomShown(m_custom);
    }
    m_sheet = new wxComboBox(this, kLabelSheet, shown, wxDefaultPosition,
                             ConvertDialogToPixels(wxSize(110, -1)), names, wxCB_DROPDOWN);
    m_sheet->AutoComplete(names);
    m_sheet->SetName("Label sheet");
    auto* size = new wxButton(this, kLabelSize, "Si&ze...");
    sheetRow->Add(sheetLabel, 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 4);
    sheetRow->Add(m_sheet, 1, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 4);
    sheetRow->Add(size, 0, wxALIGN_CENTRE_VERTICAL);
    m_centreLabels = new wxCheckBox(this, kLabelCentre, "Centre&d vertically on the label");
    m_centreLabels->SetValue(labelCentre);
    // A sheet used before: the labels start on the one given; the addresses go without their
    // country line inside the sender's country.
    auto* postRow = new wxBoxSizer(wxHORIZONTAL);
    auto* startLabel = new wxStaticText(this, wxID_ANY, "S&tart at label");
    // Starts at 1 each time the dialog is built instead of coming from the settings, unlike the
    // rows and columns.
    m_startLabel = new wxSpinCtrl(this, kStartLabel, "1", wxDefaultPosition, wxDefaultSize,
                                  wxSP_ARROW_KEYS, 1, 1000, 1);
    m_startLabel->SetName("Start at label");
    auto* countryLabel = new wxStaticText(this, wxID_ANY, "Sender's countr&y");
    m_senderCountry = new wxTextCtrl(this, kSenderCountry, wxString::FromUTF8(senderCountry),
                                     wxDefaultPosition, ConvertDialogToPixels(wxSize(60, -1)));
    m_senderCountry->SetName("Sender's country");
    postRow->Add(startLabel, 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 4);
    postRow->Add(m_startLabel, 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 12);
    postRow->Add(countryLabel, 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 4);
    postRow->Add(m_senderCountry, 1, wxALIGN_CENTRE_VERTICAL);
    // These appear for the labels only. The sender's country has its own list because envelopes
    // use it too.
    m_labelControls = {sheetLabel, m_sheet,      size,      m_centreLabels, rowsLabel,
                       m_rows,     columnsLabel, m_columns, startLabel,     m_startLabel};
    m_postControls = {countryLabel, m_senderCountry};
    middle->Add(sheetRow, 0, wxEXPAND | wxTOP, 6);
    middle->Add(m_centreLabels, 0, wxTOP, 6);
    middle->Add(postRow, 0, wxEXPAND | wxTOP, 6);
    middle->Add(grid, 0, wxTOP, 6);
    // Both events are needed: one follows typing, the other a pick from the list. Each time the
    // rows and columns are enabled or disabled to match.
    m_sheet->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { ApplyLabelSheet(); });
    m_sheet->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { ApplyLabelSheet(); });
    size->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        // Opens with the dimensions last held in m_custom, so a second visit continues from the
        // first. Cancelling leaves the dimensions and the field as they were.
        CDlgLabelSheet sheet(this, m_custom);
        if (sheet.ShowModal() == wxID_OK) {
            m_custom = sheet.Geometry();
            m_hasCustom = true;
            // ChangeValue sends no text event, so ApplyLabelSheet is called by hand. m_custom has
            // to be set first, since the text shown is made from it.
            m_sheet->ChangeValue(CustomShown(m_custom));
            ApplyLabelSheet();
        }
    });
    top->Add(middle, 0, wxEXPAND | wxTOP | wxBOTTOM, 10);

    // Right: the picture and the buttons.
    auto* right = new wxBoxSizer(wxVERTICAL);
    m_picture = new wxStaticBitmap(this, kPicture, LayoutPicture(m_layout->GetSelection()));
    right->Add(m_picture, 0, wxBOTTOM, 10);
    auto* preview = new wxButton(this, kPreview, "Print Preview");
    Tip(preview, StringId::TipPreview);
    auto* printNow = new wxButton(this, kPrint, "Print");
    Tip(printNow, StringId::TipPrintNow);
    auto* setup = new wxButton(this, kPageSetup, "&Page Setup");
    Tip(setup, StringId::TipPageSetup);
    auto* cancel = new wxButton(this, kCancel, "Cancel");
    Tip(cancel, StringId::TipPrintCancel);
    for (wxButton* button : {preview, printNow, setup, cancel}) {
        right->Add(button, 0, wxEXPAND | wxTOP, 4);
    }
    top->Add(right, 0, wxALL, 10);
    // Fitted while the options of all layouts are still visible, so the dialog has room for
    // whichever ones ApplyLayout shows later.
    SetSizerAndFit(top);
    preview->SetDefault();
    // The Cancel button does not carry wxID_CANCEL, so Escape and the close box have to be pointed
    // at it. Its handler still ends the dialog with wxID_CANCEL, the result a caller can test for.
    SetEscapeId(kCancel);

    m_groupFlag->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { ApplyGroupChoice(false); });
    m_groups->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
        // Another group is listed with all its contacts chosen, as when the group box is first
        // ticked.
        ListContacts(ChosenGroup());
        SelectAll();
    });
    m_layout->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { ApplyLayout(); });
    m_captions->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        // Ticking the box opens the captions dialog; unticking it does not. Cancelling there
        // stores no captions but leaves the box ticked.
        if (m_captions->GetValue()) {
            CDlgPRNCardLabels captions(this, m_settings);
            if (captions.ShowModal() == wxID_OK) {
                captions.Store();
            }
        }
    });
    m_returnAddress->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        CPWUserInfo page(this, m_settings);
        if (page.ShowModal() == wxID_OK) {
            page.Store();
        }
    });
    selectAll->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { SelectAll(); });
    setup->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_pageSetup(); });
    preview->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Finish(kPreview); });
    printNow->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Finish(kPrint); });
    cancel->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_CANCEL); });

    // The group equal to the initial item is chosen, else the first.
    const auto initialGroup = std::find(m_groupIds.begin(), m_groupIds.end(), initialItem);
    // Without groups there is no entry to select, and ChosenGroup then returns 0.
    if (!m_groupIds.empty()) {
        m_groups->SetSelection(initialGroup != m_groupIds.end()
                                   ? static_cast<int>(initialGroup - m_groupIds.begin())
                                   : 0);
    }
    // Setting a check box from code sends no event, so ApplyGroupChoice must be called explicitly.
    // The group has to be selected before that, because ApplyGroupChoice may list it at once.
    m_groupFlag->SetValue(printGroup);
    ApplyGroupChoice(true);
    ApplyLayout();
    m_initialised = true;
    Centre();
}

bool CDlgPrintTable::PrintGroup() const {
    return m_groupFlag->GetValue();
}

// Returns 0 when no group is selected. `at` throws if the control and m_groupIds ever differ in
// length.
std::uint32_t CDlgPrintTable::ChosenGroup() const {
    const int chosen = m_groups->GetSelection();
    return chosen == wxNOT_FOUND ? 0 : m_groupIds.at(static_cast<std::size_t>(chosen));
}

// Refills the list with the fields ticked at the moment. An `item` found among the group ids lists
// that group; any other is passed on as 0, for no group. m_listed is replaced in the same step, so
// ids read through it always belong to the rows on view.
void CDlgPrintTable::ListContacts(std::uint32_t item) {
    const exchange::CsvFields fields = widgets::FieldsOfBoxes(m_fields);
    const bool isGroup = std::find(m_groupIds.begin(), m_groupIds.end(), item) != m_groupIds.end();
    const auto entries = exchange::ExportListEntries(m_doc, isGroup ? item : 0, fields);
    m_listed = widgets::FillContactList(*m_list, entries, fields, 125, m_selection);
    // The row of the selection's last contact is scrolled into view.
    if (!m_selection.empty()) {
        // With m_listed holding 7, 9 and 12 and a selection ending in 9, row 1 is scrolled into
        // view. If the last contact is not listed, the list stays where it is.
        const auto last = std::find(m_listed.begin(), m_listed.end(), m_selection.back());
        if (last != m_listed.end()) {
            m_list->EnsureVisible(static_cast<long>(last - m_listed.begin()));
        }
    }
}

// Lists either the chosen group, with every row selected, or the initial item. Without any group
// the box is unticked again, with a message only when the user asked for it and not while the
// dialog is being built. m_selection is left alone, so unticking the box lists the contacts with
// the ids saved before.
void CDlgPrintTable::ApplyGroupChoice(bool initialising) {
    if (m_groupFlag->GetValue() && m_groupIds.empty()) {
        if (!initialising) {
            wxMessageBox(widgets::Text(StringId::NoGroupExists),
                         widgets::Text(StringId::AppTitleVersion), wxOK | wxICON_INFORMATION, this);
        }
        m_groupFlag->SetValue(false);
    }
    m_groups->Enable(m_groupFlag->GetValue());
    if (m_groupFlag->GetValue()) {
        ListContacts(ChosenGroup());
        SelectAll();
    } else {
        ListContacts(m_initialItem);
    }
}

// Hidden controls keep their values and Values still reads them, so switching to another layout
// and back loses nothing typed.
void CDlgPrintTable::ApplyLayout() {
    const int layout = m_layout->GetSelection();
    m_separate->Show(layout == 0);
    m_border->Show(layout == 0 || layout == 1);
    m_captions->Show(layout == 1);
    m_returnAddress->Show(layout == 2);
    for (wxWindow* w : m_senderControls) {
        w->Show(layout == 2);
    }
    for (wxWindow* w : m_labelControls) {
        w->Show(layout == 3);
    }
    for (wxWindow* w : m_postControls) {
        w->Show(layout == 2 || layout == 3);  // what goes by post
    }
    // Showing a control does not change whether it is enabled, so the rows and columns are matched
    // to the label sheet separately.
    ApplyLabelSheet();
    m_picture->SetBitmap(LayoutPicture(layout));
    // Sizers skip hidden windows, so the options must be arranged again after the changes above or
    // gaps and overlaps would remain.
    Layout();
}

// Acts like a click on the box, including the message when there is no group; setting the value
// alone would not refill the list.
void CDlgPrintTable::SetGroupFlag(bool on) {
    m_groupFlag->SetValue(on);
    ApplyGroupChoice(false);
}

// Selecting an entry from code sends no choice event, hence the explicit ApplyLayout.
void CDlgPrintTable::SetLayout(int layout) {
    m_layout->SetSelection(layout);
    ApplyLayout();
}

// The selection is read before the refill for the same reason as in the box's own handler. The
// list then shows the chosen group or the initial item, depending on the group box.
void CDlgPrintTable::SetField(int boxId, bool on) {
    widgets::SetFieldBox(m_fields, boxId, on);
    m_selection = ListedSelection();
    ListContacts(m_groupFlag->GetValue() ? ChosenGroup() : m_initialItem);
}

void CDlgPrintTable::ApplyLabelSheet() {
    // Rows and columns count only for the grid.
    const bool grid = m_sheet->GetValue() == kGridSheet || m_sheet->GetValue().empty();
    m_rows->Enable(grid);
    m_columns->Enable(grid);
}

// Turns the field's text into the form in which the choice is stored. The grid is tried first,
// then the typed dimensions, then the products. No value means the text was not recognised, which
// differs from the grid: that gives a formatted, otherwise default choice.
std::optional<std::string> CDlgPrintTable::LabelSheetChoice() const {
    const wxString shown = m_sheet->GetValue().Strip(wxString::both);
    LabelChoice choice;
    if (shown.empty() || shown == kGridSheet) {
        return FormatLabelChoice(choice);
    }
    // Dimensions count only while the field shows exactly the text made from m_custom. They are
    // not parsed from the field, so editing a digit there does not change the label; the size
    // dialog does that.
    if (m_hasCustom && shown == CustomShown(m_custom)) {
        choice.custom = m_custom;
        return FormatLabelChoice(choice);
    }
    // A product by the name offered, or typed with other case or blanks.
    const auto folded = [](const wxString& name) {
        wxString f = name.Lower();
        f.Replace(" ", "");
        return f;
    };
    for (unsigned i = 1; i < m_sheet->GetCount(); ++i) {
        if (folded(m_sheet->GetString(i)) == folded(shown)) {
            // The name is taken from the list and not from the field, so the stored spelling is
            // the one offered, however it was typed.
            choice.product = std::string(m_sheet->GetString(i).utf8_str());
            return FormatLabelChoice(choice);
        }
    }
    return std::nullopt;
}

void CDlgPrintTable::SetLabelSheet(const std::string& shown) {
    // Unlike ChangeValue, SetValue sends a text event, and through it ApplyLabelSheet runs.
    m_sheet->SetValue(wxString::FromUTF8(shown));
}

void CDlgPrintTable::SelectAll() {
    widgets::SelectAllRows(*m_list);
}

// Translates the selected rows into contact ids through m_listed. It must be called before a
// refill, while the rows and m_listed still describe the same list.
std::vector<std::uint32_t> CDlgPrintTable::ListedSelection() const {
    std::vector<std::uint32_t> ids;
    for (const long row : widgets::SelectedRows(*m_list)) {
        ids.push_back(m_listed.at(static_cast<std::size_t>(row)));
    }
    return ids;
}

PrintDialogValues CDlgPrintTable::Values() const {
    PrintDialogValues v;
    // The positions follow the order in which the constructor created the boxes.
    v.voice = m_fields[0]->GetValue();
    v.fax = m_fields[1]->GetValue();
    v.email = m_fields[2]->GetValue();
    v.web = m_fields[3]->GetValue();
    v.postal = m_fields[4]->GetValue();
    v.notes = m_fields[5]->GetValue();
    v.border = m_border->GetValue();
    // 0 is left, 1 centre and 2 right, the same numbers the constructor reads from the settings.
    v.alignment = m_align[1]->GetValue() ? 1 : m_align[2]->GetValue() ? 2 : 0;
    // Index 4 plus 6 gives 10 points.
    v.fontSize = m_size->GetSelection() + kSmallestSize;
    v.senderFontSize = m_senderSize->GetSelection() + kSmallestSize;
    v.layout = m_layout->GetSelection();
    v.captions = m_captions->GetValue();
    v.separatePages = m_separate->GetValue();
    v.labelRows = m_rows->GetValue();
    v.labelColumns = m_columns->GetValue();
    v.font = widgets::Typed(m_font->GetStringSelection());
    v.senderFont = widgets::Typed(m_senderFont->GetStringSelection());
    // Unrecognised text becomes an empty string. Confirm stops that case beforehand when labels
    // are to be printed; for the other layouts the field is hidden and does not hold up the
    // printing.
    v.labelSheet = LabelSheetChoice().value_or(std::string());
    v.labelCentre = m_centreLabels->GetValue();
    v.startLabel = m_startLabel->GetValue();
    v.senderCountry = m_senderCountry->GetValue().utf8_string();
    return v;
}

// Returns true when the dialog may close. An unknown label sheet is reported by the text typed,
// and the focus goes back to the field for correction; this is checked only for the labels layout.
bool CDlgPrintTable::Confirm() {
    if (m_layout->GetSelection() == 3 && !LabelSheetChoice()) {
        wxMessageBox(
            wxString::FromUTF8(FormatString(StringId::NoSuchLabelProduct,
                                            {std::string(m_sheet->GetValue().utf8_str())})),
            widgets::Text(StringId::AppTitleVersion), wxOK | wxICON_INFORMATION, this);
        m_sheet->SetFocus();
        return false;
    }
    // The callback receives a local list, so a refusal leaves m_selection as it was. Once it
    // agrees, the list as it left it becomes the selection.
    std::vector<std::uint32_t> selection = ListedSelection();
    if (!m_confirm(*this, Values(), selection)) {
        return false;
    }
    m_selection = std::move(selection);
    return true;
}

// `result` is kPreview or kPrint and becomes the value returned by ShowModal. If Confirm refuses,
// the dialog stays open with everything as typed.
void CDlgPrintTable::Finish(int result) {
    if (Confirm()) {
        EndModal(result);
    }
}

}  // namespace orbly::print
