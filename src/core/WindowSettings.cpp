/*
 * Converts a window placement to one line of comma-separated numbers and back, and keeps it with
 * the pane sizes in the profile. Reading is all or nothing: one bad number rejects the whole
 * placement. PlacementOf and RestoresMaximized share the meaning of the flag that brings a window
 * back maximised.
 */
#include "core/WindowSettings.h"

#include <charconv>
#include <vector>

namespace orbly {
namespace {

// True only when the whole text is one number that fits T: "12x", " 12" and an empty text fail, as
// does "-1" for an unsigned T. `value` may be changed even on failure ("12x" leaves 12), so use it
// only after true.
template <class T>
bool ParseNumber(std::string_view text, T& value) {
    const auto* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && !text.empty();
}

}  // namespace

std::string FormatWindowPos(const WindowPlacement& p) {
    std::string text = std::to_string(p.flags) + ',' + std::to_string(p.showCommand);
    // This order must match `numbers` in ParseWindowPos, or stored placements would come back with
    // their values swapped.
    for (const int value : {p.minX, p.minY, p.maxX, p.maxY, p.left, p.top, p.right, p.bottom}) {
        text += ',' + std::to_string(value);
    }
    return text;
}

std::optional<WindowPlacement> ParseWindowPos(const std::string& text) {
    std::vector<std::string_view> parts;
    std::string_view rest = text;
    // Empty parts are kept, so "1,,2" counts as three and a trailing comma adds one; ParseNumber
    // then rejects the empty ones.
    for (;;) {
        const auto comma = rest.find(',');
        parts.push_back(rest.substr(0, comma));
        if (comma == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(comma + 1);
    }
    if (parts.size() != 10) {
        return std::nullopt;
    }
    WindowPlacement p;
    int* const numbers[] = {&p.minX, &p.minY, &p.maxX,  &p.maxY,
                            &p.left, &p.top,  &p.right, &p.bottom};
    if (!ParseNumber(parts[0], p.flags) || !ParseNumber(parts[1], p.showCommand)) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < 8; ++i) {
        if (!ParseNumber(parts[i + 2], *numbers[i])) {
            return std::nullopt;
        }
    }
    return p;
}

std::optional<WindowPlacement> CWindowSettings::ReadWindowPlacement() const {
    return ParseWindowPos(m_profile.GetProfileString(kSection, "WindowPos", ""));
}

void CWindowSettings::WriteWindowPlacement(const WindowPlacement& placement) {
    m_profile.WriteProfileString(kSection, "WindowPos", FormatWindowPos(placement));
}

void CWindowSettings::SetPanes(int column0, int column1, int row0) {
    m_profile.WriteProfileInt(kSection, "Column0", column0);
    m_profile.WriteProfileInt(kSection, "Column1", column1);
    m_profile.WriteProfileInt(kSection, "Row0", row0);
}

// Uses Read rather than a default, so an absent value stays distinct from a stored 0. Text that is
// not a whole int also gives nothing.
std::optional<int> CWindowSettings::Optional(const char* name) const {
    const auto stored = m_profile.Read(kSection, name);
    int value = 0;
    if (!stored || !ParseNumber(std::string_view(*stored), value)) {
        return std::nullopt;
    }
    return value;
}

WindowPlacement PlacementOf(bool maximized, bool minimized, int left, int top, int right,
                            int bottom) {
    constexpr unsigned kShowNormal = 1, kShowMinimized = 2, kShowMaximized = 3;
    constexpr unsigned kRestoreToMaximized = 2;
    WindowPlacement placement;
    // The flag is set even when the window is minimised, because showCommand then says minimised
    // and could not tell that it was maximised before.
    placement.flags = maximized ? kRestoreToMaximized : 0;
    placement.showCommand = minimized ? kShowMinimized : maximized ? kShowMaximized : kShowNormal;
    placement.minX = placement.minY = -1;
    placement.maxX = placement.maxY = -1;
    placement.left = left;
    placement.top = top;
    placement.right = right;
    placement.bottom = bottom;
    return placement;
}

bool RestoresMaximized(const WindowPlacement& placement) {
    return (placement.flags & 2u) != 0 || placement.showCommand == 3;
}

}  // namespace orbly
