/*
 * Lists the stored settings once, as rows of name, member pointer, default and first version, and
 * turns a setting's value into text. CSettings walks the rows to load, save and reset itself, so a
 * row's position decides its place in the options file. The table is built at the first call and
 * does not change afterwards.
 */
#include "core/SettingsTable.h"

namespace orbly {

// Makes the name and the member pointer from the same word, so the two cannot drift apart. The
// type of `def` selects the alternative of defaultValue and must fit the member: int for int, 16u
// for unsigned int, a literal for std::string.
#define ORBLY_SETTING(member, def, since) \
    SettingEntry { #member, &CSettings::member, def, since }

// Reordering or removing a row, or adding one under a version number already in use, would shift
// what Load() reads from existing files. New settings therefore need a new, higher sinceVersion.
const std::vector<SettingEntry>& SettingsTable() {
    // A function-local static is built once, at the first call, and lives until the program ends,
    // so callers may keep the reference.
    static const std::vector<SettingEntry> table = {
        ORBLY_SETTING(nOrganizeBy, 0, 120),
        ORBLY_SETTING(nEmailClient, 0, 120),
        ORBLY_SETTING(nBrowser, 0, 120),
        ORBLY_SETTING(nWordProcessor, 0, 120),
        ORBLY_SETTING(nGroupDoubleClick, 0, 120),
        ORBLY_SETTING(nActiveView, 0, 120),
        ORBLY_SETTING(nRedialSeconds, 6, 120),
        ORBLY_SETTING(nFindIn, 0, 120),
        ORBLY_SETTING(bConfirmDragging, 1, 120),
        ORBLY_SETTING(bConfirmUpdate, 1, 120),
        ORBLY_SETTING(bExportAddress, 1, 120),
        ORBLY_SETTING(bExportEmail, 1, 120),
        ORBLY_SETTING(bExportFax, 1, 120),
        ORBLY_SETTING(bExportNotes, 1, 120),
        ORBLY_SETTING(bExportUrl, 1, 120),
        ORBLY_SETTING(bExportVoice, 1, 120),
        ORBLY_SETTING(bSoundsOff, 0, 120),
        ORBLY_SETTING(bAutoRedial, 0, 120),
        ORBLY_SETTING(bAddHttpPrefix, 1, 120),
        ORBLY_SETTING(bAutoSave, 1, 120),
        ORBLY_SETTING(bSaveWindowState, 1, 120),
        ORBLY_SETTING(bExpandAddressBook, 1, 120),
        ORBLY_SETTING(bPrintAddress, 1, 120),
        ORBLY_SETTING(bPrintEmail, 1, 120),
        ORBLY_SETTING(bPrintFax, 1, 120),
        ORBLY_SETTING(bPrintNotes, 1, 120),
        ORBLY_SETTING(bPrintUrl, 1, 120),
        ORBLY_SETTING(bPrintVoice, 1, 120),
        ORBLY_SETTING(bPrintFieldCaptions, 0, 120),
        ORBLY_SETTING(bSeparateAlphabetPages, 0, 120),
        ORBLY_SETTING(bPrintBorder, 1, 120),
        ORBLY_SETTING(nPrintAlignment, 0, 120),
        ORBLY_SETTING(nPrintFontSize, 12, 120),
        ORBLY_SETTING(nSenderFontSize, 10, 120),
        ORBLY_SETTING(nPrintLayout, 0, 120),
        ORBLY_SETTING(nLabelRows, 7, 120),
        ORBLY_SETTING(nLabelColumns, 3, 120),
        ORBLY_SETTING(nTabAlignment, 16u, 120),
        ORBLY_SETTING(strPrintFont, "Times New Roman", 120),
        ORBLY_SETTING(strSenderFont, "Arial", 120),
        ORBLY_SETTING(strCaptionName, "Name : ", 120),
        ORBLY_SETTING(strCaptionVoice, "Voice : ", 120),
        ORBLY_SETTING(strCaptionFax, "Fax : ", 120),
        ORBLY_SETTING(strCaptionEmail, "Email : ", 120),
        ORBLY_SETTING(strCaptionUrl, "URL : ", 120),
        ORBLY_SETTING(strCaptionAddress, "Address : ", 120),
        ORBLY_SETTING(strCaptionNotes, "Notes : ", 120),
        ORBLY_SETTING(strBrowserPath, "", 120),
        ORBLY_SETTING(strWordProcessorPath, "", 120),
        ORBLY_SETTING(strEmailClientVersion, "", 120),
        ORBLY_SETTING(strEmailClientPath, "", 120),
        ORBLY_SETTING(strUserName, "", 120),
        ORBLY_SETTING(strUserAddress, "", 120),
        ORBLY_SETTING(strUserEmail, "", 120),
        ORBLY_SETTING(strUserVoice, "", 120),
        ORBLY_SETTING(strLastTemplate, "", 120),
        ORBLY_SETTING(strLastFile, "", 125),
        ORBLY_SETTING(strUserFax, "", 130),
        ORBLY_SETTING(strUserUrl, "", 130),
    };
    return table;
}

#undef ORBLY_SETTING

// Returns a copy, so the text stays valid when the setting changes later. Flags come out as
// numbers: bAutoSave at its default gives "1".
std::string SettingText(const CSettings& settings, const SettingEntry& entry) {
    return std::visit(
        [&](auto member) -> std::string {
            const auto& value = settings.*member;
            // `value` is a const reference; std::decay_t reduces it to the plain type so that the
            // comparison with std::string can match.
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
                return value;
            } else {
                return std::to_string(value);
            }
        },
        entry.member);
}

}  // namespace orbly
