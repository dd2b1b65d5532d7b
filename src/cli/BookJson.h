// The open address book as JSON: contacts and groups in walk order, texts in UTF-8.
#pragma once

#include <nlohmann/json.hpp>

#include "core/OBDoc.h"

namespace orbly::cli {

nlohmann::ordered_json BookToJson(const COBDoc& doc);

}  // namespace orbly::cli
