#include "exchange/TextLines.h"

namespace orbly::exchange {

bool CTextLineReader::ReadLine(std::string& line) {
    if (m_pos >= m_bytes.size()) {
        return false;
    }
    // A line ends at LF, at CR LF (also CR CR LF, as some converters write), or at a CR alone
    // (old Mac files).
    const auto end = m_bytes.find_first_of("\r\n", m_pos);
    if (end == std::string_view::npos) {
        line.assign(m_bytes.substr(m_pos));
        m_pos = m_bytes.size();
        return true;
    }
    line.assign(m_bytes.substr(m_pos, end - m_pos));
    m_pos = end + 1;
    if (m_bytes[end] == '\r') {
        const auto afterReturns = m_bytes.find_first_not_of('\r', end);
        if (afterReturns != std::string_view::npos && m_bytes[afterReturns] == '\n') {
            m_pos = afterReturns + 1;
        }
    }
    return true;
}

std::string_view WithoutUtf8Bom(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") {
        text.remove_prefix(3);
    }
    return text;
}

}  // namespace orbly::exchange
