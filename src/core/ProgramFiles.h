// The program's own folder and the files in it.
#pragma once

#include <string>
#include <vector>

#include "core/DocumentUi.h"

namespace orbly {

// The program directory with a trailing '/'.
std::string GetAppDirectory();
// The program directory + name; a leading '/' or '\' of name is dropped.
std::string GetFullPath(const std::string& name);
// The folder the letter writer saves letters in ("Letters" in the program directory), created
// when missing.
std::string GetUserPathForDocs();

// The names of the files in `directory` matching `pattern` ("*.rtf"), in the order the system
// lists them, without their extension when `stripExtension`. A search that cannot start is
// reported with Retry and Cancel, except a missing folder when `quiet`. False on Cancel.
bool DirLongNames(IDocumentUi& ui, std::vector<std::string>& names, const std::string& directory,
                  const std::string& pattern, bool stripExtension, bool quiet);

}  // namespace orbly
