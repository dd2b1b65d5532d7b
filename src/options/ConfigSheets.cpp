/*
 * Answers the option sheets' fixed questions by lookup, without touching a window. A sheet leads
 * to a layout whose page list points into the constant arrays here, and a page leads to the wizard
 * buttons for opening and leaving it. Two states of the settings are compared to find the
 * follow-up work.
 */
#include "options/ConfigSheets.h"

#include "core/Settings.h"

namespace orbly::options {
namespace {

constexpr ConfigPage kAllPages[] = {ConfigPage::Mail, ConfigPage::Browser,
                                    ConfigPage::WordProcessor, ConfigPage::View,
                                    ConfigPage::General};
constexpr ConfigPage kMailAndBrowser[] = {ConfigPage::Mail, ConfigPage::Browser};
constexpr ConfigPage kWordProcessor[] = {ConfigPage::WordProcessor};
constexpr ConfigPage kGeneral[] = {ConfigPage::General};
constexpr ConfigPage kGeneralAndSync[] = {ConfigPage::General, ConfigPage::Sync};

}  // namespace

// The layouts are built on the first call and live until the program ends, so callers may keep the
// reference.
const SheetLayout& LayoutOf(ConfigSheet sheet) {
    static const SheetLayout kWizard{"Configuration", kAllPages, true, true};
    static const SheetLayout kMail{"Email and Browser configuration", kMailAndBrowser, false, true};
    static const SheetLayout kWord{"Choose Word Processor", kWordProcessor, false, false};
    static const SheetLayout kGeneralSheet{"General Options", kGeneralAndSync, false, false};
    static const SheetLayout kConfirmations{"Confirmation dialogs", kGeneral, false, true};
    switch (sheet) {
        case ConfigSheet::Wizard:
            return kWizard;
        case ConfigSheet::MailAndBrowser:
            return kMail;
        case ConfigSheet::WordProcessor:
            return kWord;
        case ConfigSheet::General:
            return kGeneralSheet;
        case ConfigSheet::Confirmations:
            break;
    }
    // Confirmations arrives here through its break, as would a value outside the enum, so each
    // path returns a valid layout.
    return kConfirmations;
}

std::optional<unsigned> WizardButtonsOnOpen(ConfigPage page) {
    switch (page) {
        case ConfigPage::Mail:
            return kWizardNext;
        case ConfigPage::General:
            return kWizardBack | kWizardFinish;
        // The pages between keep what leaving the last one set: Mail to Browser gives 1 | 2 = 3,
        // Back and Next, and Browser changes nothing.
        default:
            return std::nullopt;
    }
}

std::optional<unsigned> WizardButtonsOnLeave(ConfigPage page) {
    if (page == ConfigPage::Mail || page == ConfigPage::General) {
        return kWizardBack | kWizardNext;
    }
    return std::nullopt;
}

// `before` must be a copy taken before the pages write their values; comparing an object with
// itself reports no change.
SheetEffects EffectsOf(const CSettings& before, const CSettings& after) {
    SheetEffects effects;
    effects.rebuildAutosave = before.bAutoSave != after.bAutoSave;
    effects.listsChanged =
        before.arrPrefixes != after.arrPrefixes || before.arrPostfixes != after.arrPostfixes;
    // Reads listsChanged, so that has to be worked out first.
    effects.refreshViews = before.nOrganizeBy != after.nOrganizeBy || effects.listsChanged;
    return effects;
}

}  // namespace orbly::options
