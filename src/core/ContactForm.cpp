/*
 * Moves texts between the contact form and a contact, and decides from those texts what an update
 * may do. FieldsOf fills the fields from the contact's display name, first values and notes; on
 * the way back NameToStore and AddressToStore undo what is there for display only, and StoreFields
 * writes the result. The checks for updating and removing work on the same FormFields value and
 * leave the contact unchanged.
 */
#include "core/ContactForm.h"

#include "core/OBDoc.h"

namespace orbly {

// For " Anna Berg " first is 1 and last is 9, so 9 characters are kept. Blanks inside the name
// stay as they are.
std::string TrimmedName(std::string_view nameText) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const auto first = nameText.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = nameText.find_last_not_of(kBlanks);
    return std::string(nameText.substr(first, last - first + 1));
}

std::string AddressHint() {
    return std::string(LoadString(StringId::AddressHint));
}

FormFields FieldsOf(const COBDoc& doc, const CData& contact) {
    FormFields f;
    f.name = doc.Directory().GetDisplayName(contact.GetName());
    f.voice = contact.GetPhone().Bytes();
    f.fax = contact.GetFax().Bytes();
    f.email = contact.GetEmail().Bytes();
    f.url = contact.GetURL().Bytes();
    f.address = contact.GetAddress().Bytes();
    f.notes = contact.GetNotes().Bytes();
    return f;
}

// The comparison is exact, so even one changed character makes the text an address to be stored.
std::string AddressToStore(const std::string& addressText) {
    return addressText == AddressHint() ? std::string() : addressText;
}

std::string NameToStore(const COBDoc& doc, const CData& contact, const std::string& nameText) {
    return nameText == doc.Directory().GetDisplayName(contact.GetName()) ? contact.GetName().Bytes()
                                                                         : nameText;
}

// SetData takes address, notes and URL in another order than FormFields declares them. The
// arguments have the same type, so swapped ones would compile and land in the wrong field.
void StoreFields(CData& contact, const std::string& name, const FormFields& fields) {
    contact.SetData(name, fields.voice, fields.fax, fields.email, AddressToStore(fields.address),
                    fields.notes, fields.url);
}

// Looks only at which kinds are present and does not compare texts: fields equal to the contact's
// own also give true. Whether anything differs is for IsUpdateCommandValid to tell.
bool ChangesExistingInformation(const CData& contact, const FormFields& fields) {
    // Filling in a value of a kind the contact has none of changes nothing that exists.
    for (const FieldType type : kFieldTypes) {
        if (CanRemoveMultipleEntry(fields, type) && contact.Values(type).empty()) {
            return false;
        }
    }
    return fields.notes.empty() || !contact.GetNotes().empty();
}

bool IsUpdateCommandValid(const COBDoc& doc, std::uint32_t selection, const FormFields& fields) {
    if (IsSectionOrNothing(selection)) {
        return true;  // a section or nothing: Update adds
    }
    const CData* contact = doc.GetEntry(selection);
    if (!IsContactId(selection) || contact == nullptr) {
        return false;
    }
    // Compared as display texts, since the form shows the display name, which may differ from the
    // stored one.
    if (fields.name != doc.Directory().GetDisplayName(contact->GetName())) {
        return true;
    }
    // The fields go into an empty scratch contact under the stored name, so the comparison sees
    // them just as an update would store them, with the address hint already dropped. Only first
    // values are compared; further values of the contact play no part.
    CData shown;
    StoreFields(shown, contact->GetName().Bytes(), fields);
    return !shown.CompareDisplayEntries(*contact);
}

FormFields WithField(FormFields fields, FieldType type, std::string value) {
    switch (type) {
        case FieldType::Voice:
            fields.voice = std::move(value);
            break;
        case FieldType::Fax:
            fields.fax = std::move(value);
            break;
        case FieldType::Email:
            fields.email = std::move(value);
            break;
        case FieldType::Url:
            fields.url = std::move(value);
            break;
        case FieldType::Address:
            fields.address = std::move(value);
            break;
    }
    return fields;
}

// The result refers into `fields` and must not outlive it, so don't keep the reference when
// passing a temporary.
const std::string& FieldText(const FormFields& fields, FieldType type) {
    switch (type) {
        case FieldType::Voice:
            return fields.voice;
        case FieldType::Fax:
            return fields.fax;
        case FieldType::Email:
            return fields.email;
        case FieldType::Url:
            return fields.url;
        case FieldType::Address:
            break;
    }
    return fields.address;
}

bool CanRemoveMultipleEntry(const FormFields& fields, FieldType type) {
    const std::string& text = FieldText(fields, type);
    return !(type == FieldType::Address ? AddressToStore(text) : text).empty();
}

// The three ids are filled in by position as caption, prompt and label; they share one type, so a
// wrong order would compile.
SingleItemTexts AddAnotherTexts(FieldType type) {
    switch (type) {
        case FieldType::Voice:
            return {StringId::AddVoiceCaption, StringId::AddVoicePrompt, StringId::AddVoiceLabel};
        case FieldType::Fax:
            return {StringId::AddFaxCaption, StringId::AddFaxPrompt, StringId::AddFaxLabel};
        case FieldType::Email:
            return {StringId::AddEmailCaption, StringId::AddEmailPrompt, StringId::AddEmailLabel};
        case FieldType::Url:
            return {StringId::AddUrlCaption, StringId::AddUrlPrompt, StringId::AddUrlLabel};
        case FieldType::Address:
            break;
    }
    return {StringId::AddAddressCaption, StringId::AddAddressPrompt, StringId::AddAddressLabel};
}

std::string FilterForFileName(std::string text) {
    for (const char c : {'\\', '/', '?', '*', '<', '>', '|'}) {
        if (const auto pos = text.find(c); pos != std::string::npos) {
            text[pos] = ' ';
        }
    }
    return text;
}

}  // namespace orbly
