// The program's texts for system errors, and the dialog that reports them.
#pragma once

#include <optional>
#include <string>

#include "core/DocumentUi.h"
#include "core/StringTable.h"

namespace orbly {

// Windows error codes the program names (2 file not found, 3 path not found, 5 access denied, ...)
// for an errno value of this system.
int WindowsErrorCode(int err);

// The text for a Windows error code; "General failure..." for codes without one.
StringId SystemErrorText(int code);

// Shows `prefix` and the code's text with Retry and Cancel (warning icon); the button pressed.
MsgResult DisplayErrorMessage(IDocumentUi& ui, int code, const std::string& prefix);

}  // namespace orbly
