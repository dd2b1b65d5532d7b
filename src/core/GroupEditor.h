// The group editor as the document sees it: a dialog that works on the book's contact and group
// tables and reports whether it changed anything. The window that opens it hands it over.
#pragma once

#include <cstdint>
#include <optional>

namespace orbly {

class COBDoc;

class IGroupEditor {
public:
    virtual ~IGroupEditor() = default;
    // Runs the editor with `selectGroup` chosen first; with `newGroupMember` it starts by creating
    // a group with that contact as its first member.
    virtual bool Run(COBDoc& doc, std::uint32_t selectGroup,
                     std::optional<std::uint32_t> newGroupMember) = 0;
};

}  // namespace orbly
