// Autosave: while the option is on, the open book is saved every few seconds when it changed.
#pragma once

namespace orbly {

class COBDoc;
class CSettings;

inline constexpr int kAutoSavePeriodMs = 4000;

// Whether autosave is to run.
bool AutoSaveWanted(const CSettings& settings);
// One tick: the book saved when it changed. False when the save failed (the user has been told
// why): autosave then waits until it is switched on again instead of repeating the failure.
bool AutoSaveTick(COBDoc& doc);

}  // namespace orbly
