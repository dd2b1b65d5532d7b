#include "options/ui/BrowseForProgram.h"

#include "ui/ChosenFile.h"
#include "ui/WxText.h"

namespace orbly::options {

CSpecialFileDialog::CSpecialFileDialog(wxWindow* parent, const ProgramBrowse& browse,
                                       const std::string& typedPath)
    : wxFileDialog(parent, "Browse for Program", ui::Utf8(BrowseFolderOf(typedPath)),
                   ui::Utf8(browse.proposedName), ui::Utf8(browse.label) + "|*",
                   wxFD_OPEN | wxFD_FILE_MUST_EXIST) {}

std::optional<std::string> BrowseForProgram(wxWindow* parent, const ProgramBrowse& browse,
                                            const std::string& typedPath) {
    CSpecialFileDialog dialog(parent, browse, typedPath);
    if (dialog.ShowModal() != wxID_OK) {
        return std::nullopt;
    }
    const std::string chosen = ui::ChosenPath(dialog).utf8_string();
    if (!IsProgramFile(chosen)) {
        return std::nullopt;
    }
    return chosen;
}

}  // namespace orbly::options
