// A property sheet that shows its pages either as tabs with OK and Cancel, or as a wizard, one
// page at a time with Back, Next, Finish and Cancel. The same page objects serve both.
#pragma once

#include <wx/dialog.h>

#include <vector>

#include "widgets/CSDialog.h"

class wxBookCtrlBase;
class wxButton;

namespace orbly::options {

class CCSPropertySheet : public wxDialog {
public:
    enum class Mode { Sheet, Wizard };
    // The wizard's buttons.
    static constexpr int kBack = 0x3023;
    static constexpr int kNext = 0x3024;
    static constexpr int kFinish = 0x3025;

    CCSPropertySheet(wxWindow* parent, const wxString& title, Mode mode);

    // The window pages are created in.
    wxWindow* PageParent();
    // Adds a page (created in PageParent) with its caption.
    void AddPage(widgets::CCSPropertyPage* page, const wxString& caption);

    bool IsWizard() const { return m_mode == Mode::Wizard; }
    // Which of Back, Next and Finish the wizard shows (kWizardBack | kWizardNext |
    // kWizardFinish): Finish stands in Next's place.
    void SetWizardButtons(unsigned flags);

    // The page a sheet (not a wizard) opens on; the first unless set.
    void SetStartPage(std::size_t index) { m_startPage = index; }
    // Opens the start page, then the dialog: wxID_OK after OK or Finish, else wxID_CANCEL.
    int ShowModal() override;

    std::size_t PageCount() const { return m_pages.size(); }
    widgets::CCSPropertyPage* Page(std::size_t index) const { return m_pages.at(index); }
    std::size_t ActiveIndex() const;
    widgets::CCSPropertyPage* ActivePage() const { return Page(ActiveIndex()); }
    // Every page writes its values into the settings.
    void GetValues(CSettings& settings) const;

    // Sizes the window and opens the start page (ShowModal does this first).
    void Start();
    // What the buttons do, also for tests: moves by `step` pages when the page may be left.
    void Move(int step);
    // The active page is left as OK and Finish leave it; false keeps it open.
    bool LeaveActivePage();
    void Finish();

private:
    void Activate(std::size_t index);

    Mode m_mode;
    wxBookCtrlBase* m_book = nullptr;
    std::vector<widgets::CCSPropertyPage*> m_pages;
    std::size_t m_startPage = 0;
    wxButton* m_back = nullptr;
    wxButton* m_next = nullptr;
    wxButton* m_finish = nullptr;
};

}  // namespace orbly::options
