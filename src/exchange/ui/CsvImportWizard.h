// The CSV import wizard's windows: the mapping page with "Change Mapping ..." and its "Select
// field" dialog, and the contacts page with "&Merge duplicates" and "Invert Selection". Each page
// is a one-page wizard whose only way on is Finish; the rows are the ones the import gives.
#pragma once

#include <vector>

#include <wx/wizard.h>

#include "exchange/ImportCommand.h"
#include "widgets/CSDialog.h"

class wxCheckBox;
class wxChoice;
class wxListCtrl;

namespace orbly::exchange {

// "Select field": which field a column goes to.
class CDlgImportCSVSelField final : public widgets::CCSDialog {
public:
    static constexpr int kText = 1838, kFields = 1839;
    CDlgImportCSVSelField(wxWindow* parent, const std::string& column);
    // The chosen target; None when nothing was chosen.
    exchange::CsvTarget Target() const;
    void Choose(exchange::CsvTarget target);

private:
    wxChoice* m_fields = nullptr;
};

class CCsvMappingWizard final : public wxWizard {
public:
    static constexpr int kList = 1832, kChange = 1833;
    CCsvMappingWizard(wxWindow* parent, std::vector<exchange::MappingRow>& rows);
    bool Run();
    // The list's rows as shown, and acting on them as the user does.
    wxListCtrl& List() { return *m_list; }
    void Tick(std::size_t row, bool checked);
    void ChangeMapping();  // "Change Mapping ..." on the selected row

private:
    void ShowRow(std::size_t row);
    std::vector<exchange::MappingRow>& m_rows;
    wxWizardPageSimple* m_page = nullptr;
    wxListCtrl* m_list = nullptr;
};

class CCsvContactsWizard final : public wxWizard {
public:
    static constexpr int kList = 1834, kInvert = 1835, kMerge = 1837;
    CCsvContactsWizard(wxWindow* parent, std::vector<exchange::ContactRow>& rows, bool& merge);
    bool Run();
    wxListCtrl& List() { return *m_list; }
    wxCheckBox& Merge() { return *m_merge; }
    void InvertSelection();

private:
    void Collect();
    std::vector<exchange::ContactRow>& m_rows;
    bool& m_mergeFlag;
    wxWizardPageSimple* m_page = nullptr;
    wxListCtrl* m_list = nullptr;
    wxCheckBox* m_merge = nullptr;
};

// The pages as the import asks for them.
class CWxCsvImportPages final : public exchange::ICsvImportPages {
public:
    explicit CWxCsvImportPages(wxWindow* parent) : m_parent(parent) {}
    bool ChooseMapping(std::vector<exchange::MappingRow>& rows) override;
    bool ChooseContacts(std::vector<exchange::ContactRow>& rows, bool& merge) override;

private:
    wxWindow* m_parent;
};

}  // namespace orbly::exchange
