/*
 * Asks for a path, completes its extension and, for a save, can confirm replacing a file.
 * ToolkitFilter stands apart and rewrites filter texts.
 */
#include "core/FileChoice.h"

#include "core/StringTable.h"
#include "platform/File.h"

namespace orbly {

std::string WithDefaultExtension(const std::string& path, std::string_view extension) {
    const auto slash = path.find_last_of('/');
    // Dots count only after the last slash: with "csv", "/a.b/book" becomes "/a.b/book.csv". A
    // path ending in a slash has no file name and stays unchanged.
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    if (extension.empty() || path.find('.', nameStart) != std::string::npos ||
        nameStart == path.size()) {
        return path;
    }
    return path + "." + std::string(extension);
}

std::string ToolkitFilter(std::string_view filter) {
    while (!filter.empty() && filter.back() == '|') {
        filter.remove_suffix(1);
    }
    std::string out;
    std::size_t start = 0;
    // Patterns are the even-numbered parts (counting from 1); descriptions stay as written.
    for (int part = 1; start <= filter.size(); ++part) {
        const auto bar = filter.find('|', start);
        std::string_view piece =
            filter.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start);
        if (part > 1) {
            out += '|';
        }
        // "Text|*.*||" comes out as "Text|*"; a description that reads "*.*" is kept because its
        // part number is odd.
        out += (part % 2 == 0 && piece == "*.*") ? std::string_view("*") : piece;
        if (bar == std::string_view::npos) {
            break;
        }
        start = bar + 1;
    }
    return out;
}

std::optional<std::string> ChooseFile(IDocumentUi& ui, const FileChoice& choice) {
    const auto answer = ui.AskFilePath(choice.question);
    if (!answer || answer->empty()) {
        return std::nullopt;
    }
    std::string path = WithDefaultExtension(*answer, choice.defaultExtension);
    // Tests the completed path, so the question is about the file that would really be replaced.
    if (choice.question.save && choice.askBeforeReplacing && platform::FileExists(path) &&
        ui.MessageBox(FormatString(StringId::FileReplaceQuestion, {path}), MsgIcon::Warning,
                      MsgButtons::YesNo) != MsgResult::Yes) {
        return std::nullopt;
    }
    return path;
}

}  // namespace orbly
