// Texts between the program and the windows. Book texts are stored bytes: they reach a control
// through Shown and come back through Typed, both over the one text-encoding helper. The
// program's own texts are UTF-8.
#pragma once

#include <wx/string.h>

#include <string>
#include <string_view>

#include "core/StoredText.h"
#include "core/StringTable.h"
#include "platform/TextEncoding.h"

namespace orbly::widgets {

inline wxString Shown(std::string_view stored) {
    return wxString::FromUTF8(text::ToUtf8(stored));
}

inline wxString Shown(const std::string& stored) {
    return Shown(std::string_view(stored));
}

inline wxString Shown(const StoredText& stored) {
    return wxString::FromUTF8(stored.Utf8());
}

inline std::string Typed(const wxString& typed) {
    return text::FromUtf8(typed.utf8_string());
}

// A UTF-8 text of the program.
inline wxString Utf8(std::string_view text) {
    return wxString::FromUTF8(text.data(), text.size());
}

inline wxString Text(StringId id) {
    return Utf8(LoadString(id));
}

}  // namespace orbly::widgets
