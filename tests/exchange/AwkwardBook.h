// A book of contacts whose texts are hard to carry: Windows-1252 letters whose bytes look like
// UTF-8, letters only UTF-8 holds, commas, quotes, semicolons, backslashes, line breaks and blank
// lines, blanks at the ends, labelled numbers and addresses of a kind. For round trips through
// the exchange formats.
#pragma once

#include <string>

#include "core/OBDoc.h"
#include "platform/TextEncoding.h"

namespace orbly::test {

// Fills an empty book with `count` contacts (at most 9,899), each name different.
inline void FillAwkwardBook(COBDoc& doc, int count) {
    // Typed texts, in UTF-8; the book stores them as it stores what a user types.
    static const char* const kNames[] = {
        "Gro\xC3\x9F\xE2\x80\x93Gerau Autohaus",  // ß– : DF 96 in Windows-1252
        "JOS\xC3\x89\xE2\x80\x99S Bistro",        // É’ : C9 92
        "Zo\xC3\xAB \xC3\x87"
        "elik",                                 // Windows-1252 only
        "\xC5\x81ukasz \xC5\x9Awi\xC4\x85tek",  // UTF-8 only
        "van der Berg, Pieter",
        "O'Neil \"Jr\"",
        "Semi; Colon",
        "Back\\slash Co",
        "Emoji \xF0\x9F\x98\x80 Fan",
        "\xCE\x95\xCE\xBB\xCE\xAD\xCE\xBD\xCE\xB7 \xCE\xA0\xCE\xB1\xCF\x80\xCE\xAC",
        "\xC3\x89lodie Marchand",
        "3M Service Desk",
    };
    static const char* const kNotes[] = {
        "",
        "line one\r\nline two, with; marks",
        "  leading blanks",
        "trailing blanks  ",
        "a \"quoted\" word, and \\n not a break",
        "blank\r\n\r\nline",
        "Caf\xC3\xA9, na\xC3\xAFve \xE2\x80\x94 \xE2\x80\x9Cquotes\xE2\x80\x9D",
        "F\xC3\xB8rste linje\r\n\xF0\x9F\x98\x80\r\n",
    };
    static const char* const kAddresses[] = {
        "Office: Rue du Rh\xC3\xB4ne 40\r\n1204 Gen\xC3\xA8ve",
        "12 Main St; Apt 3\r\nSpringfield, IL",
        "Home: ul. Pi\xC4\x99kna 1\r\n\r\n00-001 Warszawa",
    };
    static const char* const kLabels[] = {"", " Work", " Home", " Cellular", " Pager"};
    const auto stored = [](const std::string& typed) { return text::FromUtf8(typed); };
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        const auto pick = [i](const auto& list, int step) {
            return list[(i * step) % static_cast<int>(std::size(list))];
        };
        CData c;
        c.SetName(stored(std::string(pick(kNames, 1)) + " " + n));
        c.GetPhoneArr() = {"+1 555 01" + n + pick(kLabels, 1), "(030) 12-" + n + pick(kLabels, 3)};
        if (i % 2 == 0) {
            c.GetFaxArr() = {"555 02" + n + pick(kLabels, 2)};
        }
        c.GetEmailArr() = {"p" + n + "@example.org", stored(pick(kNames, 5)) + "@x"};
        c.GetURLArr() = {"http://example.org/~" + n + "?a=1,b=2;c"};
        c.GetAddressArr() = {stored(pick(kAddresses, 1)), stored(pick(kAddresses, 2))};
        c.SetNotes(stored(pick(kNotes, 1)));
        doc.Contacts().SetAt(static_cast<std::uint32_t>(kFirstContactId + i), std::move(c));
    }
}

// A contact as text for comparing: every value decoded, in order.
inline std::string ShownContact(const CData& c) {
    std::string out = c.GetName().Utf8() + "|" + c.GetNotes().Utf8();
    for (const CStringList* list :
         {&c.GetPhoneArr(), &c.GetFaxArr(), &c.GetEmailArr(), &c.GetURLArr(), &c.GetAddressArr()}) {
        out += "|";
        for (const StoredText& value : *list) {
            out += value.Utf8() + "^";
        }
    }
    return out;
}

}  // namespace orbly::test
