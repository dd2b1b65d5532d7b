// Which programs the desktop has for a kind of document, read through the registry stand-in,
// and the versions of program files.
#pragma once

#include <string>

#include "platform/Registry.h"

namespace orbly {

// Reads a value (at most 999 characters) of root\subkey; "" names the key's default value. On
// failure `value` keeps what it held.
bool GetAlienRegValue(platform::RegRoot root, const std::string& subkey, const std::string& name,
                      std::string& value);

// `text` is an extension or class (".htm"); it becomes the command line that opens such a file,
// with a trailing quoted "%1" cut. False, with `text` unchanged, when none is registered.
bool GetAssociatedProgramName(std::string& text);

// The program of that command line: the quoted program path when the command starts with a
// quote, else the whole command without its trailing quoted "%1".
bool GetProgramPathFromRegistry(std::string& result, const std::string& fileClass);

// The product version text of a program file, "" when it has none.
std::string GetClientVersion(const std::string& path);

}  // namespace orbly
