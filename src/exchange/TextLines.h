// Reading a file as text, line by line, as the importers do: a line ends at a line feed, at a
// carriage return alone, or at carriage returns followed by a line feed.
#pragma once

#include <string>
#include <string_view>

namespace orbly::exchange {

class CTextLineReader {
public:
    // Reads lines out of text the caller keeps alive for the reader's lifetime.
    explicit CTextLineReader(std::string_view bytes) : m_bytes(bytes) {}
    // The next line without its line break; false at the end of the text.
    bool ReadLine(std::string& line);
    bool AtEnd() const { return m_pos >= m_bytes.size(); }

private:
    std::string_view m_bytes;
    std::size_t m_pos = 0;
};

// Removes a UTF-8 byte-order mark from the start of a text.
std::string_view WithoutUtf8Bom(std::string_view text);

}  // namespace orbly::exchange
