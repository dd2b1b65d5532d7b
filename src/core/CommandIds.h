// Command numbers of the program (33000 and up) and of the document framework (57600 and up).
// Menus, toolbars, accelerators, tests and the core all use these names.
#pragma once

namespace orbly::cmd {

// Framework commands.
inline constexpr int ID_FILE_NEW = 57600;
inline constexpr int ID_FILE_OPEN = 57601;
inline constexpr int ID_FILE_SAVE = 57603;
inline constexpr int ID_FILE_SAVE_AS = 57604;

// Program commands.
inline constexpr int ID_AUTOSAVE = 33009;  // "Automatically save changes"

}  // namespace orbly::cmd
