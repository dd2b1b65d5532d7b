/*
 * Writes a program link as a .desktop file. Create settles the file name, records the properties,
 * builds the whole entry in memory and only then touches the disk. The Exec line passes through
 * two layers: quoting for the command line first, then the escaping that every string value gets.
 * The display name and categories come from members, so they have to be set before Create runs.
 */
#include "platform/Shortcut.h"

#include <cctype>

#include "platform/File.h"
#include "platform/Paths.h"

namespace orbly::platform {
namespace {

// Escapes a value of type string in a desktop entry.
std::string EscapeValue(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string BaseName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // A dot in first place starts a hidden name and is no extension: ".orbly" stays whole, while
    // "Orbly.desktop" gives "Orbly".
    const auto dot = name.find_last_of('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

}  // namespace

// "Orbly.LNK" becomes "Orbly.desktop", "Orbly.desktop" stays as it is and "Orbly" gets the ending
// added. Only the ".lnk" test ignores case.
std::string CShortcut::DesktopFileName(const std::string& linkPath) {
    const std::string ending = ".lnk";
    if (linkPath.size() >= ending.size()) {
        std::string tail = linkPath.substr(linkPath.size() - ending.size());
        for (char& c : tail) {
            // The cast to unsigned char is needed because tolower() is undefined for negative
            // values, which bytes above 127 can be.
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        if (tail == ending) {
            return linkPath.substr(0, linkPath.size() - ending.size()) + ".desktop";
        }
    }
    if (linkPath.size() >= 8 && linkPath.substr(linkPath.size() - 8) == ".desktop") {
        return linkPath;
    }
    return linkPath + ".desktop";
}

std::string CShortcut::QuoteExecArgument(const std::string& argument) {
    const std::string reserved = " \t\n\"'\\><~|&;$*?#()`";
    std::string out;
    // An empty argument is quoted as well, since without the quotes it would vanish from the line.
    const bool quote = argument.empty() || argument.find_first_of(reserved) != std::string::npos;
    for (const char c : argument) {
        // These four characters keep a special meaning inside the quotes. As an example, a$b 50%
        // has a space, so it is quoted and comes out as "a\$b 50%%".
        if (quote && (c == '"' || c == '`' || c == '$' || c == '\\')) {
            out += '\\';
        }
        // A single '%' would start a field code such as %f, so it is doubled with or without
        // quotes.
        out += c == '%' ? std::string("%%") : std::string(1, c);
    }
    return quote ? '"' + out + '"' : out;
}

bool CShortcut::Create(const std::string& linkPath, const std::string& target,
                       const std::string& workingDirectory, const std::string& description,
                       const std::string& arguments, const std::string& iconFile, int iconIndex,
                       int hotkey, int showCommand) {
    m_strLinkFile = DesktopFileName(linkPath);
    m_strTarget = target;
    m_strWorkingDirectory = workingDirectory;
    m_strDescription = description;
    m_strArguments = arguments;
    m_strIconFile = iconFile;
    m_nIconIndex = iconIndex;
    m_nHotkey = hotkey;
    m_nShowCommand = showCommand;

    std::string exec = QuoteExecArgument(target);
    if (!arguments.empty()) {
        // The arguments are one text, as the link held them; only '%' needs care here.
        std::string args;
        for (const char c : arguments) {
            args += c == '%' ? std::string("%%") : std::string(1, c);
        }
        exec += ' ' + args;
    }
    std::string entry = "[Desktop Entry]\nType=Application\nVersion=1.0\n";
    entry +=
        "Name=" + EscapeValue(m_displayName.empty() ? BaseName(m_strLinkFile) : m_displayName) +
        '\n';
    if (!description.empty()) {
        entry += "Comment=" + EscapeValue(description) + '\n';
    }
    // EscapeValue comes second because a reader undoes the layers in reverse. A quoted \$ is
    // therefore written to the file as \\$.
    entry += "Exec=" + EscapeValue(exec) + '\n';
    if (!workingDirectory.empty()) {
        entry += "Path=" + EscapeValue(workingDirectory) + '\n';
    }
    if (!iconFile.empty()) {
        entry += "Icon=" + EscapeValue(iconFile) + '\n';
    }
    entry += "Terminal=false\n";
    if (!m_categories.empty()) {
        entry += "Categories=" + EscapeValue(m_categories) + '\n';
    }

    try {
        const auto slash = m_strLinkFile.find_last_of('/');
        // A bare file name has no folder to create, and a slash at position 0 means the root,
        // which exists.
        if (slash != std::string::npos && slash > 0) {
            MakeDirectories(m_strLinkFile.substr(0, slash));
        }
        AtomicFileWriter writer(m_strLinkFile);
        writer.Write(entry.data(), entry.size());
        writer.Commit();
    } catch (const FileError&) {
        // A FileError from making the folder, writing or committing ends here; the properties
        // recorded above stay set.
        return false;
    }
    return true;
}

}  // namespace orbly::platform
