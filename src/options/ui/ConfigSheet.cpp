/*
 * Builds an option sheet or the wizard from its layout. The constructor takes the title, the mode
 * and the page kinds from LayoutOf and creates one page object per kind, handing each the links
 * its constructor takes. StartOn looks a kind up in the same layout and gives its index to the
 * base class, which uses it when the sheet opens.
 */
#include "options/ui/ConfigSheet.h"

#include "options/ui/WizConfigBrowser.h"
#include "options/ui/WizConfigGeneral.h"
#include "options/ui/WizConfigMail.h"
#include "options/ui/WizConfigSync.h"
#include "options/ui/WizConfigView.h"
#include "options/ui/WizConfigWordProc.h"

namespace orbly::options {

CConfigSheet::CConfigSheet(wxWindow* parent, ConfigSheet sheet, const CSettings& settings,
                           const IProgramFacts& facts, IDocumentUi& ui,
                           const AutostartLink& autostart, const SyncPageLink& syncLink)
    : CCSPropertySheet(
          parent, wxString::FromUTF8(LayoutOf(sheet).title.data(), LayoutOf(sheet).title.size()),
          LayoutOf(sheet).wizard ? Mode::Wizard : Mode::Sheet),
      m_sheet(sheet) {
    // Pages are added in layout order, so a page's index in the sheet equals its index in the
    // layout. StartOn counts on this: a kind that added no page here would shift the ones after
    // it.
    for (const ConfigPage page : LayoutOf(sheet).pages) {
        switch (page) {
            case ConfigPage::Mail:
                AddPage(new CWizConfigMail(*this, settings, facts, ui), "Mail");
                break;
            case ConfigPage::Browser:
                AddPage(new CWizConfigBrowser(*this, settings, facts, ui), "Browser");
                break;
            case ConfigPage::WordProcessor:
                AddPage(new CWizConfigWordProc(*this, settings, ui), "Word Processor");
                break;
            case ConfigPage::View:
                AddPage(new CWizConfigView(*this, settings), "View");
                break;
            case ConfigPage::General:
                AddPage(new CWizConfigGeneral(*this, settings, autostart), "General");
                break;
            case ConfigPage::Sync:
                AddPage(new CWizConfigSync(*this, syncLink), "Synchronize");
                break;
        }
    }
}

// Without a page of that kind the start page stays as it was. A wizard opens on its first page
// whatever is set here.
void CConfigSheet::StartOn(ConfigPage page) {
    const auto pages = LayoutOf(m_sheet).pages;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (pages[i] == page) {
            SetStartPage(i);
        }
    }
}

}  // namespace orbly::options
