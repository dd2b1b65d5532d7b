// Send Mail: the addresses of a contact or of a group's ticked members handed to the user's
// mail program, as the settings choose it: the desktop's default mail program through a mailto
// link, one of the named clients with its own command line and files, or any other program.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/CommandContext.h"

namespace orbly {
class CData;
class CSettings;
}

namespace orbly::assist {

// nEmailClient.
enum class MailClient {
    Default = 0,
    OutlookExpress = 1,
    Outlook = 2,
    Netscape3 = 3,
    Netscape4 = 4,
    Other = 5,
};

// The longest argument the system hands to a program.
inline constexpr std::size_t kLongestArgument = 131071;

// One recipient as the chosen client takes it: `"Name" <address>` for Outlook Express and
// Netscape 4, the address alone for the others (stored bytes).
std::string MailEntry(const std::string& name, const std::string& address, int client);

// A mailto link (RFC 6068) for the entries: each one as UTF-8, percent-encoded, so that nothing
// in a name or an address adds recipients, headers or attachments; entries separated by commas.
std::string MailtoLink(const std::vector<std::string>& entries);

// The addresses collected for one mail.
class CEmail {
public:
    explicit CEmail(int client) : m_client(client) {}
    // A contact by its name and primary address (callers skip contacts without one).
    void AddAddress(const CData& contact);
    // A contact with another of its addresses.
    void AddAddress(const std::string& name, const std::string& address);
    const std::vector<std::string>& Entries() const { return m_entries; }

private:
    int m_client;
    std::vector<std::string> m_entries;
};

// Where the named clients' files go and what the advertisement file names.
struct MailFiles {
    std::string folder;          // the private temporary folder
    std::string makerWebAddress;
};
MailFiles DefaultMailFiles();

// What starting the client comes to: a link for the default mail program, a program with its
// arguments, or a message (error icon) and nothing started.
struct MailPlan {
    std::optional<std::string> link;
    std::vector<std::string> argv;
    std::optional<std::string> message;
};

// Decides how the chosen client starts with `entries` and writes the files it is handed.
MailPlan PlanMail(const CSettings& settings, const std::vector<std::string>& entries,
                  const MailFiles& files);

// Starts the client with the entries (possibly none).
void LaunchEmailClient(IDocumentUi& ui, const CSettings& settings,
                       const std::vector<std::string>& entries);

// Send Mail (33002): the contact shown (or the address a menu chose), or the group's ticked
// members with an address.
void RunSendMail(const CommandContext& context);

}  // namespace orbly::assist
