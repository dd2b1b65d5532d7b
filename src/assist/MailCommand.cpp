/*
 * Hands the chosen addresses to the e-mail program named in the settings. RunSendMail collects
 * them in a CEmail, which forms each entry to suit the client; LaunchEmailClient lets PlanMail
 * decide what to start and then carries the plan out. A plan holds an error message, a link or a
 * command line, and an empty plan starts nothing. Planning has effects of its own: for Outlook and
 * Netscape it can write the advertisement and message files that the command line names.
 */
#include "assist/MailCommand.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "core/Data.h"
#include "core/DocumentUi.h"
#include "core/Launching.h"
#include "core/OBDoc.h"
#include "core/ProgramRegistry.h"
#include "core/Settings.h"
#include "core/StringTable.h"
#include "core/ValueCommands.h"
#include "platform/File.h"
#include "platform/Launcher.h"
#include "platform/Profile.h"
#include "platform/TextEncoding.h"
#include "platform/VersionInfo.h"

namespace orbly::assist {
namespace {

// The clients whose entries carry the contact's name beside the address; the others get the bare
// address.
bool UsesNameForm(int client) {
    return client == static_cast<int>(MailClient::OutlookExpress) ||
           client == static_cast<int>(MailClient::Netscape4);
}

std::string Joined(const std::vector<std::string>& entries, const std::string& separator) {
    std::string text;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        text += (i == 0 ? "" : separator) + entries[i];
    }
    return text;
}

// Changes only A to Z and leaves all other bytes alone, so the result does not depend on the
// locale.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    });
    return text;
}

// Text files for the clients have CR LF line ends.
std::string WithCrLf(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A line feed that already has its carriage return is left alone, so "a\r\nb" is not given
        // a second one.
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) {
            out += '\r';
        }
        out += text[i];
    }
    return out;
}

// "OBAd.txt" in the folder, made anew; "" when it cannot be written.
std::string WriteAdvertisement(const MailFiles& files) {
    // Without a folder the path would start at the root directory, so nothing is written.
    if (files.folder.empty()) {
        return "";
    }
    const std::string path = files.folder + "/OBAd.txt";
    try {
        platform::WriteWholeFile(
            path, WithCrLf(FormatString(StringId::MailAdvertisement, {files.makerWebAddress})));
    } catch (const platform::FileError&) {
        return "";
    }
    return path;
}

// A fresh message file "yjmXXXXXX.txt" holding the recipients; "" when it cannot be written.
std::string WriteMessageFile(const MailFiles& files, const std::string& recipients) {
    if (files.folder.empty()) {
        return "";
    }
    std::string name = files.folder + "/yjmXXXXXX.txt";
    // The 4 is the length of ".txt", which mkstemps leaves in place. It writes the letters it
    // chose into `name` itself, so afterwards `name` is the real path.
    const int fd = mkstemps(name.data(), 4);  // mode 0600, never an existing file
    if (fd < 0) {
        return "";
    }
    // The empty line ends the header part of the message, leaving the body empty.
    const std::string text = "TO: " + recipients + "\r\n\r\n";
    // A short write counts as a failure, and the half-written file is removed below.
    const bool written = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    close(fd);
    if (!written) {
        unlink(name.c_str());
        return "";
    }
    return name;
}

// A plan with only a message: LaunchEmailClient shows it and starts nothing.
MailPlan Say(StringId id) {
    MailPlan plan;
    plan.message = std::string(LoadString(id));
    return plan;
}

// The advertisement file is part of the command line, so Outlook is not started when it cannot be
// written. All recipients form one argument, separated by "; ".
MailPlan PlanOutlook(const std::string& program, const std::vector<std::string>& entries,
                     const MailFiles& files) {
    if (!platform::FileExists(program)) {
        return Say(StringId::MailNoOutlook);
    }
    const std::string version = platform::CVersionInfo(program).ProductVersion();
    const std::string advertisement = WriteAdvertisement(files);
    if (advertisement.empty()) {
        return Say(StringId::MailNoSpace);
    }
    MailPlan plan;
    const std::string recipients = Joined(entries, "; ");
    // The product version is compared as a whole string, so just this one gets the first form of
    // the arguments.
    if (version == "8,0,0,35") {
        plan.argv = {program, "-c", "IPM.NOTE", "/a", advertisement, "/m", recipients};
    } else {
        plan.argv = {program, "/c", "IPM.EMAIL", "/a", advertisement, "/m", recipients};
    }
    return plan;
}

MailPlan PlanNetscape(const std::string& program, const std::vector<std::string>& entries,
                      const MailFiles& files) {
    if (!platform::FileExists(program)) {
        return Say(StringId::MailNoNetscape);
    }
    MailPlan plan;
    const std::string recipients = Joined(entries, ", ");
    // The program's own version text decides here, whichever of the two Netscape settings was
    // chosen. This comes before any file is written, as the link needs none.
    if (Lower(GetClientVersion(program)).find("gold") != std::string::npos) {
        plan.argv = {program, MailtoLink(entries)};  // Netscape 3 takes the link
        return plan;
    }
    const std::string advertisement = WriteAdvertisement(files);
    // The message file is tried only after the advertisement, so an empty `message` stands for the
    // failure of either one.
    const std::string message =
        advertisement.empty() ? std::string() : WriteMessageFile(files, recipients);
    if (message.empty()) {
        return Say(StringId::MailNoSpace);
    }
    plan.argv = {program, "-compose", message, "-" + advertisement};
    return plan;
}

}  // namespace

// A quoted name may hold a quotation mark or a backslash only behind a backslash: Ann "Bo" Lee
// becomes "Ann \"Bo\" Lee", followed by the address in angle brackets.
std::string MailEntry(const std::string& name, const std::string& address, int client) {
    if (!UsesNameForm(client)) {
        return address;
    }
    std::string quoted;
    for (const char c : name) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
        }
        quoted += c;
    }
    return "\"" + quoted + "\" <" + address + ">";
}

// Entries are turned into UTF-8 and each byte outside the plain set is written as % and two hex
// digits: a blank becomes %20, an é becomes %C3%A9. The commas between entries stay as they are,
// while a comma inside an entry becomes %2C and so cannot split it. An empty list gives just
// "mailto:".
std::string MailtoLink(const std::vector<std::string>& entries) {
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string link = "mailto:";
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i > 0) {
            link += ',';
        }
        for (const char c : text::ToUtf8(entries[i])) {
            // The byte must be unsigned: a negative char shifted right would index before the
            // start of kHex.
            const auto b = static_cast<unsigned char>(c);
            const bool plain = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') ||
                               (b >= '0' && b <= '9') || b == '-' || b == '.' || b == '_' ||
                               b == '~' || b == '@';
            if (plain) {
                link += c;
            } else {
                link += '%';
                link += kHex[b >> 4];
                link += kHex[b & 0xF];
            }
        }
    }
    return link;
}

void CEmail::AddAddress(const CData& contact) {
    AddAddress(contact.GetName().Bytes(), contact.GetEmail().Bytes());
}

// The entry is formed at once for the client given to the constructor, so that must be the client
// the mail is later planned for.
void CEmail::AddAddress(const std::string& name, const std::string& address) {
    m_entries.push_back(MailEntry(name, address, m_client));
}

MailFiles DefaultMailFiles() {
    return {platform::PrivateTempDirectory(),
            platform::CProfile().GetProfileString("Advertisements", "HomePage",
                                                  "https://orbly.example/")};
}

// Decides what to start without starting it. Every client except Default needs a program path,
// including Outlook Express, although that one is reached through a link.
MailPlan PlanMail(const CSettings& settings, const std::vector<std::string>& entries,
                  const MailFiles& files) {
    const auto client = static_cast<MailClient>(settings.nEmailClient);
    const std::string& program = settings.strEmailClientPath;
    if (client != MailClient::Default && program.empty()) {
        return Say(StringId::MailNoClient);
    }
    MailPlan plan;
    switch (client) {
        case MailClient::Default:
            plan.link = MailtoLink(entries);
            return plan;
        case MailClient::OutlookExpress: {
            std::string command;
            if (!GetAlienRegValue(platform::RegRoot::ClassesRoot, "mailto\\shell\\open\\command",
                                  "", command)) {
                return Say(StringId::MailOutlookExpressFailed);
            }
            // The link goes to whatever program handles mailto links, so Outlook Express can be
            // used only when the registered command names its program file.
            if (Lower(command).find("msimn.exe") == std::string::npos) {
                return Say(StringId::MailOutlookExpressNotDefault);
            }
            plan.link = MailtoLink(entries);
            return plan;
        }
        case MailClient::Outlook:
            return PlanOutlook(program, entries, files);
        case MailClient::Netscape3:
        case MailClient::Netscape4:
            return PlanNetscape(program, entries, files);
        case MailClient::Other:
            // Nothing is known of this program's arguments, so it starts without the recipients.
            plan.argv = {program};
            return plan;
    }
    return plan;  // an unknown choice starts nothing
}

void LaunchEmailClient(IDocumentUi& ui, const CSettings& settings,
                       const std::vector<std::string>& entries) {
    const MailPlan plan = PlanMail(settings, entries, DefaultMailFiles());
    if (plan.message) {
        ui.MessageBox(*plan.message, MsgIcon::Error, MsgButtons::Ok);
        return;
    }
    // Nothing is cut short: a list too long for the system is said, and nothing starts.
    const bool tooLong =
        (plan.link && plan.link->size() > kLongestArgument) ||
        std::any_of(plan.argv.begin(), plan.argv.end(),
                    [](const std::string& arg) { return arg.size() > kLongestArgument; });
    if (tooLong) {
        ui.MessageBox(FormatString(StringId::MailTooLong, {std::to_string(entries.size())}),
                      MsgIcon::Error, MsgButtons::Ok);
        return;
    }
    if (plan.link) {
        ShellOpen(ui, *plan.link);
    } else if (!plan.argv.empty()) {
        StartProgram(ui, plan.argv);
    }
}

// In group mode the recipients are the checked members; otherwise it is the chosen value, the
// selected contact or the form, in that order.
void RunSendMail(const CommandContext& context) {
    IDocumentUi& ui = context.ui;
    const CSettings& settings = context.settings;
    ui.ShowStatusMessage(std::string(LoadString(StringId::MailInvoking)), false);
    CEmail mail(settings.nEmailClient);
    if (context.groupMode) {
        if (context.memberCount == 0) {
            ui.MessageBox(std::string(LoadString(StringId::MailGroupEmpty)), MsgIcon::Error,
                          MsgButtons::Ok);
            return;
        }
        for (const std::uint32_t id : context.checkedMembers) {
            const CData* member = context.doc.GetEntry(id);
            // Members without an entry in the document or without an e-mail address are passed
            // over silently.
            if (member != nullptr && !member->GetEmail().empty()) {
                mail.AddAddress(*member);
            }
        }
    } else {
        const std::string address = ValueForCommand(context, FieldType::Email);
        // A chosen value names its own contact, which need not be the selected one.
        const CData* contact =
            context.doc.GetEntry(context.value ? context.value->contact : context.Selected());
        if (address.empty()) {
            ui.ShowStatusMessage(std::string(LoadString(StringId::MailNoAddress)), false);
        } else if (contact != nullptr) {
            // Without a chosen value the contact's stored address is used, not `address`; an empty
            // one adds no entry.
            const std::string chosen = context.value ? address : contact->GetEmail().Bytes();
            if (!chosen.empty()) {
                mail.AddAddress(contact->GetName().Bytes(), chosen);
            }
        } else {
            mail.AddAddress(context.fields.name, address);  // typed for a contact not yet added
        }
    }
    // The list may be empty here; a client reached by link is then opened without a recipient.
    LaunchEmailClient(ui, settings, mail.Entries());
    ui.ShowStatusMessage(std::string(LoadString(StringId::IdleMessage)), false);
}

}  // namespace orbly::assist
