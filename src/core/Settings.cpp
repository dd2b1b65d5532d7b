/*
 * Holds the user's settings in memory and moves them to and from the options file in archive
 * encoding. Loading, saving and resetting all walk SettingsTable(), and std::visit picks the read,
 * write or assignment that fits each member's type, so the order of that table is the order of the
 * file. Constructing the object gives it defaults and template tags but does not read the options
 * file; that takes a separate Load(). When Load() meets a file with a wrong signature or version
 * it goes through Discard(), which resets the settings and, at the program's own path, ends in
 * Save().
 */
#include "core/Settings.h"

#include <fstream>
#include <optional>

#include "core/Archive.h"
#include "core/SettingsTable.h"
#include "platform/File.h"
#include "platform/Paths.h"

namespace orbly {
namespace {

// Load() compares this text exactly. Changing it would turn existing options files into foreign
// ones, and the one at the program's own path would then be replaced by defaults.
constexpr const char* kSignature = "ORBLY_OPTIONS_FILE";
// Save() writes this text and VersionNumber() must know it, or the next Load() rejects the file
// just written. A new stored setting needs a new text here, a branch in VersionNumber() and the
// matching sinceVersion in its table row.
constexpr const char* kVersion = "1.30";
// Appended directly to ConfigDirectory(), so that path has to bring its own trailing slash.
constexpr const char* kOptionsFileName = "ob.opt";
constexpr const char* kTagFileName = "Template.txt";

struct BuiltInTag {
    const char* tag;
    const char* description;
};

// The tags every letter template may use. "%TAG_DATE_MEDIUM" has no closing percent sign: the
// letter writer looks for exactly this text, so templates written for it keep working.
constexpr BuiltInTag kBuiltInTags[] = {
    {"%TAG_SENDER_NAME%", "Sender's Name"},
    {"%TAG_SENDER_VOICE_NUMBER%", "Sender's Voice Number(s)"},
    {"%TAG_SENDER_FAX%", "Sender's Fax Number(s)"},
    {"%TAG_SENDER_EMAIL%", "Sender's Email Address"},
    {"%TAG_SENDER_URL%", "Sender's Web URL"},
    {"%TAG_SENDER_ADDRESS%", "Sender's Postal Address"},
    {"%TAG_RECIPIENT_NAME%", "Recipient's Name"},
    {"%TAG_RECIPIENT_VOICE_NUMBER%", "Recipient's Voice Number"},
    {"%TAG_RECIPIENT_FAX%", "Recipient's Fax Number"},
    {"%TAG_RECIPIENT_EMAIL%", "Recipient's Email Address"},
    {"%TAG_RECIPIENT_URL%", "Recipient's Web URL"},
    {"%TAG_RECIPIENT_ADDRESS%", "Recipient's Postal Address"},
    {"%TAG_DATE_GENERAL%", "12/18/1998 5:34:23 PM"},
    {"%TAG_DATE_LONG%", "Saturday, Dec, 1998"},
    {"%TAG_DATE_MEDIUM", "18-Dec-1998"},
    {"%TAG_DATE_SHORT%", "12/18/1998"},
    {"%TAG_TIME_LONG%", "5:34:23 PM"},
    {"%TAG_TIME_MEDIUM%", "5:34 PM"},
};

// The separator is '\a' because ordinary punctuation occurs in the texts themselves: the
// description "Saturday, Dec, 1998" holds both spaces and commas.
std::string TagEntry(const std::string& tag, const std::string& description) {
    return tag + '\a' + description;
}

// Turns the version text into a number that can be compared with SettingEntry::sinceVersion. The
// match is exact, so "1.3" and "1.31" both give 0, which Load() treats as a foreign file: without
// a known version it cannot tell which settings the file holds.
int VersionNumber(const std::string& version) {
    if (version == "1.20") {
        return 120;
    }
    if (version == "1.25") {
        return 125;
    }
    if (version == "1.30") {
        return 130;
    }
    return 0;
}

// Reads one setting by the type of its member. It must consume exactly what WriteEntry() wrote for
// that type, because the file has no names or markers here and a mismatch would shift the settings
// after it. The assignment follows the read, so when the archive throws, this member keeps its
// earlier value.
void ReadEntry(CArchive& ar, CSettings& s, const SettingEntry& entry) {
    std::visit(
        [&](auto member) {
            using T = std::decay_t<decltype(s.*member)>;
            if constexpr (std::is_same_v<T, std::string>) {
                s.*member = ar.ReadString();
            } else if constexpr (std::is_same_v<T, unsigned int>) {
                s.*member = ar.ReadUInt();
            } else {
                // The remaining alternative of the variant is int; flags stored as int come this
                // way too.
                s.*member = ar.ReadInt();
            }
        },
        entry.member);
}

// The counterpart of ReadEntry(): the branches of the two must stay in step. Here `s` is const, so
// decltype yields a const reference; std::decay_t strips both, without which no type comparison
// would match.
void WriteEntry(CArchive& ar, const CSettings& s, const SettingEntry& entry) {
    std::visit(
        [&](auto member) {
            using T = std::decay_t<decltype(s.*member)>;
            if constexpr (std::is_same_v<T, std::string>) {
                ar.WriteString(s.*member);
            } else if constexpr (std::is_same_v<T, unsigned int>) {
                ar.WriteUInt(s.*member);
            } else {
                ar.WriteInt(s.*member);
            }
        },
        entry.member);
}

// Assigns the default from the table. The default must be held as the member's own type, since
// std::get throws std::bad_variant_access otherwise: an unsigned setting needs 16u, as a plain 16
// would be stored as int.
void SetDefault(CSettings& s, const SettingEntry& entry) {
    std::visit(
        [&](auto member) {
            using T = std::decay_t<decltype(s.*member)>;
            if constexpr (std::is_same_v<T, std::string>) {
                s.*member = std::get<const char*>(entry.defaultValue);
            } else {
                s.*member = std::get<T>(entry.defaultValue);
            }
        },
        entry.member);
}

// Compares pointers to members, not names. For a numeric setting std::get_if gives null, so the
// answer is false.
bool IsMember(const SettingEntry& entry, std::string CSettings::*member) {
    const auto* text = std::get_if<std::string CSettings::*>(&entry.member);
    return text != nullptr && *text == member;
}

}  // namespace

CSettings::CSettings() : CSettings(platform::ConfigDirectory() + kOptionsFileName) {}

// The stored int settings have no initialisers in the class, so LoadDefaults() is what first gives
// them values. Load() relies on this too: settings that an older or shortened file lacks keep what
// they hold now.
CSettings::CSettings(std::string optionsPath) : m_strOptionsPath(std::move(optionsPath)) {
    LoadDefaults();
    LoadTemplateTags();
}

// Keeps a name that is there, else takes the login name, else "Guest", so strUserName is not empty
// afterwards.
void CSettings::FillUserName() {
    if (strUserName.empty()) {
        strUserName = platform::LoginName();
        if (strUserName.empty()) {
            strUserName = "Guest";
        }
    }
}

// Resets the settings listed in the table. Members outside it, such as the tag lists, the prefix
// and postfix lists and bInternetLogging, keep their values.
void CSettings::LoadDefaults() {
    for (const auto& entry : SettingsTable()) {
        // The last book survives a reset, and a name the user typed is kept.
        if (IsMember(entry, &CSettings::strLastFile) || IsMember(entry, &CSettings::strUserName)) {
            continue;
        }
        SetDefault(*this, entry);
    }
    // The loop skipped strUserName, so in a new object it is still empty at this point.
    FillUserName();
}

// Rebuilds both lists from nothing, so calling it again does not double the tags. The user's file
// holds two lines for each tag, first the tag and then its description.
void CSettings::LoadTemplateTags() {
    BuiltInTags.clear();
    UserTags.clear();
    for (const auto& tag : kBuiltInTags) {
        BuiltInTags.push_back(TagEntry(tag.tag, tag.description));
    }
    // If the file cannot be opened, the first read fails and UserTags stays empty; no error is
    // reported.
    std::ifstream in(platform::UserOrShippedFile(kTagFileName), std::ios::binary);
    std::string tag;
    std::string description;
    const auto readLine = [&in](std::string& line) {
        if (!std::getline(in, line)) {
            return false;
        }
        // The stream is binary, so a CR LF line arrives with its CR still attached; cutting it
        // lets files with either kind of line end give the same tags.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        return true;
    };
    // The && fixes the order: tag first, description second. A last tag without a description line
    // is dropped. Blank lines are not skipped but count as a tag or a description, so a stray one
    // shifts the pairs after it.
    while (readLine(tag) && readLine(description)) {
        UserTags.push_back(TagEntry(tag, description));
    }
}

// Compares the path as text. Another spelling of the same place, such as a relative path, does not
// count as the program's own file, which makes Discard() leave it alone.
bool CSettings::IsOwnOptionsFile() const {
    return m_strOptionsPath == platform::ConfigDirectory() + kOptionsFileName;
}

// Resets the settings after Load() has rejected the file's contents. The caller closes its reader
// first, because the file may be removed here.
void CSettings::Discard() {
    LoadDefaults();
    if (!IsOwnOptionsFile()) {
        return;  // a file the program did not make is never removed or overwritten
    }
    try {
        platform::RemoveFile(m_strOptionsPath);
    } catch (const platform::FileError&) {
        // Save() below replaces it anyway when it can.
    }
    Save();
}

// Works in three stages: open the file, check signature and version, then read the settings over
// the current values. Failure in the first two stages gives defaults; failure in the third keeps
// what has been read and still returns Read.
CSettings::OptionsFile CSettings::Load() {
    // Held in an optional so that the file can be closed in the middle of the function, before
    // Discard() removes or replaces it.
    std::optional<platform::FileReader> reader;
    try {
        reader.emplace(m_strOptionsPath);
    } catch (const platform::FileError& error) {
        // LoadDefaults() and not Discard(): a file that cannot be opened is not touched here, even
        // at the program's own path. If it is missing, a later Save() creates it.
        LoadDefaults();
        return error.Cause() == platform::FileErrorCause::FileNotFound ? OptionsFile::Missing
                                                                       : OptionsFile::Foreign;
    }
    bool recognised = false;
    try {
        CArchive ar(*reader);
        if (ar.ReadString() != kSignature) {
            reader.reset();
            Discard();
            return OptionsFile::Foreign;
        }
        const int version = VersionNumber(ar.ReadString());
        if (version == 0) {
            reader.reset();
            Discard();
            return OptionsFile::Foreign;
        }
        // Set once signature and version have both been accepted. From here on an archive
        // exception means a shortened file of the program's own, not a foreign one.
        recognised = true;
        for (const auto& entry : SettingsTable()) {
            // Skips settings the file's version did not have yet. With "1.25", version is 125:
            // strLastFile (125) is read, while strUserFax and strUserUrl (130) keep their current
            // values. Reading them anyway would run past the end of the stored settings.
            if (entry.sinceVersion <= version) {
                ReadEntry(ar, *this, entry);
            }
        }
    } catch (const CArchiveException&) {
        if (!recognised) {  // too short even for the signature and version: not ours
            reader.reset();
            Discard();
            return OptionsFile::Foreign;
        }
        // A file that ends early keeps what was read; the next save writes it whole.
    } catch (const platform::FileError&) {
        // Unreadable part way: what was read stands; the next save writes the file whole.
    }
    // The file may hold an empty user name, since Save() writes it as it stands.
    FillUserName();
    return OptionsFile::Read;
}

// Writes the settings in table order with the current version text, so no sinceVersion check is
// needed. Platform file errors end in a false result, not in an exception.
bool CSettings::Save() {
    bool saved = false;
    try {
        const auto slash = m_strOptionsPath.find_last_of('/');
        // A path without a slash names a file in the current directory, so there is no folder to
        // create. For "conf/ob.opt" the folder is "conf".
        if (slash != std::string::npos) {
            platform::MakeDirectories(m_strOptionsPath.substr(0, slash));
        }
        platform::AtomicFileWriter writer(m_strOptionsPath);
        CArchive ar(writer);
        ar.WriteString(kSignature);
        ar.WriteString(kVersion);
        for (const auto& entry : SettingsTable()) {
            WriteEntry(ar, *this, entry);
        }
        // The archive is finished before Commit() puts the new file in place; the other way round,
        // a file the archive had not completed could be committed.
        ar.Close();
        writer.Commit();
        // Reached only when neither writing nor committing threw.
        saved = true;
    } catch (const platform::FileError&) {
        // Settings stay in memory; the program goes on without a message.
    }
    // After writing, so a name the user cleared stays empty in the file.
    FillUserName();
    return saved;
}

}  // namespace orbly
