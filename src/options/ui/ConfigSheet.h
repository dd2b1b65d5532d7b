// The option sheets and the configuration wizard, with the pages their layout names.
#pragma once

#include "options/ConfigSheets.h"
#include "options/OptionPages.h"
#include "options/ui/PropertySheet.h"
#include "options/ui/WizConfigSync.h"

namespace orbly::options {

class CConfigSheet final : public CCSPropertySheet {
public:
    // The pages read `settings` now and write them only through GetValues.
    CConfigSheet(wxWindow* parent, ConfigSheet sheet, const CSettings& settings,
                 const IProgramFacts& facts, IDocumentUi& ui, const AutostartLink& autostart,
                 const SyncPageLink& syncLink = {});
    // Opens the sheet on its page of that kind, when it has one.
    void StartOn(ConfigPage page);

    ConfigSheet Kind() const { return m_sheet; }
    // The page of that type, or null when the sheet has none.
    template <class PageType>
    PageType* Find() const {
        for (std::size_t i = 0; i < PageCount(); ++i) {
            if (auto* page = dynamic_cast<PageType*>(Page(i))) {
                return page;
            }
        }
        return nullptr;
    }

private:
    ConfigSheet m_sheet;
};

}  // namespace orbly::options
