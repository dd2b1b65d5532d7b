// A dialog push button showing a picture beside its text.
#pragma once

#include <wx/button.h>

namespace orbly::widgets {

// Picture numbers of the dialogs' buttons.
inline constexpr int kPictureOk = 1213;
inline constexpr int kPictureCancel = 1214;
inline constexpr int kPictureFind = 1226;
inline constexpr int kPictureAdd = 1219;
inline constexpr int kPictureDelete = 1218;
inline constexpr int kPictureMoveIn = 1234;
inline constexpr int kPictureMoveOut = 1235;
inline constexpr int kPictureMoveAllIn = 1210;
inline constexpr int kPictureMoveAllOut = 1211;

wxButton* MakePictureButton(wxWindow* parent, int id, const wxString& label, int picture);
// A button showing only its picture; the label stays its name for screen readers.
wxButton* MakePictureOnlyButton(wxWindow* parent, int id, const wxString& label, int picture);

}  // namespace orbly::widgets
