// Choosing a file to read or write: the filter texts of the file dialogs, the default extension
// a typed name gets, and the question before a file is replaced.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/DocumentUi.h"

namespace orbly {

// The path with ".extension" added when its file name has no extension.
std::string WithDefaultExtension(const std::string& path, std::string_view extension);

// A filter as the file dialogs here take it: without the closing "||", and "*.*" as "*" (on
// Linux "*.*" would leave out the files whose names have no dot).
std::string ToolkitFilter(std::string_view filter);

struct FileChoice {
    FileQuestion question;
    std::string defaultExtension;  // without the dot; "" for none
    bool askBeforeReplacing = false;
};

// Asks for a file; the default extension is added to a name typed without one, and when the
// file exists and the choice says so, the user is asked before it is replaced (No: nothing).
std::optional<std::string> ChooseFile(IDocumentUi& ui, const FileChoice& choice);

}  // namespace orbly
