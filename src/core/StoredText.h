// A text as the address book stores it: the bytes read from the book's file (Windows-1252, or
// UTF-8 where Windows-1252 cannot hold the text or would read back as other letters), kept
// byte for byte until the user changes it.
//
// It is a type of its own so that stored bytes never pass for UTF-8 unnoticed: whatever shows,
// writes, sends, sorts or names a file from it asks for Utf8(); what works on the bytes
// themselves (the book's file, comparing stored values) asks for Bytes().
#pragma once

#include <compare>
#include <string>
#include <string_view>

namespace orbly {

class StoredText {
public:
    StoredText() = default;
    // Bytes as the book holds them; literals in code are ASCII, or stored bytes written out.
    StoredText(std::string bytes)
        : m_bytes(std::move(bytes)) {}                 // NOLINT(google-explicit-constructor)
    StoredText(const char* bytes) : m_bytes(bytes) {}  // NOLINT(google-explicit-constructor)
    // Typed or imported UTF-8 text, stored by the book's rule.
    static StoredText FromUtf8(std::string_view utf8);

    const std::string& Bytes() const { return m_bytes; }
    // The text in UTF-8: for the screen, files, other programs and sorting.
    std::string Utf8() const;

    bool empty() const { return m_bytes.empty(); }

    // Stored texts compare by their bytes, as the book's rules on equal values do.
    friend bool operator==(const StoredText&, const StoredText&) = default;
    friend std::strong_ordering operator<=>(const StoredText&, const StoredText&) = default;

private:
    std::string m_bytes;
};

// Two stored texts joined with an ASCII separator, stored as typed text is: the whole reads as
// each piece did.
StoredText JoinStored(const StoredText& first, const StoredText& second,
                      std::string_view separator);

}  // namespace orbly
