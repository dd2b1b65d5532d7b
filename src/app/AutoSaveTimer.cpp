/*
 * Starts and stops the autosave timer as the settings change, and ends it when AutoSaveTick
 * returns false on a tick.
 */
#include "app/AutoSaveTimer.h"

#include "core/AutoSave.h"

namespace orbly::app {

void CAutoSaveTimer::Follow(const CSettings& settings) {
    const bool wanted = AutoSaveWanted(settings);
    if (wanted && !IsRunning()) {
        Start(kAutoSavePeriodMs);
    } else if (!wanted && IsRunning()) {
        Stop();
    }
}

void CAutoSaveTimer::Notify() {
    if (!AutoSaveTick(m_doc)) {
        Stop();
    }
}

}  // namespace orbly::app
