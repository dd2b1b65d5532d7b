// A menu described as data (the directory's context menus) made into a wx menu. Command ids
// pass through the program-to-wx id mapping.
#pragma once

#include <wx/menu.h>

#include <memory>

#include "core/DirectoryMenus.h"

namespace orbly::views {

std::unique_ptr<wxMenu> BuildWxMenu(const MenuModel& model);

}  // namespace orbly::views
