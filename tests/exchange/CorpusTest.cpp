// Every real vCard and CSV file of the corpus (written by other programs; see
// tests/data/corpus/SOURCES.md) imports without losing or corrupting what it holds: each card
// with a name or a value becomes a contact, no value keeps a stray carriage return or a vCard
// escape, and every stored text decodes.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sstream>

#include "core/PostalFormat.h"
#include "exchange/CsvImport.h"
#include "exchange/ExchangeFixture.h"
#include "exchange/VcardImport.h"
#include "platform/TextEncoding.h"

namespace orbly::exchange {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> Files(const char* folder) {
    std::vector<fs::path> files;
    for (const auto& entry :
         fs::recursive_directory_iterator(std::string(ORBLY_TEST_DATA) + "/corpus/" + folder)) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

// What must hold for every stored text of an imported contact.
void ExpectClean(const CData& c, const std::string& file, bool escapesDecoded) {
    std::vector<StoredText> texts = {c.GetName(), c.GetNotes()};
    for (const CStringList* list :
         {&c.GetPhoneArr(), &c.GetFaxArr(), &c.GetEmailArr(), &c.GetURLArr(), &c.GetAddressArr()}) {
        texts.insert(texts.end(), list->begin(), list->end());
    }
    for (const StoredText& stored : texts) {
        const std::string shown = stored.Utf8();
        EXPECT_TRUE(text::IsValidUtf8(shown)) << file;
        for (std::size_t cr = shown.find('\r'); cr != std::string::npos;
             cr = shown.find('\r', cr + 1)) {
            EXPECT_TRUE(cr + 1 < shown.size() && shown[cr + 1] == '\n')
                << file << ": a stray CR in \"" << shown << '"';
        }
        if (escapesDecoded) {
            for (const char* escape : {"\\n", "\\N", "\\,", "\\;"}) {
                EXPECT_EQ(shown.find(escape), std::string::npos)
                    << file << ": " << escape << " left in \"" << shown << '"';
            }
        }
    }
    // Each address reads into parts that write back the same text, and goes on paper without
    // its kind marker or an empty line.
    for (const StoredText& stored : c.GetAddressArr()) {
        const std::string address = stored.Utf8();
        EXPECT_EQ(StoredAddressText(ParsePostalAddress(address)), address) << file;
        const std::vector<std::string> lines = PostalLines(address, "DE");
        for (const std::string& line : lines) {
            EXPECT_FALSE(line.empty()) << file << ": " << address;
        }
        EXPECT_TRUE(lines.empty() ||
                    (!lines.front().starts_with("Home:") && !lines.front().starts_with("Office:")))
            << file << ": " << address;
    }
}

// The cards of a vCard text (between BEGIN and END, not nested in another) that hold a name or
// a value a contact can keep.
std::size_t CardsWithContent(const std::string& text) {
    std::size_t cards = 0;
    int depth = 0;
    bool content = false;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::string upper = line.substr(0, 12);
        std::transform(upper.begin(), upper.end(), upper.begin(),
                       [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
        if (upper.rfind("BEGIN:VCARD", 0) == 0) {
            content = content && depth > 0;
            ++depth;
        } else if (upper.rfind("END:VCARD", 0) == 0) {
            cards += content && depth == 1 ? 1 : 0;
            depth = std::max(0, depth - 1);
        } else if (depth == 1) {
            const auto dot = upper.find('.');
            const std::string name = dot != std::string::npos && dot < upper.find_first_of(":;")
                                         ? upper.substr(dot + 1)
                                         : upper;
            for (const char* property : {"FN", "N:", "N;", "ORG", "NICKNAME", "TEL", "EMAIL"}) {
                if (name.rfind(property, 0) == 0 && line.find(':') + 1 < line.size()) {
                    content = true;
                }
            }
        }
    }
    return cards;
}

TEST(Corpus, EveryVcardFileImportsCleanly) {
    std::size_t files = 0;
    for (const fs::path& path : Files("vcard")) {
        const std::string text = test::ReadFile(path.string());
        const auto cards = ReadVCards(text);
        EXPECT_GE(cards.size(), CardsWithContent(text)) << path.filename();
        // Version 2.1 has no backslash escapes: a backslash there is text.
        const bool escapes = text.find("VERSION:2.1") == std::string::npos;
        for (const CData& card : cards) {
            ExpectClean(card, path.filename().string(), escapes);
        }
        ++files;
    }
    EXPECT_GT(files, 100u);
}

TEST(Corpus, EveryCsvFileImportsCleanly) {
    std::size_t files = 0;
    for (const fs::path& path : Files("csv")) {
        const auto csv = ReadCsvFile(test::ReadFile(path.string()));
        if (!csv) {
            continue;  // an empty file
        }
        for (const CData& contact : CsvContacts(*csv, DefaultMapping(csv->columns))) {
            ExpectClean(contact, path.filename().string(), false);
        }
        ++files;
    }
    EXPECT_GT(files, 40u);
}

}  // namespace
}  // namespace orbly::exchange
