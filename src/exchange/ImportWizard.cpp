/*
 * Turns the CSV import's choices into plain row lists and back. The file's columns become mapping
 * rows, which the caller can change and turn into a mapping again; the contacts read become sorted
 * rows whose ticks pick the ones to import. The preview then counts what adding them would do
 * against a name index built from the book, without touching the book, and is worded as text.
 */
#include "exchange/ImportWizard.h"

#include <algorithm>

#include "core/ContactForm.h"
#include "core/StringTable.h"
#include "core/TextCompare.h"
#include "exchange/NameIndex.h"

namespace orbly::exchange {

std::vector<MappingRow> MappingRows(const std::vector<std::string>& columns) {
    const CsvMapping proposed = DefaultMapping(columns);
    std::vector<MappingRow> rows;
    rows.reserve(columns.size());
    for (const auto& column : columns) {
        const auto it = proposed.find(column);
        const CsvTarget target = it == proposed.end() ? CsvTarget::None : it->second;
        rows.push_back({column, target, target != CsvTarget::None});
    }
    return rows;
}

void ChangeMapping(MappingRow& row, CsvTarget target) {
    row.target = target;
    row.checked = target != CsvTarget::None;
}

CsvMapping MappingFromRows(const std::vector<MappingRow>& rows) {
    CsvMapping mapping;
    for (const auto& row : rows) {
        // An unticked row is still entered, as None, so the mapping has an entry for each column
        // name in the rows.
        mapping[row.column] = row.checked ? row.target : CsvTarget::None;
    }
    return mapping;
}

std::vector<ContactRow> ContactRows(const std::vector<CData>& contacts) {
    std::vector<ContactRow> rows;
    rows.reserve(contacts.size());
    for (std::size_t i = 0; i < contacts.size(); ++i) {
        // The index travels with the row through the sort, so TickedContacts can find the contact
        // again by its place in the file.
        rows.push_back({i, contacts[i].GetName(), true});
    }
    std::stable_sort(rows.begin(), rows.end(), [](const ContactRow& a, const ContactRow& b) {
        return CompareForSorting(a.name.Utf8(), b.name.Utf8()) < 0;
    });
    return rows;
}

void InvertChecks(std::vector<ContactRow>& rows) {
    for (auto& row : rows) {
        row.checked = !row.checked;
    }
}

std::vector<CData> TickedContacts(std::vector<CData> contacts,
                                  const std::vector<ContactRow>& rows) {
    // A contact that no row names stays out, and a row whose index lies past the end is ignored.
    std::vector<bool> keep(contacts.size(), false);
    for (const auto& row : rows) {
        if (row.index < keep.size()) {
            keep[row.index] = row.checked;
        }
    }
    std::vector<CData> ticked;
    for (std::size_t i = 0; i < contacts.size(); ++i) {
        if (keep[i]) {
            ticked.push_back(std::move(contacts[i]));
        }
    }
    return ticked;
}

// The order of the tests matters: a merged contact is counted before the room is looked at, as it
// takes none. With room for one, merging on and no such names stored, Ann, ANN and Bob give one
// added, one merged and one left out for a full book.
ImportPreview PreviewImport(const COBDoc& doc, const std::vector<CData>& contacts, bool merge) {
    ImportPreview preview;
    CNameIndex names(doc);
    // The full book is tested first because the unsigned subtraction must not go below zero.
    std::size_t room =
        BookIsFull(doc) ? 0 : kLastContactId - kFirstContactId + 1 - doc.Contacts().Count();
    for (const auto& contact : contacts) {
        if (TrimmedName(contact.GetName().Bytes()).empty()) {
            ++preview.noName;
            continue;
        }
        const bool known = !names.Find(contact.GetName()).empty();
        if (merge && known) {
            ++preview.merged;
            continue;
        }
        if (room == 0) {
            ++preview.bookFull;
            continue;
        }
        --room;
        ++preview.added;
        if (known) {
            ++preview.namesakes;
        }
        // Later namesakes in the file meet this one, as they do when it is really added.
        names.Add(0, contact.GetName());
    }
    return preview;
}

std::string PreviewText(const ImportPreview& preview) {
    std::string text = FormatString(StringId::ImportPreview,
                                    {std::to_string(preview.added), std::to_string(preview.merged),
                                     std::to_string(preview.LeftOut())});
    // Adds a line for a count above zero, so reasons that did not occur are not mentioned.
    const auto line = [&text](int count, StringId id) {
        if (count > 0) {
            text += "\n" + FormatString(id, {std::to_string(count)});
        }
    };
    line(preview.noName, StringId::ImportPreviewNoName);
    line(preview.bookFull, StringId::ImportPreviewBookFull);
    line(preview.sameName, StringId::ImportPreviewSameName);
    line(preview.namesakes, StringId::ImportPreviewNamesakes);
    if (!preview.leftOutProperties.empty()) {
        text += "\n" + FormatString(StringId::ImportPreviewLeftOutProperties,
                                    {LeftOutPropertiesText(preview.leftOutProperties)});
    }
    return text + "\n\n" + std::string(LoadString(StringId::ImportPreviewQuestion));
}

}  // namespace orbly::exchange
