/*
 * Decides whether autosave runs; a tick fails only if SaveModified returns false and the book
 * remains modified.
 */
#include "core/AutoSave.h"

#include "core/OBDoc.h"
#include "core/Settings.h"

namespace orbly {

bool AutoSaveWanted(const CSettings& settings) {
    return settings.bAutoSave != 0;
}

bool AutoSaveTick(COBDoc& doc) {
    return doc.SaveModified() || !doc.IsModified();
}

}  // namespace orbly
