// A dialog push button showing a picture beside its text.
#pragma once

#include <wx/button.h>

namespace orbly::views {

// Picture numbers of the dialogs' buttons.
inline constexpr int kPictureOk = 1213;
inline constexpr int kPictureCancel = 1214;

wxButton* MakePictureButton(wxWindow* parent, int id, const wxString& label, int picture);

}  // namespace orbly::views
