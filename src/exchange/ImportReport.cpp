/*
 * Joins the left-out counts into one line in the map's key order, with commas only between items
 * and the singular for exactly one value.
 */
#include "exchange/ImportReport.h"

namespace orbly::exchange {

std::string LeftOutPropertiesText(const std::map<std::string, int>& leftOut) {
    std::string text;
    for (const auto& [property, count] : leftOut) {
        text += (text.empty() ? "" : ", ") + property + " (" + std::to_string(count) +
                (count == 1 ? " value)" : " values)");
    }
    return text;
}

}  // namespace orbly::exchange
