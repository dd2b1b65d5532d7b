/*
 * Turns an open document into one JSON object by walking its contacts and groups and adding the
 * prefix and postfix lists from its settings. The ordered JSON type keeps keys as they were
 * inserted, so the order of the statements is the order of the output.
 */
#include "cli/BookJson.h"

#include "platform/TextEncoding.h"

namespace orbly::cli {
namespace {

template <class List>
nlohmann::ordered_json TextList(const List& list) {
    // Starting from array() makes an empty list come out as [] instead of null.
    auto array = nlohmann::ordered_json::array();
    for (const auto& value : list) {
        array.push_back(StoredText(value).Utf8());
    }
    return array;
}

}  // namespace

nlohmann::ordered_json BookToJson(const COBDoc& doc) {
    nlohmann::ordered_json book;
    auto contacts = nlohmann::ordered_json::array();
    doc.Contacts().Walk([&](std::uint32_t id, const CData& c) {
        // A braced list whose elements are all pairs starting with a text becomes a JSON object,
        // not an array.
        contacts.push_back({{"id", id},
                            {"name", c.GetName().Utf8()},
                            {"voice", TextList(c.GetPhoneArr())},
                            {"fax", TextList(c.GetFaxArr())},
                            {"email", TextList(c.GetEmailArr())},
                            {"web", TextList(c.GetURLArr())},
                            {"postal", TextList(c.GetAddressArr())},
                            {"notes", c.GetNotes().Utf8()}});
    });
    book["contacts"] = std::move(contacts);
    book["postfixes"] = TextList(doc.Settings().arrPostfixes);
    book["prefixes"] = TextList(doc.Settings().arrPrefixes);
    auto groups = nlohmann::ordered_json::array();
    doc.Groups().Walk([&](std::uint32_t, const CGroup& g) {
        // Members are written as contact identifiers, to be matched with the "id" values above.
        groups.push_back({{"id", g.nID}, {"name", g.strName.Utf8()}, {"members", g.arrMembers}});
    });
    book["groups"] = std::move(groups);
    return book;
}

}  // namespace orbly::cli
