/*
 * Creates buttons with a picture requested at 16 by 16 pixels; the parent window owns them.
 * wxBU_NOTEXT hides the label in the second kind but leaves it set on the button.
 */
#include "widgets/PictureButton.h"

#include "widgets/CommandImages.h"

namespace orbly::widgets {

wxButton* MakePictureButton(wxWindow* parent, int id, const wxString& label, int picture) {
    auto* button = new wxButton(parent, id, label);
    button->SetBitmap(widgets::PictureBitmap(picture, wxSize(16, 16)));
    return button;
}

wxButton* MakePictureOnlyButton(wxWindow* parent, int id, const wxString& label, int picture) {
    auto* button = new wxButton(parent, id, label, wxDefaultPosition, wxDefaultSize, wxBU_NOTEXT);
    button->SetBitmap(widgets::PictureBitmap(picture, wxSize(16, 16)));
    return button;
}

}  // namespace orbly::widgets
