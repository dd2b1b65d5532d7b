/*
 * Asks for the measurements of a label sheet in ten number fields and hands them back as a
 * LabelGeometry. The fields are told apart only by their position in m_fields: the constructor
 * fills them in that order and Geometry reads them back in it. OK closes the dialog only when
 * CheckLabelGeometry finds no problem with the current values.
 */
#include "print/ui/DlgLabelSheet.h"

#include <wx/button.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <cmath>

#include "core/StringTable.h"
#include "widgets/WxText.h"

namespace orbly::print {

CDlgLabelSheet::CDlgLabelSheet(wxWindow* parent, const LabelGeometry& g)
    : widgets::CCSDialog(parent, "Label Sheet Size") {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* text = new wxStaticText(
        this, wxID_ANY,
        "Measure a sheet of your labels, in millimetres. The margins are from the page's edge "
        "to the first label; the distances are from one label's edge to the next one's.");
    text->Wrap(ConvertDialogToPixels(wxSize(200, 0)).x);
    sizer->Add(text, 0, wxALL, 10);
    // Same order as the labels below and the indexes in Geometry; the two counts must stay last.
    // They are converted explicitly because a braced list of double takes no int variable.
    const double values[] = {
        g.pageWidth, g.pageHeight, g.labelWidth, g.labelHeight,     g.left,
        g.top,       g.pitchX,     g.pitchY,     double(g.columns), double(g.rows)};
    const char* labels[] = {"Page &width",
                            "Page &height",
                            "&Label width",
                            "La&bel height",
                            "Left &margin",
                            "&Top margin",
                            "&Across, label to label",
                            "&Down, label to label",
                            "&Columns",
                            "&Rows"};
    auto* grid = new wxFlexGridSizer(4, 6, 12);
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        // Columns and rows are whole numbers from 1 to 100; the eight measurements go from 0 to
        // 2000 in steps of 0.1.
        const bool count = i >= 8;
        auto* field = new wxSpinCtrlDouble(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                           wxDefaultSize, wxSP_ARROW_KEYS, count ? 1 : 0,
                                           count ? 100 : 2000, values[i], count ? 1 : 0.1);
        field->SetDigits(count ? 0 : 1);
        auto* label = new wxStaticText(this, wxID_ANY, labels[i]);
        field->SetName(wxStripMenuCodes(labels[i]));
        grid->Add(label, 0, wxALIGN_CENTRE_VERTICAL);
        grid->Add(field, 0, wxEXPAND);
        m_fields[i] = field;
    }
    sizer->Add(grid, 0, wxLEFT | wxRIGHT, 10);
    sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 10);
    SetSizerAndFit(sizer);
    Bind(
        wxEVT_BUTTON,
        [this](wxCommandEvent& event) {
            // Returning without Skip ends the handling here, so the dialog stays open and the
            // entries can be corrected.
            if (const auto problem = CheckLabelGeometry(Geometry())) {
                wxMessageBox(wxString::FromUTF8(*problem), widgets::Text(StringId::AppTitleVersion),
                             wxOK | wxICON_INFORMATION, this);
                return;
            }
            // Lets the dialog's own OK handling run and close it.
            event.Skip();
        },
        wxID_OK);
    Centre();
}

LabelGeometry CDlgLabelSheet::Geometry() const {
    LabelGeometry g;
    g.pageWidth = m_fields[0]->GetValue();
    g.pageHeight = m_fields[1]->GetValue();
    g.labelWidth = m_fields[2]->GetValue();
    g.labelHeight = m_fields[3]->GetValue();
    g.left = m_fields[4]->GetValue();
    g.top = m_fields[5]->GetValue();
    g.pitchX = m_fields[6]->GetValue();
    g.pitchY = m_fields[7]->GetValue();
    // Rounded, since the field holds a double and a plain cast would turn 2.9999 into 2.
    g.columns = static_cast<int>(std::lround(m_fields[8]->GetValue()));
    g.rows = static_cast<int>(std::lround(m_fields[9]->GetValue()));
    return g;
}

}  // namespace orbly::print
