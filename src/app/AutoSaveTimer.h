// The timer that runs autosave for the main window.
#pragma once

#include <wx/timer.h>

namespace orbly {
class COBDoc;
class CSettings;
}  // namespace orbly

namespace orbly::app {

class CAutoSaveTimer final : public wxTimer {
public:
    explicit CAutoSaveTimer(COBDoc& doc) : m_doc(doc) {}
    ~CAutoSaveTimer() override { Stop(); }
    // Starts or stops as the settings say; a running timer keeps its rhythm.
    void Follow(const CSettings& settings);
    void Notify() override;

private:
    COBDoc& m_doc;
};

}  // namespace orbly::app
