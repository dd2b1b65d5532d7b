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
// The folder the letter writer saves letters in ("Letters" in the folder of the user's files),
// created when missing.
std::string GetUserPathForDocs();
// The folders of the letter templates: the shipped ones, then the user's own when they are
// another folder.
std::vector<std::string> LetterTemplateFolders();

// Where Save As starts: the book's own folder, or the user's documents folder for an untitled
// book and for one in the program folder (the sample book), which is no place for the user's.
std::string SaveAsFolder(const std::string& bookPath);

// The names of the files in `directory` matching `pattern` ("*.rtf"), in the order the system
// lists them, without their extension when `stripExtension`. A search that cannot start is
// reported with Retry and Cancel, except a missing folder when `quiet`. False on Cancel.
bool DirLongNames(IDocumentUi& ui, std::vector<std::string>& names, const std::string& directory,
                  const std::string& pattern, bool stripExtension, bool quiet);

}  // namespace orbly
