/*
 * Generates contacts by formula from their index, so the same count gives the same contacts on
 * each run. Names combine two fixed lists, and the index is worked into phone numbers, addresses
 * and mail to make them differ. Contacts go into the document under consecutive identifiers, and
 * the name prefixes and postfixes are set at the end.
 */
#include "LargeBook.h"

#include <string>

namespace orbly::tools {
namespace {

constexpr const char* kGiven[] = {
    "Ann",  "Bruno", "Chen",  "Dana",   "Emil",  "Fatima", "Gustav", "Hannah", "Ines", "Jonas",
    "Kai",  "Lena",  "Mateo", "Nadia",  "Oskar", "Priya",  "Quinn",  "Rosa",   "Sven", "Tomas",
    "Ulla", "Vera",  "Wei",   "Ximena", "Yusuf", "Zoe",    "Ahmed",  "Björn",  "Chloé"};
constexpr const char* kFamily[] = {
    "Andersen", "Berg",    "Castillo",  "Dubois",   "Eriksen",    "Fischer",  "Garcia",
    "Hoffmann", "Ivanova", "Jensen",    "Kowalski", "Lindqvist",  "Müller",   "Nakamura",
    "Olsen",    "Petrov",  "Quist",     "Rossi",    "Schmidt",    "Tanaka",   "Urban",
    "Varga",    "Weber",   "Xu",        "Yilmaz",   "Zimmermann", "Ødegaard", "Öztürk",
    "van Dijk", "O'Brien", "de la Cruz"};

}  // namespace

void FillLargeBook(COBDoc& doc, int count) {
    // Taken from the arrays, so names can be added without touching the formula. Now it is 29
    // given and 31 family names, 899 pairs.
    constexpr int given = static_cast<int>(std::size(kGiven));
    constexpr int family = static_cast<int>(std::size(kFamily));
    for (int i = 0; i < count; ++i) {
        CData c;
        const std::string n = std::to_string(i);
        // Each given name meets each family name; a number keeps repeats apart.
        c.SetName(std::string(kGiven[i % given]) + " " + kFamily[(i / given) % family] +
                  (i >= given * family ? " " + std::to_string(i / (given * family)) : ""));
        c.GetPhoneArr() = {"+1 555 01" + n, "+1 555 02" + n};
        c.GetFaxArr() = {"+1 555 03" + n};
        c.GetEmailArr() = {"person" + n + "@example.com", "p" + n + "@work.example.org"};
        c.GetURLArr() = {"www.example.com/~person" + n};
        c.GetAddressArr() = {n + " Main Street\r\nSuite 100\r\nSpringfield, IL 62701"};
        c.SetNotes("Met at the conference in spring. Prefers email.");
        doc.Contacts().SetAt(static_cast<std::uint32_t>(kFirstContactId + i), std::move(c));
    }
    // Assignment replaces whatever lists the settings held, and happens even when count is 0.
    doc.Settings().arrPrefixes = {"Dr.", "Mr.", "Mrs."};
    doc.Settings().arrPostfixes = {"Jr.", "Sr."};
}

}  // namespace orbly::tools
