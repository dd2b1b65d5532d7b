// File | Import ...: the four sources of the import dialog (and vCard files), run against the
// book. The CSV wizard's pages are asked through an interface the windows implement.
#pragma once

#include <string>
#include <vector>

#include "core/OBDoc.h"
#include "exchange/ImportReport.h"
#include "exchange/ImportWizard.h"

namespace orbly::exchange {

// The import dialog's choices, in its order; vCard files come after them.
enum class ImportSource { OwnFormat = 0, Csv = 1, Netscape = 2, OutlookExpress = 3, Vcard = 4 };

// The CSV import wizard's two pages.
class ICsvImportPages {
public:
    virtual ~ICsvImportPages() = default;
    // The mapping page; false when the user cancels.
    virtual bool ChooseMapping(std::vector<MappingRow>& rows) = 0;
    // The contacts page with its "&Merge duplicates" box; false when the user cancels.
    virtual bool ChooseContacts(std::vector<ContactRow>& rows, bool& merge) = 0;
};

// Runs the chosen import. True when the views are to be rebuilt: after every source but the
// Outlook Express message, whatever the outcome.
bool RunImport(COBDoc& doc, IDocumentUi& ui, ImportSource source, ICsvImportPages& pages);

// The import of a vCard file: its cards read (with progress and Cancel for a long file), the
// report of what will happen (adds, merges, what the book cannot keep) and its question, then
// the cards added and merged. A file that is no vCard file is said so.
ImportReport ImportVcardFile(COBDoc& doc, IDocumentUi& ui, const std::string& path);

// Files dropped on the window: the vCard files among them (".vcf", any letter case) imported one
// after the other as one step; other files are passed over. True when something was added or
// merged (the views are then rebuilt).
bool ImportDroppedFiles(COBDoc& doc, const std::vector<std::string>& files);

// The CSV import of a file: the mapping page, the records read (with progress and Cancel for a
// long file), the contacts page, the report of what will happen and its question, then the
// contacts added and merged. Nothing changes until the user has said yes to the report.
ImportReport ImportCsvFile(COBDoc& doc, IDocumentUi& ui, const std::string& path,
                           ICsvImportPages& pages);

}  // namespace orbly::exchange
