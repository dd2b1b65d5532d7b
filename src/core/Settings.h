// The user's preferences: one object, owned by the application, read and assigned directly by
// every part of the program; whoever changes a setting calls Save() at once.
//
// The options file "ob.opt" in the configuration folder holds, in archive encoding, the
// signature "ORBLY_OPTIONS_FILE", the version "1.30" and the 59 settings below in this order.
// Versions "1.20" (without the last three) and "1.25" (without the last two) are read too.
//
// The prefix and postfix lists live here but are stored in the address book file.
#pragma once

#include <string>
#include <vector>

namespace orbly {

class CSettings {
public:
    // Options file in the configuration folder, defaults, template tags.
    CSettings();
    // The same with the options file at `optionsPath` (tests, `orbly-cli options`).
    explicit CSettings(std::string optionsPath);

    // What Load found.
    enum class OptionsFile { Read, Missing, Foreign };
    // Reads the options file over the current values. A missing, foreign or unknown file gives
    // the defaults; at the program's own options path such a file is replaced by one holding
    // them, anywhere else it is left as it is. Never reports anything.
    OptionsFile Load();
    // Whether the options file is the program's own, in the configuration folder.
    bool IsOwnOptionsFile() const;
    // Writes every setting; a file that cannot be written leaves the old one and says nothing.
    // Returns whether the file was written.
    bool Save();
    // Every setting to its default, except strLastFile; an empty strUserName becomes the login
    // name (or "Guest").
    void LoadDefaults();
    // The built-in tags and the user's tags from "Template.txt" in the program directory.
    void LoadTemplateTags();

    const std::string& OptionsPath() const { return m_strOptionsPath; }

    // --- stored settings, in file order ---
    int nOrganizeBy;        // 0 names as entered, 1 first names, 2 last names
    int nEmailClient;       // 0 default, 1 Outlook Express, 2 Outlook 97/98, 3 Netscape 3,
                            // 4 Netscape 4.04+, 5 other
    int nBrowser;           // 0 default, 1 Netscape, 2 Internet Explorer, 3 other
    int nWordProcessor;     // 0 default, 1 other
    int nGroupDoubleClick;  // 0 edit groups, 1 mail the group
    int nActiveView;        // 0 dialer, 1 email, 2 web, 3 letters
    int nRedialSeconds;
    int nFindIn;  // 0 name, 1 phone, 2 fax, 3 email, 4 notes, 5 URL, 6 address
    int bConfirmDragging;
    int bConfirmUpdate;
    int bExportAddress;
    int bExportEmail;
    int bExportFax;
    int bExportNotes;
    int bExportUrl;
    int bExportVoice;
    int bSoundsOff;
    int bAutoRedial;
    int bAddHttpPrefix;
    int bAutoSave;
    int bSaveWindowState;
    int bExpandAddressBook;
    int bPrintAddress;
    int bPrintEmail;
    int bPrintFax;
    int bPrintNotes;
    int bPrintUrl;
    int bPrintVoice;
    int bPrintFieldCaptions;
    int bSeparateAlphabetPages;
    int bPrintBorder;
    int nPrintAlignment;  // 0 left, 1 centre, 2 right
    int nPrintFontSize;
    int nSenderFontSize;
    int nPrintLayout;  // 0 table, 1 cards, 2 envelopes, 3 labels
    int nLabelRows;
    int nLabelColumns;
    unsigned int nTabAlignment;  // 16 bottom, 32 top, 64 left, 128 right
    std::string strPrintFont;
    std::string strSenderFont;
    std::string strCaptionName;
    std::string strCaptionVoice;
    std::string strCaptionFax;
    std::string strCaptionEmail;
    std::string strCaptionUrl;
    std::string strCaptionAddress;
    std::string strCaptionNotes;
    std::string strBrowserPath;
    std::string strWordProcessorPath;
    std::string strEmailClientVersion;
    std::string strEmailClientPath;
    std::string strUserName;
    std::string strUserAddress;
    std::string strUserEmail;
    std::string strUserVoice;
    std::string strLastTemplate;
    std::string strLastFile;  // from version 1.25; not reset by the defaults
    std::string strUserFax;   // from version 1.30
    std::string strUserUrl;   // from version 1.30

    // --- not in the options file ---
    int bInternetLogging = 0;               // switched by its command, off at every start
    std::vector<std::string> BuiltInTags;   // "tag\adescription"
    std::vector<std::string> UserTags;      // "tag\adescription", from "Template.txt"
    std::vector<std::string> arrPrefixes;   // titles compared with a name's first word
    std::vector<std::string> arrPostfixes;  // suffixes compared with a name's end

private:
    void FillUserName();
    void Discard();

    std::string m_strOptionsPath;
};

}  // namespace orbly
