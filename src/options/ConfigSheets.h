// The option sheets of the Options menu and the configuration wizard: which pages each shows,
// its title, whether OK saves the options at once, the wizard's buttons per page, and what a
// change of the options asks of the windows afterwards.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace orbly {
class CSettings;
}

namespace orbly::options {

// Sync: the account the open book is kept in step with; kept beside the book, not in the
// options file.
enum class ConfigPage { Mail, Browser, WordProcessor, View, General, Sync };

enum class ConfigSheet {
    Wizard,          // 33008 "Configuration", also on the first run
    MailAndBrowser,  // 33024
    WordProcessor,   // 33051
    General,         // 33053, with the book's Synchronize page
    Confirmations,   // from the Sounds command
};

struct SheetLayout {
    std::string_view title;
    std::span<const ConfigPage> pages;
    bool wizard;       // Back / Next / Finish in place of tabs and OK
    bool savesAtOnce;  // OK writes the options file; otherwise the next save does
};
const SheetLayout& LayoutOf(ConfigSheet sheet);

// The wizard's buttons, as flags.
inline constexpr unsigned kWizardBack = 1;
inline constexpr unsigned kWizardNext = 2;
inline constexpr unsigned kWizardFinish = 4;
// The buttons a page sets when it opens or is left; nothing when it leaves them as they are.
std::optional<unsigned> WizardButtonsOnOpen(ConfigPage page);
std::optional<unsigned> WizardButtonsOnLeave(ConfigPage page);

// What the windows do after a sheet's values were taken.
struct SheetEffects {
    bool rebuildAutosave = false;  // bAutoSave changed: the autosave timer is set up again
    bool refreshViews = false;     // the organisation or the prefix and postfix lists changed
    bool listsChanged = false;     // the lists are kept in the book: it is modified
};
SheetEffects EffectsOf(const CSettings& before, const CSettings& after);

}  // namespace orbly::options
