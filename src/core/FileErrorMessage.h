// The standard message for a failed file operation, naming the file.
#pragma once

#include <string>

#include "platform/File.h"

namespace orbly {

std::string FileErrorMessage(const platform::FileError& error);

}  // namespace orbly
