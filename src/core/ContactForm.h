// What the contact form decides, apart from its window: which name is stored, whether an update
// changes existing information (and so asks first), when Update is possible, how a field's
// further values are added and removed, and the texts of those commands.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/Data.h"
#include "core/FieldType.h"
#include "core/StringTable.h"

namespace orbly {

class COBDoc;

// The texts the form shows, as stored bytes.
struct FormFields {
    std::string name, voice, fax, email, url, address, notes;
};

// The form's texts for a contact: its display name, its primary values and its notes.
FormFields FieldsOf(const COBDoc& doc, const CData& contact);

// The hint the address text shows while the chooser is focused and there is no address.
std::string AddressHint();
// The address text as the form stores it: the hint counts as empty.
std::string AddressToStore(const std::string& addressText);

// The name text without the blanks, tabs and line breaks around it: a name of blanks only is
// no name, and would give a contact the directory cannot show.
std::string TrimmedName(std::string_view nameText);

// The name an update stores: the stored name when the text is the contact's display name (so
// "Berg, Anna" shown by last names does not replace "Anna Berg"), else the text.
std::string NameToStore(const COBDoc& doc, const CData& contact, const std::string& nameText);

// Stores the form's texts into the contact: name and notes replaced, each value made the first
// of its list (an empty text removes the first value).
void StoreFields(CData& contact, const std::string& name, const FormFields& fields);

// Whether storing the fields changes what the contact holds, rather than only filling in values
// it does not have yet: then the update asks for confirmation.
bool ChangesExistingInformation(const CData& contact, const FormFields& fields);

// Whether Update can run for the directory's selection.
bool IsUpdateCommandValid(const COBDoc& doc, std::uint32_t selection, const FormFields& fields);

// The fields with one field's text replaced.
FormFields WithField(FormFields fields, FieldType type, std::string value);
const std::string& FieldText(const FormFields& fields, FieldType type);
// Whether the form shows a value of the kind (the address hint counts as none).
bool CanRemoveMultipleEntry(const FormFields& fields, FieldType type);

struct SingleItemTexts {
    StringId caption, prompt, label;
};
SingleItemTexts AddAnotherTexts(FieldType type);

// The text with the first \ / ? * < > | each replaced by a blank: a name that can be a file name.
std::string FilterForFileName(std::string text);

}  // namespace orbly
