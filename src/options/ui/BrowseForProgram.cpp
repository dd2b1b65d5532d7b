/*
 * Shows the file dialog for picking a program and filters its answer. The dialog takes its start
 * folder from the path already typed and its filter label and file name from the ProgramBrowse.
 * The result passes the same IsProgramFile test that the option pages apply on leaving.
 */
#include "options/ui/BrowseForProgram.h"

#include "widgets/ChosenFile.h"
#include "widgets/GtkIntegration.h"
#include "widgets/WxText.h"

namespace orbly::options {

CSpecialFileDialog::CSpecialFileDialog(wxWindow* parent, const ProgramBrowse& browse,
                                       const std::string& typedPath)
    : wxFileDialog(parent, "Browse for Program", widgets::Utf8(BrowseFolderOf(typedPath)),
                   widgets::Utf8(browse.proposedName), widgets::Utf8(browse.label) + "|*",
                   wxFD_OPEN | wxFD_FILE_MUST_EXIST) {
    widgets::ListOnlyPrograms(*this, widgets::Utf8(browse.label));
}

std::optional<std::string> BrowseForProgram(wxWindow* parent, const ProgramBrowse& browse,
                                            const std::string& typedPath) {
    CSpecialFileDialog dialog(parent, browse, typedPath);
    if (dialog.ShowModal() != wxID_OK) {
        return std::nullopt;
    }
    const std::string chosen = widgets::ChosenPath(dialog).utf8_string();
    // A choice that is no regular file is dropped without a message, so the caller sees the same
    // empty result as after Cancel and keeps its old path.
    if (!IsProgramFile(chosen)) {
        return std::nullopt;
    }
    return chosen;
}

}  // namespace orbly::options
