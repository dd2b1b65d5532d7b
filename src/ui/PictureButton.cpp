/*
 * Creates wxButtons that carry one of the program's drawn pictures at 16 by 16 pixels, with or
 * without visible text.
 */
#include "ui/PictureButton.h"

#include "ui/CommandImages.h"

namespace orbly::ui {

wxButton* MakePictureButton(wxWindow* parent, int id, const wxString& label, int picture) {
    auto* button = new wxButton(parent, id, label);
    button->SetBitmap(ui::PictureBitmap(picture, wxSize(16, 16)));
    return button;
}

wxButton* MakePictureOnlyButton(wxWindow* parent, int id, const wxString& label, int picture) {
    // wxBU_NOTEXT hides the label, but the button still has it.
    auto* button = new wxButton(parent, id, label, wxDefaultPosition, wxDefaultSize, wxBU_NOTEXT);
    button->SetBitmap(ui::PictureBitmap(picture, wxSize(16, 16)));
    return button;
}

}  // namespace orbly::ui
