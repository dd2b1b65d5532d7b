// The Browser page (1014): which browser Visit Web Site opens, and the http:// prefix.
#pragma once

#include <array>

#include "options/OptionPages.h"
#include "options/ui/ConfigPage.h"

class wxCheckBox;

namespace orbly::options {

// Works on a BrowserPage of its own, open to callers through State(). CSettings comes in only
// through the constructor, as const, and through GetValues.
class CWizConfigBrowser final : public CConfigPage {
public:
    static constexpr int kDefault = 1670;
    // The ids don't rise in the order listed: kNetscape is 1672 and kExplorer 1671, so an id minus
    // kDefault doesn't give its place in this list.
    static constexpr int kNetscape = 1672;
    static constexpr int kExplorer = 1671;
    static constexpr int kOther = 1673;
    static constexpr int kPath = 1669;
    static constexpr int kBrowse = 1667;
    static constexpr int kAddHttp = 1668;

    CWizConfigBrowser(CCSPropertySheet& sheet, const CSettings& settings,
                      const IProgramFacts& facts, IDocumentUi& ui);

    void OnSetActive() override;
    void GetValues(CSettings& settings) override;
    void Choose(int choice);
    const BrowserPage& State() const { return m_page; }

private:
    bool Leave() override;
    void ReadFields();
    void Show();

    // Held by reference, as m_ui is, so both objects must outlive the page.
    const IProgramFacts& m_facts;
    IDocumentUi& m_ui;
    BrowserPage m_page;
    std::array<wxRadioButton*, 4> m_choices{};
    PathRow m_path{};
    wxCheckBox* m_addHttp = nullptr;
};

}  // namespace orbly::options
