// options show / reset: the options file as the program reads and writes it.
#include <iostream>

#include "cli/Commands.h"
#include "core/Settings.h"
#include "core/SettingsTable.h"
#include "platform/TextEncoding.h"

namespace orbly::cli {

int CommandOptions(const Args& args) {
    if (args.empty() || args.size() > 2 || (args[0] != "show" && args[0] != "reset")) {
        return 2;
    }
    CSettings settings = args.size() == 2 ? CSettings(args[1]) : CSettings();
    if (settings.Load() == CSettings::OptionsFile::Foreign && !settings.IsOwnOptionsFile()) {
        // Showing never writes, and nothing else is written over.
        std::cerr << text::ToUtf8(settings.OptionsPath())
                  << " is not an options file of Orbly; it was left as it is.\n";
        return 1;
    }
    if (args[0] == "reset") {
        settings.LoadDefaults();
        if (!settings.Save()) {
            std::cerr << "Could not write " << settings.OptionsPath() << '\n';
            return 1;
        }
        return 0;
    }
    for (const auto& entry : SettingsTable()) {
        std::cout << entry.name << '\t' << text::ToUtf8(SettingText(settings, entry)) << '\n';
    }
    return 0;
}

}  // namespace orbly::cli
