// How the desktop knows Orbly: the name, the theme icon and the menu categories every entry
// made for it shows (the program's own links, the setup program's, the installed entry).
#pragma once

namespace orbly::platform {

inline constexpr const char* kProgramName = "Orbly";
inline constexpr const char* kProgramIcon = "org.orbly.Orbly";
// The icon as a file, for entries made beside the program before its theme icon is installed.
inline constexpr const char* kProgramIconFile = "org.orbly.Orbly.svg";
inline constexpr const char* kProgramCategories = "Office;ContactManagement;";

}  // namespace orbly::platform
