/*
 * Converts between the book's stored bytes and UTF-8 and joins stored texts, leaving the encoding
 * work to the text functions.
 */
#include "core/StoredText.h"

#include "platform/TextEncoding.h"

namespace orbly {

StoredText StoredText::FromUtf8(std::string_view utf8) {
    return StoredText(text::FromUtf8(utf8));
}

std::string StoredText::Utf8() const {
    return text::ToUtf8(m_bytes);
}

// Both pieces go in as stored bytes, since they may differ in encoding.
StoredText JoinStored(const StoredText& first, const StoredText& second,
                      std::string_view separator) {
    return StoredText(text::Join(first.Bytes(), second.Bytes(), separator));
}

}  // namespace orbly
