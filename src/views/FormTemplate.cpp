/*
 * Holds the contact form as a constant table in dialog units and answers questions about it by
 * list or by id. The table and the label pairs have static storage, so the spans and pointers
 * handed out stay valid for the whole run and callers need not copy or free them.
 */
#include "views/FormTemplate.h"

namespace orbly::views {
namespace {

using K = FormControlKind;
using namespace form;

// Some places overlap on purpose. The member list covers x 11 to 225 and y 80 to 256, the same
// area as the contact fields, so only one of the two sets can be visible at a time. The banner and
// the message area share one rectangle as well.
constexpr FormControl kControls[] = {
    {kProperties, K::GroupBox, "Properties", 7, 68, 223, 191, 0, ""},
    {kAdvertisement, K::Advertisement, "Advertisements go here", 7, 2, 221, 64, 0, ""},
    {kMessageArea, K::MessageArea, "", 7, 2, 221, 64, 0, ""},
    {kLabelName, K::Label, "Full &Name", 11, 80, 45, 12, 0, ""},
    {kName, K::Combo, "", 75, 82, 150, 98, 0,
     "Add/Edit name. Quickly lookup records by typing name here."},
    {kLabelVoice, K::Label, "Vo&ice", 11, 96, 19, 8, 0, ""},
    {kVoice, K::Combo, "", 75, 96, 150, 65, 0,
     "Edit voice number. Add multiple entries by typing entry and pressing Enter key."},
    {kDialButton, K::PictureButton, "", 41, 93, 30, 14, 1229, "Click to make phone call"},
    {kLabelFax, K::Label, "F&ax", 11, 112, 12, 8, 0, ""},
    {kFax, K::Combo, "", 75, 110, 150, 65, 0,
     "Edit fax number. Add multiple entries by typing entry and pressing Enter key."},
    {kFaxButton, K::PictureButton, "", 41, 108, 30, 14, 1228, ""},
    {kLabelEmail, K::Label, "E&mail", 11, 126, 18, 8, 0, ""},
    {kEmail, K::Combo, "", 75, 124, 150, 65, 0,
     "Edit Email. Add multiple entries by typing entry and pressing Enter key."},
    {kEmailButton, K::PictureButton, "", 41, 123, 30, 14, 1232, "Click to send Email"},
    {kLabelUrl, K::Label, "&URL", 11, 142, 16, 8, 0, ""},
    {kWeb, K::Combo, "", 75, 138, 150, 65, 0,
     "Edit URL. Add multiple entries by typing entry and pressing  Enter key."},
    {kWebButton, K::PictureButton, "", 41, 138, 30, 14, 1231, "Click to visit this URL"},
    {kLabelAddress, K::Label, "Add&ress", 11, 155, 26, 8, 0, ""},
    {kAddressChooser, K::DropList, "", 75, 152, 150, 60, 0, "Choose an address from the list"},
    {kLetterButton, K::PictureButton, "", 41, 152, 30, 14, 1230, "Click to write letter"},
    {kAddressText, K::MultiLineEdit, "", 12, 168, 213, 38, 0,
     "Edit Address here. Shift Enter to add line breaks, Enter to add multiple records."},
    {kLabelNotes, K::Label, "Note&s", 13, 207, 19, 8, 0, ""},
    {kNotes, K::MultiLineEdit, "", 12, 215, 213, 38, 0, "Add/Edit personal memo notes"},
    {kMemberList, K::MemberList, "", 11, 80, 214, 176, 0,
     "Select a contact and click Right mouse button for common commands"},
};

}  // namespace

std::span<const FormControl> FormTemplate() {
    return kControls;
}

// Each field occurs once here, so a search by field gives one label, while a search for
// kLabelAddress matches two rows.
std::span<const FieldLabel> FormFieldLabels() {
    static constexpr FieldLabel kLabels[] = {
        {form::kLabelName, form::kName},
        {form::kLabelVoice, form::kVoice},
        {form::kLabelFax, form::kFax},
        {form::kLabelEmail, form::kEmail},
        {form::kLabelUrl, form::kWeb},
        {form::kLabelAddress, form::kAddressChooser},
        {form::kLabelAddress, form::kAddressText},
        {form::kLabelNotes, form::kNotes},
    };
    return kLabels;
}

// Walks the table and returns the first row with this id, so ids have to stay unique. An id that
// is not in the table gives nullptr, which the caller must check.
const FormControl* FindFormControl(int id) {
    for (const auto& control : kControls) {
        if (control.id == id) {
            return &control;
        }
    }
    return nullptr;
}

}  // namespace orbly::views
