#include "exchange/CsvRows.h"

#include <array>

namespace orbly::exchange {
namespace {

// The length of the line break at `at` (0 when there is none): LF, CR LF, CR alone, CR CR LF.
std::size_t LineBreakAt(std::string_view text, std::size_t at) {
    if (at >= text.size()) {
        return 0;
    }
    if (text[at] == '\n') {
        return 1;
    }
    if (text[at] != '\r') {
        return 0;
    }
    if (text.substr(at, 3) == "\r\r\n") {
        return 3;
    }
    return text.substr(at, 2) == "\r\n" ? 2 : 1;
}

}  // namespace

std::vector<CsvRow> ParseCsvRows(std::string_view text, char separator) {
    std::vector<CsvRow> rows;
    std::size_t pos = 0;
    while (pos < text.size()) {
        CsvRow row;
        for (;;) {
            std::string field;
            const bool quoted = pos < text.size() && text[pos] == '"';
            if (quoted) {
                ++pos;
                for (;;) {
                    const std::size_t quote = text.find('"', pos);
                    const std::size_t end = quote == std::string_view::npos ? text.size() : quote;
                    // Line breaks inside are kept, each as CR LF.
                    for (std::size_t i = pos; i < end;) {
                        if (const std::size_t br = LineBreakAt(text, i)) {
                            field += "\r\n";
                            i += br;
                        } else {
                            field += text[i++];
                        }
                    }
                    pos = end;
                    if (quote == std::string_view::npos) {
                        break;  // never closed: runs to the end of the text
                    }
                    ++pos;
                    if (pos < text.size() && text[pos] == '"') {
                        field += '"';
                        ++pos;
                        continue;
                    }
                    break;
                }
            }
            // Unquoted text, or what follows a closing quote, up to the separator or line end.
            while (pos < text.size() && text[pos] != separator && LineBreakAt(text, pos) == 0) {
                field += text[pos++];
            }
            if (!quoted) {
                // Blanks around an unquoted value are layout (", Notes"), not part of it.
                const auto first = field.find_first_not_of(' ');
                field = first == std::string::npos
                            ? std::string()
                            : field.substr(first, field.find_last_not_of(' ') - first + 1);
            }
            row.push_back(std::move(field));
            if (pos < text.size() && text[pos] == separator) {
                ++pos;
                continue;
            }
            pos += LineBreakAt(text, pos);
            break;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

char DetectSeparator(std::string_view text) {
    std::array<std::size_t, 3> counts{};
    constexpr std::array<char, 3> kSeparators{',', ';', '\t'};
    bool inside = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            inside = !inside;
        } else if (!inside && LineBreakAt(text, i) != 0) {
            break;
        } else if (!inside) {
            for (std::size_t s = 0; s < kSeparators.size(); ++s) {
                counts[s] += c == kSeparators[s];
            }
        }
    }
    std::size_t best = 0;
    for (std::size_t s = 1; s < kSeparators.size(); ++s) {
        if (counts[s] > counts[best]) {
            best = s;
        }
    }
    return kSeparators[best];
}

}  // namespace orbly::exchange
