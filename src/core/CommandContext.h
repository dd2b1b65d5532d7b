// What a command works on, handed to it by the window that runs it: the book and its settings,
// where to ask and tell the user, the directory's selection, what the contact form shows, and
// the value a context menu chose. Commands read nothing else of the windows, so a test builds
// this and runs them without a screen.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/CommandArgs.h"
#include "core/ContactForm.h"
#include "core/FieldType.h"

namespace orbly {

class COBDoc;
class CSettings;
class IDocumentUi;

struct CommandContext {
    CommandContext(COBDoc& book, CSettings& options, IDocumentUi& user)
        : doc(book), settings(options), ui(user) {}

    COBDoc& doc;
    CSettings& settings;
    IDocumentUi& ui;
    // The directory item's datum; nothing when no item is selected.
    std::optional<std::uint32_t> selection;
    // The form's texts, as stored bytes.
    FormFields fields;
    // The form shows a group's member list, and these members are selected in it (list order).
    bool groupMode = false;
    std::vector<std::uint32_t> selectedMembers;
    // In group mode: every member the list shows, and those ticked in it (list order).
    std::size_t memberCount = 0;
    std::vector<std::uint32_t> checkedMembers;
    // The value a context menu chose, when the command came from one.
    std::optional<ChosenValue> value;

    std::uint32_t Selected() const { return selection.value_or(0); }
};

}  // namespace orbly
