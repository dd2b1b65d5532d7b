// Program links, the desktop's equivalent of shell links: a .desktop file with the link's base
// name ("Orbly.lnk" is written as "Orbly.desktop").
#pragma once

#include <string>

namespace orbly::platform {

class CShortcut {
public:
    // Records the link's properties and writes the file at once; true when it was written.
    // The hotkey and show command have no equivalent in a desktop entry and are only recorded.
    bool Create(const std::string& linkPath, const std::string& target,
                const std::string& workingDirectory, const std::string& description,
                const std::string& arguments, const std::string& iconFile, int iconIndex,
                int hotkey, int showCommand);

    // The name menus and session managers show for the link (Name=); without one, the link's
    // base name. Set before Create.
    void SetDisplayName(std::string name) { m_displayName = std::move(name); }

    // The menu categories of the entry ("Office;ContactManagement;"); none without. Set before
    // Create.
    void SetCategories(std::string categories) { m_categories = std::move(categories); }

    // The file written by the last Create.
    const std::string& LinkFile() const { return m_strLinkFile; }

    // The desktop file name for a link path: a ".lnk" ending becomes ".desktop".
    static std::string DesktopFileName(const std::string& linkPath);
    // One argument of an Exec line, quoted when it needs to be (desktop entry rules).
    static std::string QuoteExecArgument(const std::string& argument);

private:
    std::string m_displayName;
    std::string m_categories;
    std::string m_strLinkFile;
    std::string m_strTarget;
    std::string m_strWorkingDirectory;
    std::string m_strDescription;
    std::string m_strArguments;
    std::string m_strIconFile;
    int m_nIconIndex = 0;
    int m_nHotkey = 0;
    int m_nShowCommand = 0;
};

}  // namespace orbly::platform
