/*
 * Keeps the record of an installation as a small binary file: a flag followed by five texts with
 * their lengths. Save and Read must agree on the order of the texts, as nothing in the file names
 * them. Both fall back on Forget when the record cannot be relied on.
 */
#include "setup/InstallLog.h"

#include "platform/File.h"

namespace orbly::setup {
namespace {

// Lowest byte first, whatever the machine: 279 (0x117) is stored as 17 01 00 00.
void PutInt(std::string& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

bool GetInt(const std::string& in, std::size_t& pos, std::uint32_t& value) {
    // `pos` must not be beyond the end, or this unsigned subtraction would wrap.
    if (in.size() - pos < 4) {
        return false;
    }
    value = 0;
    for (int i = 0; i < 4; ++i) {
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(in[pos + i])) << (8 * i);
    }
    pos += 4;
    return true;
}

}  // namespace

// The application name, startup link name and log path stay as they are.
void CInstallLog::Forget() {
    bInstalled = false;
    strDestination.clear();
    strProgramFolder.clear();
    strRegistryEntry.clear();
}

void CInstallLog::Read() {
    std::string bytes;
    try {
        bytes = platform::ReadWholeFile(strLogPath);
    } catch (const platform::FileError&) {
        return;
    }
    std::size_t pos = 0;
    std::uint32_t flag = 0;
    std::string texts[5];
    bool whole = GetInt(bytes, pos, flag);
    for (std::string& text : texts) {
        std::uint32_t length = 0;
        // The length is compared with the bytes left, not added to `pos`, so a huge value cannot
        // overflow.
        if (!whole || !GetInt(bytes, pos, length) || length > kLongestLogText ||
            bytes.size() - pos < length) {
            whole = false;
            break;
        }
        text = bytes.substr(pos, length);
        pos += length;
    }
    if (!whole) {
        Forget();
        return;
    }
    // Fields are set only after all five texts were read, so a damaged log never fills just some
    // of them.
    bInstalled = flag != 0;
    strDestination = texts[0];
    strProgramFolder = texts[1];
    strRegistryEntry = texts[2];
    strAppName = texts[3];
    strStartupLinkName = texts[4];
}

bool CInstallLog::Save() {
    try {
        if (!bWrite) {
            if (platform::FileExists(strLogPath)) {
                platform::RemoveFile(strLogPath);
            }
            return true;
        }
        std::string bytes;
        PutInt(bytes, bInstalled ? 1 : 0);
        for (const std::string* text : {&strDestination, &strProgramFolder, &strRegistryEntry,
                                        &strAppName, &strStartupLinkName}) {
            // A text over the limit stops before any writing, so a log already on disk stays.
            if (text->size() > kLongestLogText) {
                Forget();
                return false;
            }
            PutInt(bytes, static_cast<std::uint32_t>(text->size()));
            bytes += *text;
        }
        platform::WriteWholeFile(strLogPath, bytes);
    } catch (const platform::FileError&) {
        Forget();
        return false;
    }
    return true;
}

}  // namespace orbly::setup
