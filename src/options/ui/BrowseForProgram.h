// "Browse for Program": an open dialog that picks an existing program file.
#pragma once

#include <wx/filedlg.h>

#include <optional>
#include <string>

#include "options/OptionPages.h"

namespace orbly::options {

class CSpecialFileDialog : public wxFileDialog {
public:
    // Starts in the folder of the typed path; the filter keeps its label and lists every file
    // (programs here carry no ".exe").
    CSpecialFileDialog(wxWindow* parent, const ProgramBrowse& browse, const std::string& typedPath);
};

// The program the user picked; nothing after Cancel.
std::optional<std::string> BrowseForProgram(wxWindow* parent, const ProgramBrowse& browse,
                                            const std::string& typedPath);

}  // namespace orbly::options
