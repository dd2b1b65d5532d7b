/*
 * Finds contacts that probably stand for the same person and prepares the sets for display. Each
 * contact is reduced to comparable keys from its name, email addresses and numbers, and contacts
 * that share a key are joined by union-find. The reasons are noted as links during that pass and
 * assigned to sets only afterwards, when the joins are complete. PreTicked and MemberLabels then
 * take a finished set, look its contacts up again by identifier and return one entry per contact
 * in the set's order.
 */
#include "core/Duplicates.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <unordered_map>

#include "core/DisplayName.h"
#include "core/OBDoc.h"
#include "core/Settings.h"
#include "core/TextCompare.h"
#include "platform/TextEncoding.h"

namespace orbly {
namespace {

// Union-find over positions in the list of contacts.
class CSets {
public:
    // Every position starts as its own parent, which is what marks a root.
    explicit CSets(std::size_t count) : m_parent(count) {
        std::iota(m_parent.begin(), m_parent.end(), std::size_t{0});
    }
    std::size_t Root(std::size_t i) {
        while (m_parent[i] != i) {
            // Points the node at its grandparent on the way up, so long chains get shorter with
            // each lookup.
            m_parent[i] = m_parent[m_parent[i]];
            i = m_parent[i];
        }
        return i;
    }
    // Links root to root; linking `a` itself would cut it off from the rest of its set. Joining
    // two members of one set changes nothing.
    void Join(std::size_t a, std::size_t b) { m_parent[Root(a)] = Root(b); }

private:
    std::vector<std::size_t> m_parent;
};

// Empty words are not stored, so repeated, leading or trailing spaces have no effect.
std::vector<std::string> Words(std::string_view letters) {
    std::vector<std::string> words;
    std::string word;
    for (const char c : letters) {
        if (c == ' ') {
            if (!word.empty()) {
                words.push_back(word);
            }
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) {
        words.push_back(word);
    }
    return words;
}

// `word` must already be in NameLetters form. The list entries are converted here, so "Dr." in the
// settings matches the word "dr".
bool IsTitle(const std::string& word, const std::vector<std::string>& list) {
    return std::any_of(list.begin(), list.end(),
                       [&word](const std::string& entry) { return NameLetters(entry) == word; });
}

}  // namespace

std::string_view ReasonText(DuplicateReason reason) {
    switch (reason) {
        case DuplicateReason::SameName:
            return "same name";
        case DuplicateReason::NameOrder:
            return "same name in another form";
        case DuplicateReason::SharedEmail:
            return "shared email";
        case DuplicateReason::SharedPhone:
            return "shared phone";
    }
    return "";
}

// Reduces a name to lower-case base letters and digits, with one space for each run of other
// characters: "Élodie-Marie (2)" becomes "elodie marie 2".
std::string NameLetters(std::string_view name) {
    std::string out;
    bool blank = false;
    for (const char32_t cp : text::ToCodePoints(name)) {
        char letter = BaseLetterOf(cp);
        if (letter != '\0') {
            letter = static_cast<char>(letter - 'A' + 'a');
        } else if (cp >= U'0' && cp <= U'9') {
            letter = static_cast<char>(cp);
        }
        if (letter == '\0') {
            // The space is only remembered here and written before the next letter, so the result
            // neither starts nor ends with one.
            blank = !out.empty();
            continue;
        }
        if (blank) {
            out += ' ';
            blank = false;
        }
        out += letter;
    }
    return out;
}

// Builds a key that does not depend on word order or titles. With "Dr." among the prefixes, "Lee,
// Dr. Ann" and "Ann Lee" both give "ann lee".
std::string NameWords(std::string_view name, const std::vector<std::string>& prefixes,
                      const std::vector<std::string>& postfixes) {
    std::vector<std::string> words = Words(NameLetters(name));
    std::vector<std::string> kept;
    for (const std::string& word : words) {
        if (!IsTitle(word, prefixes) && !IsTitle(word, postfixes)) {
            kept.push_back(word);
        }
    }
    // A name made up only of titles keeps all its words, as its key would otherwise be empty and
    // match nothing.
    if (kept.empty()) {
        kept = words;
    }
    std::sort(kept.begin(), kept.end());
    std::string key;
    for (const std::string& word : kept) {
        key += (key.empty() ? "" : " ") + word;
    }
    return key;
}

// Compares numbers by their last nine digits, so that a country code or a leading zero does not
// matter: "+44 20 7946 0958" and "020 7946 0958" both give "079460958". Fewer than six digits give
// an empty key, which the index ignores.
std::string PhoneKey(std::string_view phone) {
    std::string digits;
    for (const char c : phone) {
        if (c >= '0' && c <= '9') {
            digits += c;
        }
    }
    if (digits.size() < 6) {
        return "";
    }
    return digits.size() > 9 ? digits.substr(digits.size() - 9) : digits;
}

std::vector<DuplicateSet> FindDuplicates(const COBDoc& book) {
    // `ids` and `contacts` run in parallel. The position in them, not the identifier, is what the
    // sets, the links and the key maps below store.
    std::vector<std::uint32_t> ids;
    std::vector<const CData*> contacts;
    book.Contacts().Walk([&](std::uint32_t id, const CData& contact) {
        ids.push_back(id);
        contacts.push_back(&contact);
    });
    // Positions in ascending order of identifier, so that sets read the same on every run.
    std::vector<std::size_t> order(ids.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(),
              [&ids](std::size_t a, std::size_t b) { return ids[a] < ids[b]; });

    CSets sets(ids.size());
    // A key seen before joins its contacts; each link remembers why.
    std::vector<std::pair<std::size_t, DuplicateReason>> links;
    // `seen` keeps the first contact for each key, and later ones are joined to that one. The link
    // is recorded even if both are already in one set, so a second reason such as a shared phone
    // is not lost. A contact that repeats its own key, for example the same email twice, makes no
    // link.
    const auto index = [&](std::unordered_map<std::string, std::size_t>& seen,
                           const std::string& key, std::size_t at, DuplicateReason reason) {
        if (key.empty()) {
            return;
        }
        const auto [it, added] = seen.emplace(key, at);
        if (!added && sets.Root(it->second) != sets.Root(at)) {
            sets.Join(it->second, at);
        }
        if (!added && it->second != at) {
            links.emplace_back(at, reason);
            links.emplace_back(it->second, reason);
        }
    };
    // One map per kind of key, so a name made of digits cannot match a phone number.
    std::unordered_map<std::string, std::size_t> names, words, emails, phones;
    const auto& prefixes = book.Settings().arrPrefixes;
    const auto& postfixes = book.Settings().arrPostfixes;
    for (const std::size_t at : order) {
        const CData& contact = *contacts[at];
        const std::string letters = NameLetters(contact.GetName().Bytes());
        index(names, letters, at, DuplicateReason::SameName);
        // A name in another form counts only when the letters differ.
        const std::string form = NameWords(contact.GetName().Bytes(), prefixes, postfixes);
        // True only for the first contact with these letters. "Ann Lee" and "Lee, Ann" differ in
        // letters but share a form, so they are linked as NameOrder; a second "Ann Lee" is already
        // linked as SameName and takes the other branch, which adds no link. The find() also keeps
        // at() from throwing for a name without letters, which the index did not store.
        if (names.find(letters) != names.end() && names.at(letters) == at) {
            index(words, form, at, DuplicateReason::NameOrder);
        } else {
            words.emplace(form, at);
        }
        // Addresses are compared without outer spaces and without regard to ASCII letter case.
        for (const StoredText& email : contact.GetEmailArr()) {
            index(emails, ToLowerAscii(TrimSpaces(email.Bytes())), at,
                  DuplicateReason::SharedEmail);
        }
        // Voice and fax numbers share one map, so one contact's fax can match another's telephone.
        for (const FieldType type : {FieldType::Voice, FieldType::Fax}) {
            for (const StoredText& phone : contact.Values(type)) {
                index(phones, PhoneKey(phone.Bytes()), at, DuplicateReason::SharedPhone);
            }
        }
    }

    // Roots may change with each join, so sets are keyed by root only now that all contacts have
    // been indexed. Contacts without a partner get an entry too and are dropped below. Going
    // through `order` leaves each set's identifiers ascending.
    std::map<std::size_t, DuplicateSet> byRoot;
    for (const std::size_t at : order) {
        byRoot[sets.Root(at)].contacts.push_back(ids[at]);
    }
    for (const auto& [at, reason] : links) {
        auto& reasons = byRoot[sets.Root(at)].reasons;
        // Many links can carry the same reason; each is listed once per set.
        if (std::find(reasons.begin(), reasons.end(), reason) == reasons.end()) {
            reasons.push_back(reason);
        }
    }
    std::vector<DuplicateSet> found;
    for (auto& [root, set] : byRoot) {
        if (set.contacts.size() > 1) {
            std::sort(set.reasons.begin(), set.reasons.end());
            found.push_back(std::move(set));
        }
    }
    // The map is ordered by root position, which depends on how the joins went. Sorting by the
    // first contact, the lowest identifier of its set, gives a stable order, and since no contact
    // is in two sets there are no ties.
    std::sort(found.begin(), found.end(), [](const DuplicateSet& a, const DuplicateSet& b) {
        return a.contacts.front() < b.contacts.front();
    });
    return found;
}

// Returns the last word of a name, in lower case and without dots and commas, if it is a known
// suffix: "Ann Lee, Jr." gives "jr". A name of a single word has no suffix, even if that word is
// "Jr".
std::string NameSuffix(std::string_view name, const std::vector<std::string>& postfixes) {
    const auto key = [](std::string_view word) {
        std::string out;
        for (const char c : word) {
            if (c != '.' && c != ',') {
                out += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
            }
        }
        return out;
    };
    const std::string trimmed = TrimSpaces(std::string(name));
    const auto space = trimmed.find_last_of(" ,");
    if (space == std::string::npos) {
        return "";
    }
    const std::string last = key(std::string_view(trimmed).substr(space + 1));
    static constexpr std::string_view kGenerations[] = {"sr", "jr", "ii",     "iii",
                                                        "iv", "v",  "senior", "junior"};
    // These are recognised whatever the settings list.
    for (const std::string_view generation : kGenerations) {
        if (last == generation) {
            return last;
        }
    }
    for (const std::string& postfix : postfixes) {
        // The configured postfix goes through the same reduction, so "Ph.D." in the settings
        // matches "PhD" in a name.
        if (!postfix.empty() && last == key(postfix)) {
            return last;
        }
    }
    return "";
}

// Ticks the first contact and those whose suffix equals its own, so that a father and a son are
// not ticked together: suffixes "sr", "jr", "sr" give true, false, true. A contact that is not
// found counts as having no suffix.
std::vector<bool> PreTicked(const COBDoc& book, const DuplicateSet& set) {
    std::vector<bool> ticked;
    const auto& postfixes = book.Settings().arrPostfixes;
    std::string first;
    for (const std::uint32_t id : set.contacts) {
        const CData* contact = book.GetEntry(id);
        const std::string suffix =
            contact != nullptr ? NameSuffix(contact->GetName().Bytes(), postfixes) : "";
        if (ticked.empty()) {
            first = suffix;
        }
        // An empty `ticked` marks the first pass, so the suffix has to be stored before this push.
        ticked.push_back(ticked.empty() || suffix == first);
    }
    return ticked;
}

std::vector<std::string> MemberLabels(const COBDoc& book, const DuplicateSet& set) {
    // All names are collected first, because whether a label needs an addition depends on the
    // whole set.
    std::vector<std::string> names;
    for (const std::uint32_t id : set.contacts) {
        const CData* contact = book.GetEntry(id);
        names.push_back(contact != nullptr ? contact->GetName().Utf8() : std::string());
    }
    std::vector<std::string> labels;
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::string label = names[i];
        const bool namesake = std::count(names.begin(), names.end(), names[i]) > 1;
        const CData* contact = book.GetEntry(set.contacts[i]);
        if (namesake && contact != nullptr) {
            std::string value;
            // The first kind of field that has a value supplies the addition, in this order, so an
            // email address is preferred to a telephone number.
            for (const FieldType type : {FieldType::Email, FieldType::Voice, FieldType::Fax,
                                         FieldType::Url, FieldType::Address}) {
                if (!contact->Values(type).empty()) {
                    value = contact->Values(type).front().Utf8();
                    // Keeps only the first line, as an address may have several; without a line
                    // break the whole value stays.
                    value = value.substr(0, value.find_first_of("\r\n"));
                    break;
                }
            }
            // With no value to show, the identifier tells namesakes apart: "Ann Lee (#12)".
            label += " (" + (value.empty() ? "#" + std::to_string(set.contacts[i]) : value) + ")";
        }
        labels.push_back(std::move(label));
    }
    return labels;
}

}  // namespace orbly
