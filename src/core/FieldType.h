// The five kinds of value a contact keeps lists of (eFieldType of the multi-value commands).
#pragma once

#include <array>
#include <optional>

namespace orbly {

enum class FieldType { Voice = 1, Fax = 2, Email = 3, Url = 4, Address = 5 };

inline constexpr std::array<FieldType, 5> kFieldTypes = {
    FieldType::Voice, FieldType::Fax, FieldType::Email, FieldType::Url, FieldType::Address};

// The field type numbered 1-5, or nothing.
constexpr std::optional<FieldType> FieldTypeFor(int number) {
    if (number >= 1 && number <= 5) {
        return static_cast<FieldType>(number);
    }
    return std::nullopt;
}

}  // namespace orbly
