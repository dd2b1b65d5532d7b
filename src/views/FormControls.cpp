/*
 * Builds the contact form's controls from a template table and later adapts their widths to the
 * window. CreateFormControls makes one window per template row, records each under its id, then
 * uses that map to tie labels to fields and to fill the typed pointers it returns.
 * CFormWidths::Follow works on such a map too and remembers the first widths it sees as the design
 * widths.
 */
#include "views/FormControls.h"

#include <wx/bmpbuttn.h>
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <span>

#include "banner/ui/URLButton.h"
#include "views/FormTemplate.h"
#include "views/TooltipEditWindow.h"
#include "widgets/AutoCompleteCombo.h"
#include "widgets/CommandImages.h"
#include "widgets/GtkIntegration.h"
#include "widgets/WxText.h"

namespace orbly::views {

// The windows are children of the form, which destroys them; the returned structure only points to
// them.
FormControls CreateFormControls(wxWindow& form, IDocumentUi& ui) {
    FormControls made;
    using K = FormControlKind;
    // Handed to the message area when that is created, so the template must list the advertisement
    // first or the message area gets null.
    wxWindow* advertisement = nullptr;
    for (const FormControl& c : FormTemplate()) {
        // Template positions and sizes are in dialog units, which follow the form's font, so set
        // the font before calling this.
        const wxPoint pos = form.ConvertDialogToPixels(wxPoint(c.x, c.y));
        const wxSize size = form.ConvertDialogToPixels(wxSize(c.width, c.height));
        const wxString label = widgets::Utf8(c.text);
        wxWindow* window = nullptr;
        switch (c.kind) {
            case K::GroupBox:
                window = new wxStaticBox(&form, c.id, label, pos, size);
                break;
            case K::Advertisement:
                window = new banner::CURLButton(&form, c.id, pos, size, ui);
                advertisement = window;
                window->Hide();
                break;
            case K::MessageArea:
                made.message = new CTooltipEditWindow(&form, c.id, pos, size, advertisement);
                window = made.message;
                break;
            case K::Label:
                // The label takes its natural size rather than the template's, so its text is not
                // cut off.
                window = new wxStaticText(&form, c.id, label, pos, wxDefaultSize);
                break;
            case K::Combo:
                // The height of a combo box in a template includes its dropped list.
                window = new widgets::CAutoCompleteCombo(&form, c.id, pos, wxSize(size.x, -1));
                break;
            case K::DropList:
                window = new wxChoice(&form, c.id, pos, wxSize(size.x, -1), 0, nullptr, wxCB_SORT);
                break;
            case K::PictureButton: {
                // The picture is 6 pixels smaller than the button each way, but at least 8 high: a
                // button 12 high would leave 6 and gets 8.
                const wxSize picture(size.x - 6, std::max(8, size.y - 6));
                window = new wxBitmapButton(&form, c.id, widgets::PictureBitmap(c.picture, picture),
                                            pos, size);
                break;
            }
            case K::MultiLineEdit:
                window = new wxTextCtrl(&form, c.id, wxEmptyString, pos, size, wxTE_MULTILINE);
                break;
            case K::MemberList: {
                // Shows a single column without a header, 24 pixels narrower than the list, and
                // starts hidden.
                auto* list = new wxListCtrl(&form, c.id, pos, size,
                                            wxLC_REPORT | wxLC_NO_HEADER | wxBORDER_SUNKEN);
                list->EnableCheckBoxes(true);
                list->AppendColumn(wxEmptyString, wxLIST_FORMAT_LEFT, size.x - 24);
                list->Hide();
                window = list;
                break;
            }
        }
        if (!c.tip.empty()) {
            window->SetToolTip(widgets::Utf8(c.tip));
        }
        // Ids must be unique in the template, since a repeated one would replace the earlier
        // window in the map.
        made.byId[c.id] = window;
    }
    // Screen readers name each field by its label.
    for (const FieldLabel& tie : FormFieldLabels()) {
        // Done after the loop because both windows must exist by now; at() throws if a tie names
        // an id the template did not create.
        wxWindow* label = made.byId.at(tie.label);
        widgets::SetAccessibleName(*made.byId.at(tie.field), label->GetLabel(), label);
    }
    // The casts are unchecked, so the template must give each of these ids the matching kind, such
    // as Combo for form::kName and DropList for the address chooser.
    made.name = static_cast<widgets::CAutoCompleteCombo*>(made.byId.at(form::kName));
    made.voice = static_cast<widgets::CAutoCompleteCombo*>(made.byId.at(form::kVoice));
    made.fax = static_cast<widgets::CAutoCompleteCombo*>(made.byId.at(form::kFax));
    made.email = static_cast<widgets::CAutoCompleteCombo*>(made.byId.at(form::kEmail));
    made.web = static_cast<widgets::CAutoCompleteCombo*>(made.byId.at(form::kWeb));
    made.chooser = static_cast<wxChoice*>(made.byId.at(form::kAddressChooser));
    made.address = static_cast<wxTextCtrl*>(made.byId.at(form::kAddressText));
    made.notes = static_cast<wxTextCtrl*>(made.byId.at(form::kNotes));
    made.members = static_cast<wxListCtrl*>(made.byId.at(form::kMemberList));
    made.designSize = form.ConvertDialogToPixels(wxSize(kFormWidth, kFormHeight));
    return made;
}

// Sets widths only and keeps heights and positions. When the window is no wider than the
// properties box was designed, every control returns to its design width.
void CFormWidths::Follow(const std::map<int, wxWindow*>& controls, int width) {
    constexpr int kBoxes[] = {form::kProperties, form::kAdvertisement, form::kMessageArea};
    constexpr int kWideFields[] = {form::kMemberList, form::kAddressText, form::kNotes};
    constexpr int kCombos[] = {form::kName,  form::kVoice, form::kFax,
                               form::kEmail, form::kWeb,   form::kAddressChooser};
    // Filled on the first call only, so that call must come before anything else changes these
    // widths.
    if (m_designWidths.empty()) {
        for (const auto& group : {std::span<const int>(kBoxes), std::span<const int>(kWideFields),
                                  std::span<const int>(kCombos)}) {
            for (const int id : group) {
                m_designWidths[id] = controls.at(id)->GetSize().x;
            }
        }
    }
    const bool wide = width > m_designWidths[form::kProperties];
    auto setWidth = [&controls](int id, int w) {
        wxWindow* control = controls.at(id);
        control->SetSize(wxSize(w, control->GetSize().y));
    };
    // In a window 500 wide, against a design width of 300, the boxes become 480 wide and the
    // fields inside them 460.
    for (const int id : kBoxes) {
        setWidth(id, wide ? width - 20 : m_designWidths[id]);
    }
    for (const int id : kWideFields) {
        setWidth(id, wide ? width - 40 : m_designWidths[id]);
    }
    // The combo fields and the address chooser reach the notes' right edge.
    const wxWindow* notes = controls.at(form::kNotes);
    // Read after the notes field has been resized, as its new right edge is needed. With notes at
    // 20 and 460 wide the edge is 480, so a combo at 90 becomes 390 wide.
    const int right = notes->GetPosition().x + notes->GetSize().x;
    for (const int id : kCombos) {
        setWidth(id, wide ? right - controls.at(id)->GetPosition().x : m_designWidths[id]);
    }
}

}  // namespace orbly::views
