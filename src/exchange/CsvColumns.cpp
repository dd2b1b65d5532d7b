/*
 * Guesses from a CSV header what each column holds; only names are looked at, not values. Classify
 * judges one name at a time: it lowercases it, splits it into words and tries word lists in a
 * fixed order where the first match decides. ReadColumns then settles what one name can't tell,
 * such as whether a whole name makes the name parts redundant or whether "Address" is a street or
 * a full address. LabelNamedBy applies the same word lists to a label text.
 */
#include "exchange/CsvColumns.h"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string_view>

namespace orbly::exchange {
namespace {

using Words = std::vector<std::string>;
using List = std::initializer_list<std::string_view>;

// Changes A to Z only, whatever the locale. The bytes of accented letters pass through as they
// are, so the word lists match them byte for byte.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

// Letters and digits (and every byte of a non-ASCII letter) make words; anything else parts
// them.
Words WordsOf(const std::string& lower) {
    // Expects lowercased text: a capital would act as a separator and "Home" would give "ome".
    // "e-mail 1" gives "e", "mail" and "1".
    Words words;
    std::string word;
    for (const char c : lower) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x80 || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            word += c;
        } else if (!word.empty()) {
            words.push_back(std::move(word));
            // A moved-from string has an unspecified value, so it is cleared before the next word
            // starts.
            word.clear();
        }
    }
    // The last word has no separator after it to push it.
    if (!word.empty()) {
        words.push_back(std::move(word));
    }
    return words;
}

// Compares whole words, so "ort" is found in "ort (privat)" but not in "sport". Short words such
// as "ab" or "cap" can be listed only because of this.
bool Has(const Words& words, List wanted) {
    return std::any_of(words.begin(), words.end(), [&](const std::string& w) {
        return std::find(wanted.begin(), wanted.end(), w) != wanted.end();
    });
}

// A word holding one of the fragments: German compounds ("Mobiltelefon", "Postleitzahl").
bool HasPart(const Words& words, List fragments) {
    return std::any_of(words.begin(), words.end(), [&](const std::string& w) {
        return std::any_of(fragments.begin(), fragments.end(),
                           [&](std::string_view f) { return w.find(f) != std::string::npos; });
    });
}

// Searches the text rather than its words, so a phrase may hold blanks or hyphens, and it also
// matches inside a longer word.
bool Contains(const std::string& lower, List phrases) {
    return std::any_of(phrases.begin(), phrases.end(),
                       [&](std::string_view p) { return lower.find(p) != std::string::npos; });
}

// The entire name must be equal. That keeps "nombre" (a name part) apart from "nombre completo"
// (the whole name).
bool IsOneOf(const std::string& lower, List names) {
    return std::find(names.begin(), names.end(), lower) != names.end();
}

// The whole name, in the languages of the exporters.
bool IsWholeName(const std::string& lower) {
    return IsOneOf(lower, {"name", "display name", "full name", "nom complet", "nom d'affichage",
                           "vollständiger name", "anzeigename", "nombre completo", "nome completo",
                           "nome visualizzato", "volledige naam", "weergavenaam", "contact name"});
}

bool IsNamePart(const std::string& lower) {
    return IsOneOf(lower,
                   {"first name",      "given name",      "firstname",       "vorname",
                    "prénom",          "prenom",          "nombre",          "nome",
                    "voornaam",        "middle name",     "additional name", "weitere vornamen",
                    "zweiter vorname", "deuxième prénom", "autre prénom",    "segundo nombre",
                    "secondo nome",    "tweede voornaam", "last name",       "family name",
                    "surname",         "lastname",        "nachname",        "nom",
                    "nom de famille",  "apellidos",       "apellido",        "cognome",
                    "achternaam",      "middelste naam",  "tussenvoegsel"});
}

// Someone else's name, or another form of the contact's: never the contact's name.
bool IsOtherName(const std::string& lower, const Words& words) {
    // The phrases need the IsWholeName exception because "display name" is in both lists: alone it
    // is the contact's name, while "e-mail display name" is rejected here. The words have no such
    // exception.
    return Has(words,
               {"manager",      "assistant", "assistent", "assistente", "vorgesetzten", "spouse",
                "partner",      "yomi",      "phonetic",  "maiden",     "children",     "kinder",
                "enfants",      "hijos",     "figli",     "kinderen",   "supérieur",    "jefe",
                "responsabile", "manager's", "conjoint",  "cónyuge",    "coniuge"}) ||
           (Contains(lower, {"display name", "angezeigter name", "short name", "file as",
                             "screen name", "initials", "initialen"}) &&
            !IsWholeName(lower));
}

bool IsPhone(const Words& words) {
    return Has(words, {"phone",    "telephone", "téléphone", "tel",         "tél",
                       "teléfono", "telefono",  "telefoon",  "mobile",      "cell",
                       "cellular", "portable",  "móvil",     "movil",       "cellulare",
                       "mobiel",   "pager",     "callback",  "rückmeldung", "isdn",
                       "radio",    "handy",     "mobil",     "gsm",         "mobiele"}) ||
           HasPart(words, {"telefon", "mobil"});
}

// Matching a fragment also catches "telefax" and "faxnummer".
bool IsFax(const Words& words) {
    return HasPart(words, {"fax", "télécopie"});
}

// The device is tested before the place, so "Work Mobile" is Cellular and not Work. The lists are
// shared: KindOf uses this result for addresses and LabelNamedBy for label texts, so a word added
// here changes those too.
NumberLabel LabelOf(const Words& words) {
    if (Has(words, {"mobile", "cell", "cellular", "portable", "móvil", "movil", "cellulare",
                    "mobiel", "mobiele", "handy", "mobil", "gsm"}) ||
        HasPart(words, {"mobiltelefon"})) {
        return NumberLabel::Cellular;
    }
    if (Has(words, {"pager", "funkruf", "piepser", "cercapersone", "buscapersonas", "semafoon"})) {
        return NumberLabel::Pager;
    }
    // "company" counts as work, so "Company Main Phone" gets the Work label.
    if (Has(words, {"business", "work", "geschäftlich", "firma", "company", "office", "bureau",
                    "professionnel", "travail", "trabajo", "lavoro", "ufficio", "uff", "werk",
                    "zakelijk", "werkadres"})) {
        return NumberLabel::Work;
    }
    if (Has(words,
            {"home", "privat", "private", "personal", "domicile", "personnel", "casa", "particular",
             "abitazione", "ab", "thuis", "privé", "privado", "domicilio", "huisadres"})) {
        return NumberLabel::Home;
    }
    return NumberLabel::None;
}

// Addresses know only work and home; a Cellular or Pager result, like no result, becomes Unknown.
AddressKind KindOf(const Words& words) {
    switch (LabelOf(words)) {
        case NumberLabel::Work:
            return AddressKind::Work;
        case NumberLabel::Home:
            return AddressKind::Home;
        default:
            return AddressKind::Unknown;
    }
}

// The key that ties the parts of one address together: "Home Street" and "Home City" both give
// "home", "Other City" gives "other" and a plain "City" gives "". ReadColumns counts parts by this
// key.
std::string AddressGroupOf(const Words& words) {
    switch (KindOf(words)) {
        case AddressKind::Work:
            return "work";
        case AddressKind::Home:
            return "home";
        default:
            return Has(words, {"other", "weitere", "weiteres", "weiterer", "autre", "otra", "otro",
                               "altro", "overig", "ander"})
                       ? "other"
                       : "";
    }
}

bool IsEmail(const std::string& lower, const Words& words) {
    return Contains(lower, {"e-mail", "email", "e mail", "posta elettronica"}) ||
           Has(words, {"mail", "courriel", "correo", "messagerie"});
}

bool IsWeb(const std::string& lower, const Words& words) {
    return Has(words, {"web", "url", "website", "homepage", "webseite", "webpage", "site", "sitio",
                       "sito", "webpagina"}) ||
           Contains(lower, {"page web", "página web", "pagina web", "web page"});
}

// The address part a column's words name; nothing when they name none. The words of a part
// come before the word "address" itself, which layouts such as "Home Address Postal Code" put
// before every part.
std::optional<AddressPart> PartOf(const Words& words) {
    // The order of the tests decides names that hold words of two parts.
    if (Has(words, {"street", "straße", "strasse", "rue", "calle", "via", "straat", "address2",
                    "extended", "pobox", "box", "postfach", "apartado", "casella", "postbus",
                    "boîte"})) {
        return AddressPart::Street;
    }
    if (Has(words, {"city", "ort", "ville", "ciudad", "città", "citta", "plaats", "stad",
                    "locality", "town", "woonplaats", "localidad", "località"})) {
        return AddressPart::City;
    }
    // Tested before the region, so that "Home Country/Region" is a country.
    if (Has(words, {"country", "land", "pays", "país", "pais", "paese", "nazione"})) {
        return AddressPart::Country;
    }
    if (Has(words,
            {"state", "region", "bundesland", "kanton", "province", "provincia", "département",
             "regione", "provincie", "county", "région", "región", "état", "prov", "estado"})) {
        return AddressPart::Region;
    }
    if (Has(words, {"zip", "zipcode", "postcode", "plz", "cap", "postal", "postale", "postleitzahl",
                    "postnummer"}) ||
        HasPart(words, {"postleitzahl"})) {
        return AddressPart::PostalCode;
    }
    // Reached only when no specific part was named: "Home Address City" has already returned City,
    // while "Home Address" becomes a street, which ReadColumns may still turn into a whole
    // address.
    if (Has(words,
            {"adresse", "address", "dirección", "direccion", "indirizzo", "adres"})) {
        return AddressPart::Street;
    }
    return std::nullopt;
}

bool IsNotes(const Words& words) {
    return Has(words,
               {"notes", "note", "notizen", "notiz", "remarques", "notas", "nota", "notities",
                "opmerkingen", "commentaires", "comments", "comment", "bemerkung", "bemerkungen"});
}

bool IsOrganisation(const Words& words) {
    return Has(words,
               {"company", "organization", "organisation", "firma", "société", "societe", "empresa",
                "azienda", "società", "bedrijf", "organisatie", "compañía", "organización"});
}

// Worth keeping in the notes, with the column's name before the value.
bool IsCaptioned(const std::string& lower, const Words& words) {
    // Classify has already dropped a name that is just "title", a form of address, so "title"
    // matches here only inside a longer name such as "job title".
    return IsOrganisation(words) ||
           Has(words, {"department", "abteilung",    "service",    "departamento", "reparto",
                       "afdeling",   "position",     "fonction",   "puesto",       "posizione",
                       "functie",    "occupation",   "beruf",      "profession",   "birthday",
                       "geburtstag", "anniversaire", "cumpleaños", "compleanno",   "verjaardag",
                       "birth",      "nickname",     "spitzname",  "surnom",       "apodo",
                       "soprannome", "bijnaam",      "office",     "büro",         "bureau",
                       "location"}) ||
           Contains(lower, {"job title", "jobtitle", "title"});
}

// "Phone 1 - Value" as ("phone 1", "value"); nothing for a name of another form.
std::optional<std::pair<std::string, std::string>> GooglePair(const std::string& lower) {
    // The part before the first " - " must end in a blank and a number. In "phone 1 - value" the
    // dash is found at 7, the left part is "phone 1" and the field starts at 10. "home - phone"
    // has no number and is left to the ordinary rules.
    const auto dash = lower.find(" - ");
    if (dash == std::string::npos || dash == 0) {
        return std::nullopt;
    }
    const std::string left = lower.substr(0, dash);
    const auto blank = left.rfind(' ');
    if (blank == std::string::npos || blank + 1 == left.size() ||
        left.find_first_not_of("0123456789", blank + 1) != std::string::npos) {
        return std::nullopt;
    }
    return std::pair{left, lower.substr(dash + 3)};
}

// The proposal starts as None, so each early return without setting one leaves the column out of
// the import. Name and caption keep the header's spelling; only the working copies are lowercased.
CsvColumn Classify(const std::string& name) {
    CsvColumn column;
    column.name = name;
    column.caption = name;
    std::string lower = Lower(name);
    Words words = WordsOf(lower);
    // A Google pair: the part after the dash says what the value is, the part before which
    // kind of thing ("Phone 1 - Label", "Address 1 - City", "Section 1 - Mobile").
    if (const auto pair = GooglePair(lower)) {
        const auto& [group, field] = *pair;
        column.group = group;
        const Words kind = WordsOf(group);
        // Tested before the kind, so "Address 1 - Label" is a label and not an address part. The
        // group it shares with the value column is the link between the two.
        if (field == "label" || field == "type") {
            column.isLabel = true;
            return column;
        }
        if (Has(kind, {"address"})) {
            column.kind = AddressKind::Unknown;
            // Only the field's words go to PartOf. With the group's "address" among them, a field
            // that names no part would pass for a street.
            if (field == "formatted") {
                column.proposal = CsvTarget::Address;
            } else if (const auto part = PartOf(WordsOf(field))) {
                column.proposal = CsvTarget::AddressMerge;
                column.part = *part;
            }
            return column;
        }
        // Settles all remaining "value" fields. A kind not listed here, as in "Relation 1 -
        // Value", gets no proposal.
        if (field == "value") {
            if (Has(kind, {"phone"})) {
                column.proposal = CsvTarget::Phone;
            } else if (IsEmail(group, kind)) {
                column.proposal = CsvTarget::Email;
            } else if (Has(kind, {"website"})) {
                column.proposal = CsvTarget::WebUrl;
            }
            return column;
        }
        if (Has(kind, {"organization", "organisation"})) {
            // "Organization 1 - Title" gets the caption "Organization title". front() is valid
            // because the test above found a word in this group.
            column.caption = WordsOf(group).front() + " " + field;
            column.caption[0] = static_cast<char>(column.caption[0] - 'a' + 'A');
            column.proposal = CsvTarget::NotesMerge;
            return column;
        }
        if (field == "title" || field == "company") {  // Gmail's "Section 1 - Title"
            column.caption = field == "title" ? "Title" : "Company";
            column.proposal = CsvTarget::NotesMerge;
            return column;
        }
        // Otherwise ("Section 1 - Mobile") the field is read like a column name of its own.
        lower = field;
        words = WordsOf(field);
        // The section number joins no label to a value, so it must not stay behind as a pair's
        // key.
        column.group.clear();
    }
    // Has to come before the value tests, where "E-mail Type" would match as an email.
    if (Contains(lower, {"free busy", "frei/gebucht", "disponibilité", "type", "typ"}) &&
        !IsWholeName(lower)) {
        return column;  // "E-mail Type", "Internet Free Busy": not values a contact keeps
    }
    // Another person's columns go as a whole, not just the name: "Assistant's Phone" stops here
    // before IsPhone can take it for the contact's number. The titles are compared as entire
    // names, so "Job Title" passes on to the notes.
    if (IsOtherName(lower, words) ||
        IsOneOf(lower, {"title", "anrede", "titre", "tratamiento", "titolo", "aanhef",
                        "name prefix", "prefix", "suffix", "name suffix", "suffixe", "sufijo",
                        "suffisso", "achtervoegsel", "namenszusatz"})) {
        return column;
    }
    // The first match wins, so the order matters. "Company Main Phone" must reach the phone test
    // before the organisation words, and "E-mail Address" the email test before PartOf would call
    // it a street. The word "address" bars a phone, so "Mobile E-mail Address" falls through to
    // Email.
    if (IsWholeName(lower)) {
        column.proposal = CsvTarget::Name;
    } else if (IsNamePart(lower)) {
        column.proposal = CsvTarget::NameMerge;
    } else if (IsFax(words)) {
        column.proposal = CsvTarget::Fax;
        column.label = LabelOf(words);
    } else if (IsPhone(words) && !Has(words, {"address", "adresse"})) {
        column.proposal = CsvTarget::Phone;
        column.label = LabelOf(words);
    } else if (IsEmail(lower, words)) {
        column.proposal = CsvTarget::Email;
    } else if (IsWeb(lower, words)) {
        column.proposal = CsvTarget::WebUrl;
    } else if (IsNotes(words)) {
        column.proposal = CsvTarget::Notes;
    } else if (const auto part = PartOf(words)) {
        // "Business Postal Code" gives part PostalCode, kind Work and group "work".
        column.proposal = CsvTarget::AddressMerge;
        column.part = *part;
        column.kind = KindOf(words);
        column.group = AddressGroupOf(words);
    } else if (IsCaptioned(lower, words)) {
        // The caption is still the full column name set at the start.
        column.proposal = CsvTarget::NotesMerge;
    }
    return column;
}

}  // namespace

// "Work Fax" gives Work, true, Work; "* Home" gives Home, false, Home, as the star only separates
// words; "Mobile" gives Cellular, false, Unknown. A text without a listed word gives None, false,
// Unknown.
NamedLabel LabelNamedBy(const std::string& text) {
    const Words words = WordsOf(Lower(text));
    return {LabelOf(words), IsFax(words), KindOf(words)};
}

// Returns one column per name in the same order, duplicates and unrecognised names included, so an
// index into the header is also an index into the result.
std::vector<CsvColumn> ReadColumns(const std::vector<std::string>& names) {
    std::vector<CsvColumn> columns;
    columns.reserve(names.size());
    for (const std::string& name : names) {
        columns.push_back(Classify(name));
    }
    // The name: a whole-name column wins; else the parts; else the organisation (a company's
    // record).
    const auto any = [&columns](CsvTarget target) {
        return std::any_of(columns.begin(), columns.end(),
                           [target](const CsvColumn& c) { return c.proposal == target; });
    };
    // Several whole-name columns may stand side by side; each keeps its proposal.
    if (any(CsvTarget::Name)) {
        for (CsvColumn& c : columns) {
            if (c.proposal == CsvTarget::NameMerge) {
                c.proposal = CsvTarget::None;
                c.covered = true;  // the whole name holds it
            }
        }
    } else if (!any(CsvTarget::NameMerge)) {
        // Only the first organisation column is promoted, and the others stay in the notes. With
        // the header "Company, Phone", Company becomes the name. Requiring NotesMerge keeps out
        // "Company Phone", which also holds an organisation word but is a number.
        for (CsvColumn& c : columns) {
            if (c.proposal == CsvTarget::NotesMerge && IsOrganisation(WordsOf(Lower(c.name)))) {
                c.proposal = CsvTarget::Name;
                break;
            }
        }
    }
    // An address of Google's layout given whole ("Formatted") is taken whole: its parts are
    // the same values again. A column that only says "address" is the street when its
    // address has other parts, else the whole address: "Address 2" then is a second address
    // (Orbly's own export numbers them), never a second street line of the first.
    std::set<std::string> formatted;
    // Counts the parts other than streets in each group. The counting takes a pass of its own
    // because a street's meaning can depend on a column further right, as in "Address, City".
    std::map<std::string, int> parts;
    for (const CsvColumn& c : columns) {
        if (c.proposal == CsvTarget::Address && !c.group.empty()) {
            formatted.insert(c.group);
        }
        if (c.proposal == CsvTarget::AddressMerge && c.part != AddressPart::Street) {
            ++parts[c.group];
        }
    }
    for (CsvColumn& c : columns) {
        if (c.proposal != CsvTarget::AddressMerge) {
            continue;
        }
        // "Address 1 - City" is dropped when "Address 1 - Formatted" exists. Marking it covered
        // records that its value isn't lost.
        if (formatted.count(c.group)) {
            c.proposal = CsvTarget::None;
            c.covered = true;
        } else if (c.part == AddressPart::Street && parts[c.group] == 0 &&
                   Has(WordsOf(Lower(c.name)),
                       {"address", "adresse", "dirección", "direccion", "indirizzo", "adres"})) {
            // "Home Address" without other "home" parts becomes a whole address; beside "Home
            // City" the count is 1 and it stays a street. A lone "Home Street" stays a street too,
            // as its name lacks a word for address. Looking up a group with no counted parts adds
            // it to the map with 0.
            c.proposal = CsvTarget::Address;
        }
    }
    return columns;
}

}  // namespace orbly::exchange
