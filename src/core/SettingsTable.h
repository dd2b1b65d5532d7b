// The stored settings as data: name, type, default and the options file version that brought
// each one, in file order. Loading, saving, defaults and `orbly-cli options` all walk this table.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "core/Settings.h"

namespace orbly {

struct SettingEntry {
    const char* name;  // the member's name, as the program's sources call it
    std::variant<int CSettings::*, unsigned int CSettings::*, std::string CSettings::*> member;
    std::variant<int, unsigned int, const char*> defaultValue;
    int sinceVersion;  // 120, 125 or 130: the first options file version that holds it
};

// Entries 3 to 61 of the options file (after the signature and the version).
const std::vector<SettingEntry>& SettingsTable();

// A setting's value as text: numbers in decimal, texts as stored.
std::string SettingText(const CSettings& settings, const SettingEntry& entry);

}  // namespace orbly
