// How the contact form's controls hold book texts and record identifiers.
#pragma once

#include <cstdint>
#include <string>

#include "widgets/WxText.h"

namespace orbly::widgets {

// Multi-line text as the book stores it: every line break CR LF, however it was typed.
inline std::string TypedLines(const wxString& typed) {
    wxString text = typed;
    text.Replace("\r\n", "\n");
    text.Replace("\n", "\r\n");
    return widgets::Typed(text);
}

// A postal address on one line, as the address chooser lists it.
inline wxString OneLine(const std::string& stored) {
    wxString text = widgets::Shown(stored);
    text.Replace("\r\n", ", ");
    text.Replace("\n", ", ");
    return text;
}

// A record identifier kept as a list entry's client data.
inline void* AsClientData(std::uint32_t id) {
    return reinterpret_cast<void*>(static_cast<std::uintptr_t>(id));
}

inline std::uint32_t FromClientData(void* data) {
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(data));
}

}  // namespace orbly::widgets
