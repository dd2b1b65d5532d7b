#include "exchange/TextLines.h"

namespace orbly::exchange {

bool CTextLineReader::ReadLine(std::string& line) {
    if (m_pos >= m_bytes.size()) {
        return false;
    }
    auto end = m_bytes.find('\n', m_pos);
    if (end == std::string::npos) {
        end = m_bytes.size();
    }
    std::size_t stop = end;
    if (stop > m_pos && m_bytes[stop - 1] == '\r') {
        --stop;
    }
    line.assign(m_bytes, m_pos, stop - m_pos);
    m_pos = end + 1;
    return true;
}

std::string_view WithoutUtf8Bom(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") {
        text.remove_prefix(3);
    }
    return text;
}

}  // namespace orbly::exchange
