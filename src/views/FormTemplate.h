// Dialog template 1005: the contact form's controls, their ids, texts and places in dialog units.
#pragma once

#include <span>
#include <string_view>

namespace orbly::views {

namespace form {
inline constexpr int kAdvertisement = 1534;
inline constexpr int kDialButton = 1535;
inline constexpr int kEmailButton = 1536;
inline constexpr int kFaxButton = 1537;
inline constexpr int kLetterButton = 1538;
inline constexpr int kWebButton = 1539;
inline constexpr int kAddressChooser = 1540;
inline constexpr int kEmail = 1541;
inline constexpr int kFax = 1542;
inline constexpr int kName = 1543;
inline constexpr int kVoice = 1544;
inline constexpr int kWeb = 1545;
inline constexpr int kAddressText = 1546;
inline constexpr int kNotes = 1547;
inline constexpr int kMessageArea = 1548;
inline constexpr int kMemberList = 1549;
inline constexpr int kProperties = 1550;
inline constexpr int kLabelName = 1823;
inline constexpr int kLabelVoice = 1824;
inline constexpr int kLabelFax = 1825;
inline constexpr int kLabelEmail = 1826;
inline constexpr int kLabelUrl = 1827;
inline constexpr int kLabelAddress = 1828;
inline constexpr int kLabelNotes = 1829;
}  // namespace form

enum class FormControlKind {
    Advertisement,  // owner-drawn place of the banner
    MessageArea,
    Label,
    Combo,          // combo box with an edit part, sorted
    DropList,       // drop-down list, sorted
    PictureButton,  // owner-drawn button showing a picture
    MultiLineEdit,  // keeps Enter
    MemberList,     // sorted, several selectable, check boxes
    GroupBox,
};

struct FormControl {
    int id;
    FormControlKind kind;
    std::string_view text;
    int x, y, width, height;  // dialog units
    int picture;              // picture buttons
    std::string_view tip;     // "" for none
};

inline constexpr int kFormWidth = 232;  // dialog units
inline constexpr int kFormHeight = 263;

// In creation order: the group box first, so the fields lie above it.
std::span<const FormControl> FormTemplate();

// Which label names which field, for assistive technology: the address label names both the
// chooser and the address text below it.
struct FieldLabel {
    int label;
    int field;
};
std::span<const FieldLabel> FormFieldLabels();
const FormControl* FindFormControl(int id);

}  // namespace orbly::views
