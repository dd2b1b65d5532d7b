// What the columns of another address book's CSV export hold, told from their names: Outlook
// (in English, German, French, Spanish, Italian and Dutch), Google Contacts (label and value
// pairs, formatted addresses, the older "Section 1 - ..." layout), Thunderbird, Apple and
// LinkedIn exports, and any file whose column names say what they hold in those words.
#pragma once

#include <string>
#include <vector>

#include "core/NumberLabel.h"

namespace orbly::exchange {

enum class CsvTarget {
    None,
    Name,
    Phone,
    Fax,
    Email,
    WebUrl,
    Address,
    Notes,
    AddressMerge,
    NotesMerge,
    NameMerge  // first, middle and last name columns joined with blanks
};

// The part of a postal address a column holds, for joining the parts in postal order.
enum class AddressPart { Street, City, Region, PostalCode, Country };

enum class AddressKind { Unknown, Home, Work };

struct CsvColumn {
    std::string name;  // as the header shows it, without quotes and blanks around it
    CsvTarget proposal = CsvTarget::None;
    NumberLabel label = NumberLabel::None;  // for a number: the label its name gives
    AddressPart part = AddressPart::Street;
    AddressKind kind = AddressKind::Unknown;
    // Columns of one address, one Google pair ("Phone 1 - Label" / "Phone 1 - Value"), share a
    // group ("home", "work", "phone 1"); "" for none.
    std::string group;
    bool isLabel = false;  // gives the label of its pair's value, never a value itself
    // Its values are in another column too (an address's formatted form, a part of the whole
    // name): not left out when it is not imported.
    bool covered = false;
    std::string caption;  // for Notes (Merge): the words before the value ("Job Title")
};

// The columns of a header, each with what it is proposed for. The name comes from a column
// holding the whole name when there is one, else from the name parts joined; a column of
// another person's name (manager, assistant, spouse) or a nickname is never the name. Company,
// job title, department, birthday and nickname go to the notes with their caption.
std::vector<CsvColumn> ReadColumns(const std::vector<std::string>& names);

// The label and kind a text names ("Mobile", "Work Fax", "* Home", "Geschäftlich").
struct NamedLabel {
    NumberLabel label = NumberLabel::None;
    bool fax = false;
    AddressKind kind = AddressKind::Unknown;
};
NamedLabel LabelNamedBy(const std::string& text);

}  // namespace orbly::exchange
