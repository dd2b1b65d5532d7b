// What a command is given beside its number: the value a context menu chose, if any.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/FieldType.h"

namespace orbly {

// A value chosen by index in a context menu: value `index` of the contact's `type` list.
struct ChosenValue {
    std::uint32_t contact = 0;
    FieldType type = FieldType::Voice;
    std::size_t index = 0;
};

struct CommandArgs {
    std::optional<ChosenValue> value;
};

}  // namespace orbly
