// What the main window keeps in the per-user store, section "AppSettings": its placement, show
// state, pane sizes, initial position and the first-run marker. Defaults apply when a value is
// absent.
#pragma once

#include <optional>
#include <string>

#include "platform/Profile.h"

namespace orbly {

struct WindowPlacement {
    unsigned int flags = 0;  // 2 when the window is to be restored maximised
    unsigned int showCommand = 0;
    int minX = 0, minY = 0;                        // position when minimised
    int maxX = 0, maxY = 0;                        // position when maximised
    int left = 0, top = 0, right = 0, bottom = 0;  // normal rectangle

    bool operator==(const WindowPlacement&) const = default;
};

// The placement of a window: maximised or minimised, and its normal rectangle.
WindowPlacement PlacementOf(bool maximized, bool minimized, int left, int top, int right,
                            int bottom);
// Whether a window placed so is to come back maximised.
bool RestoresMaximized(const WindowPlacement& placement);

// "%u,%u,%d,%d,%d,%d,%d,%d,%d,%d": flags, show command, minimised x y, maximised x y, normal
// left top right bottom.
std::string FormatWindowPos(const WindowPlacement& placement);
// Nothing unless the text holds exactly ten numbers of those kinds.
std::optional<WindowPlacement> ParseWindowPos(const std::string& text);

class CWindowSettings {
public:
    static constexpr const char* kSection = "AppSettings";
    static constexpr int kShowNormal = 5;
    static constexpr int kHidden = 0;

    explicit CWindowSettings(platform::CProfile& profile) : m_profile(profile) {}

    std::optional<WindowPlacement> ReadWindowPlacement() const;
    void WriteWindowPlacement(const WindowPlacement& placement);

    int WinState() const { return Int("WinState", kShowNormal); }
    void SetWinState(int state) { m_profile.WriteProfileInt(kSection, "WinState", state); }

    int Column0() const { return Int("Column0", 200); }  // width of the directory pane
    int Column1() const { return Int("Column1", 150); }  // width of the contact form pane
    int Row0() const { return Int("Row0", 500); }        // height of the pane row
    void SetPanes(int column0, int column1, int row0);

    // Initial position and size; nothing lets the window system choose.
    std::optional<int> X() const { return Optional("X"); }
    std::optional<int> Y() const { return Optional("Y"); }
    std::optional<int> CX() const { return Optional("CX"); }
    std::optional<int> CY() const { return Optional("CY"); }

    // 1 until the first-run steps have been done.
    int FirstExec() const { return Int("FirstExec", 1); }
    void SetFirstExec(int value) { m_profile.WriteProfileInt(kSection, "FirstExec", value); }

private:
    int Int(const char* name, int def) const {
        return m_profile.GetProfileInt(kSection, name, def);
    }
    std::optional<int> Optional(const char* name) const;

    platform::CProfile& m_profile;
};

}  // namespace orbly
