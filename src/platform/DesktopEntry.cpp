/*
 * Turns a .desktop file into what is needed to start its program. ReadDesktopEntry collects the
 * fields, ExecArguments splits the Exec value into words and expands the field codes in each, and
 * ExecCommandLine writes that same vector out as one line of text. The order matters: string
 * escapes are resolved while the file is read, quoting afterwards, and field codes last, so a
 * target or name with blanks in it is never split into several arguments.
 */
#include "platform/DesktopEntry.h"

#include <fstream>

namespace orbly::platform {
namespace {

// Once a first non-blank is found a last one exists too, so the length cannot underflow: "  ab "
// gives first 2, last 3 and length 2.
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return "";
    }
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The escapes of a string value: \s \n \t \r \\.
std::string UnescapeValue(const std::string& value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (value[i] != '\\' || i + 1 == value.size()) {
            out += value[i];
            continue;
        }
        switch (const char c = value[++i]) {
            case 's':
                out += ' ';
                break;
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case 'r':
                out += '\r';
                break;
            case '\\':
                out += '\\';
                break;
            default:  // not a string escape: left for the Exec line's own quoting
                out += '\\';
                out += c;
                break;
        }
    }
    return out;
}

// One argument of the Exec line with its quotes removed. ExpandWord needs to know whether any part
// was quoted, because only an unquoted code may turn into several arguments or none.
struct Word {
    std::string text;
    bool quoted = false;
};

// Splits the Exec line: blanks separate arguments; inside double quotes a backslash escapes
// " ` $ and \. Outside quotes a backslash escapes the next character.
std::optional<std::vector<Word>> SplitExec(const std::string& exec) {
    std::vector<Word> words;
    Word current;
    // Kept apart from the text being empty, so that "" still yields an empty argument. Quoted and
    // plain parts that touch form one word: a"b c"d becomes ab cd.
    bool inWord = false;
    bool inQuotes = false;
    for (std::size_t i = 0; i < exec.size(); ++i) {
        const char c = exec[i];
        if (inQuotes) {
            if (c == '"') {
                inQuotes = false;
            } else if (c == '\\' && i + 1 < exec.size()) {
                current.text += exec[++i];
            } else {
                current.text += c;
            }
        } else if (c == '"') {
            inQuotes = true;
            inWord = true;
            current.quoted = true;
        } else if (c == ' ' || c == '\t' || c == '\n') {
            if (inWord) {
                words.push_back(std::move(current));
                current = {};
                inWord = false;
            }
        } else if (c == '\\' && i + 1 < exec.size()) {
            current.text += exec[++i];
            inWord = true;
        } else {
            current.text += c;
            inWord = true;
        }
    }
    if (inQuotes) {
        return std::nullopt;
    }
    if (inWord) {
        words.push_back(std::move(current));
    }
    return words;
}

// Stands in for the document while ExecCommandLine expands the entry, so its place can be found
// again afterwards; the control characters keep it apart from ordinary argument text.
constexpr char kTargetMark[] = "\x01target\x01";

// Expands the field codes of one argument; a code that stands alone may become several
// arguments (%i) or none (an empty target, an icon-less %i).
void ExpandWord(const Word& word, const DesktopEntry& entry, const std::string& target,
                bool& placedTarget, std::vector<std::string>& out) {
    // A whole-word code is handled here because it can add two arguments or none; the loop below
    // builds exactly one string and could do neither.
    if (!word.quoted && word.text.size() == 2 && word.text[0] == '%') {
        switch (word.text[1]) {
            case 'f':
            case 'F':
            case 'u':
            case 'U':
                if (!placedTarget && !target.empty()) {
                    out.push_back(target);
                }
                // Set even for an empty target. The flag is shared by the words of the line, so a
                // second file code adds no second copy and ExecArguments does not append one.
                placedTarget = true;
                return;
            case 'i':
                if (!entry.icon.empty()) {
                    out.push_back("--icon");
                    out.push_back(entry.icon);
                }
                return;
            default:
                break;
        }
    }
    std::string text;
    bool dropped = false;
    for (std::size_t i = 0; i < word.text.size(); ++i) {
        if (word.text[i] != '%' || i + 1 == word.text.size()) {
            text += word.text[i];
            continue;
        }
        switch (const char code = word.text[++i]) {
            case '%':
                text += '%';
                break;
            case 'f':
            case 'F':
            case 'u':
            case 'U':
                if (!placedTarget) {
                    text += target;
                }
                placedTarget = true;
                break;
            case 'c':
                text += entry.name;
                break;
            case 'k':
                text += entry.file;
                break;
            default:  // %i inside a word, the obsolete %d %D %n %N %v %m, and unknown codes
                (void)code;
                dropped = true;
                break;
        }
    }
    // A word that held nothing but dropped codes, such as %d, disappears, while a word that was
    // empty from the start, written "", is still passed on as an empty argument.
    if (!text.empty() || !dropped) {
        out.push_back(std::move(text));
    }
}

// An empty argument must be written as "", or it would vanish between the blanks around it.
bool NeedsQuotes(const std::string& argument) {
    return argument.empty() || argument.find_first_of(" \t\"") != std::string::npos;
}

std::string Quoted(const std::string& argument) {
    std::string out = "\"";
    for (const char c : argument) {
        if (c == '"') {
            out += '\\';
        }
        out += c;
    }
    return out + "\"";
}

}  // namespace

std::optional<DesktopEntry> ReadDesktopEntry(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        return std::nullopt;
    }
    DesktopEntry entry;
    entry.file = path;
    bool inEntry = false;
    for (std::string line; std::getline(in, line);) {
        line = Trim(line);
        if (line.empty() || line[0] == '#') {
            continue;
        }
        if (line[0] == '[') {
            // Any other group header switches collecting off, so the Exec of an action group
            // further down cannot replace the main one.
            inEntry = line == "[Desktop Entry]";
            continue;
        }
        // Only the first = separates key and value, so a value may contain more of them: Exec=app
        // --mode=x gives app --mode=x.
        const auto equals = line.find('=');
        if (!inEntry || equals == std::string::npos) {
            continue;
        }
        const std::string key = Trim(line.substr(0, equals));
        // Trimmed before unescaping, so a blank written as \s at either end survives.
        const std::string value = UnescapeValue(Trim(line.substr(equals + 1)));
        // Keys must match exactly, so a translated Name[de] is passed over. When a key is
        // repeated, the last value wins.
        if (key == "Exec") {
            entry.exec = value;
        } else if (key == "Name") {
            entry.name = value;
        } else if (key == "Icon") {
            entry.icon = value;
        }
    }
    if (entry.exec.empty()) {
        return std::nullopt;
    }
    return entry;
}

std::optional<std::vector<std::string>> ExecArguments(const DesktopEntry& entry,
                                                      const std::string& target) {
    const auto words = SplitExec(entry.exec);
    if (!words || words->empty()) {
        return std::nullopt;
    }
    std::vector<std::string> argv;
    bool placedTarget = false;
    for (const Word& word : *words) {
        ExpandWord(word, entry, target, placedTarget, argv);
    }
    if (argv.empty() || argv[0].empty()) {
        return std::nullopt;
    }
    if (!placedTarget && !target.empty()) {
        argv.push_back(target);
    }
    return argv;
}

std::string ExecCommandLine(const DesktopEntry& entry) {
    // The mark is not empty, so it takes the place of a file code or is appended. With the Exec
    // value writer --open %f the result is "writer" --open "%1".
    const auto argv = ExecArguments(entry, kTargetMark);
    if (!argv) {
        return "";
    }
    std::string command;
    for (std::size_t i = 0; i < argv->size(); ++i) {
        const std::string& argument = (*argv)[i];
        if (!command.empty()) {
            command += ' ';
        }
        if (const auto mark = argument.find(kTargetMark); mark != std::string::npos) {
            std::string withTarget = argument;
            withTarget.replace(mark, std::string(kTargetMark).size(), "%1");
            command += Quoted(withTarget);
        } else if (i == 0 || NeedsQuotes(argument)) {
            command += Quoted(argument);
        } else {
            command += argument;
        }
    }
    return command;
}

}  // namespace orbly::platform
