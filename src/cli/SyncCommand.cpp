// sync: two-way sync of a book with a CardDAV address book.
#include <cstdlib>
#include <iostream>

#include "cli/CliUi.h"
#include "cli/Commands.h"
#include "core/OBDoc.h"
#include "core/Settings.h"
#include "core/StringTable.h"
#include "platform/File.h"
#include "platform/Netrc.h"
#include "platform/SecretMemory.h"
#include "platform/Url.h"
#include "sync/SyncSession.h"

namespace orbly::cli {
namespace {

// Returns nothing when HOME is unset or ~/.netrc can't be read, so the caller handles both like a
// missing entry, with one message. Otherwise the result is whatever NetrcPassword finds for this
// host and user.
std::optional<std::string> PasswordFor(const std::string& host, const std::string& user) {
    const char* home = std::getenv("HOME");
    if (home == nullptr) {
        return std::nullopt;
    }
    std::string netrc;
    try {
        netrc = platform::ReadWholeFile(std::string(home) + "/.netrc");
    } catch (const platform::FileError&) {
        return std::nullopt;
    }
    auto password = platform::NetrcPassword(netrc, host, user);
    // Must come after the lookup, which reads this text. The whole file was loaded, so the buffer
    // can hold the passwords of other hosts too.
    platform::WipeSecret(netrc);
    return password;
}

}  // namespace

// sync BOOK.adr [--server URL] [--user NAME] [--collection HREF] [--dry-run] [--allow-http]
//               [--allow-mass-delete] [--keep-server-cards] [--keep-book-contacts]
int CommandSync(const Args& args) {
    // Status 2 makes main print the usage text after whatever was printed here. Failures that the
    // usage text would not help with return 1.
    if (args.empty()) {
        return 2;
    }
    const std::string book = args[0];
    std::string url, user, collection;
    bool dryRun = false, allowHttp = false, allowMassDelete = false, keepServerCards = false,
         keepBookContacts = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        // An option that takes a value matches only when another argument follows. With the
        // arguments "b.adr --user", i is 1 and size is 2, so 1 + 1 < 2 fails, no later branch
        // matches and the final else returns 2.
        if (args[i] == "--server" && i + 1 < args.size()) {
            url = args[++i];
        } else if (args[i] == "--user" && i + 1 < args.size()) {
            user = args[++i];
        } else if (args[i] == "--collection" && i + 1 < args.size()) {
            collection = args[++i];
        } else if (args[i] == "--dry-run") {
            dryRun = true;
        } else if (args[i] == "--allow-http") {
            allowHttp = true;
        } else if (args[i] == "--allow-mass-delete") {
            allowMassDelete = true;
        } else if (args[i] == "--keep-server-cards") {
            keepServerCards = true;
        } else if (args[i] == "--keep-book-contacts") {
            keepBookContacts = true;
        } else {
            return 2;
        }
    }
    try {
        const sync::Account last = sync::LastAccount(book);
        // Each remembered value is filled in on its own: giving only --user keeps the last server,
        // and giving only --server keeps the last user.
        if (url.empty()) {
            url = last.url;
        }
        if (user.empty()) {
            user = last.user;
        }
        if (url.empty() || user.empty()) {
            std::cerr << "Name the server and the user the first time: --server URL --user NAME\n";
            return 2;
        }
        // Has to run before ParseUrl, whose result is dereferenced without a test. It returns
        // nothing that is looked at here, so it can stop the command only by throwing.
        sync::CheckServerUrl(url, allowHttp);
        // The host the connection will go to, read as libcurl reads it.
        const std::string host = platform::ParseUrl(url)->host;
        // Declared before the password, the document and the request, so it is destroyed after
        // them and spans the whole session.
        const platform::SecretScope secret;
        auto password = PasswordFor(host, user);
        if (!password) {
            std::cerr << "No password for " << user << " at " << host
                      << " in ~/.netrc (a line \"machine " << host << " login " << user
                      << " password ...\").\n";
            return 1;
        }

        CSettings settings;
        CliUi ui;
        COBDoc doc(settings, ui);
        // Set before OnOpenDocument so that it already applies when the book is opened.
        doc.HoldLockWhileOpen(true);
        if (!doc.OnOpenDocument(book)) {
            return 1;
        }
        sync::SessionRequest request;
        request.bookPath = book;
        request.account = {url, user, *password, allowHttp};
        // Follows the line that fills the account, which still needs the text. Wiping now means
        // this local does not hold the password while the session runs.
        platform::WipeSecret(*password);
        request.collection = collection;
        request.options.dryRun = dryRun;
        request.options.allowMassDelete = allowMassDelete;
        request.options.keepServerCards = keepServerCards;
        request.options.keepBookContacts = keepBookContacts;
        // Nobody can be asked here, so the callback lists the hrefs and answers with no choice.
        // The user picks by running the command again with --collection.
        request.choose = [&user](const std::vector<sync::AddressBookInfo>& books) {
            std::cerr << user << " has several address books; choose one with --collection:\n";
            for (const auto& b : books) {
                std::cerr << "  " << b.href << "\t" << b.name << '\n';
            }
            return std::optional<std::string>();
        };
        // Both callbacks hold references to locals of this function, so the request must not be
        // used after it returns. The save goes to the same path the book was opened from.
        request.saveBook = [&doc, &book] { return doc.OnSaveDocument(book); };
        const sync::SessionResult result = sync::RunSyncSession(doc, std::move(request));
        if (result.cancelled) {
            return 2;
        }
        const sync::SyncReport& report = result.report;
        // Uses the local dryRun because the request was moved into the session and can't be relied
        // on afterwards. Only the word for "sent" changes in a dry run; the other counts keep
        // their wording.
        std::cout << (dryRun ? "would send " : "sent ") << report.sent << ", received "
                  << report.received << ", merged " << report.merged << ", deleted here "
                  << report.deletedHere << ", deleted there " << report.deletedThere
                  << ", conflicts " << report.conflicts << "; " << result.requests << " requests\n";
        if (const std::string details = sync::ReportDetails(report); !details.empty()) {
            std::cout << details << '\n';
        }
        return 0;
    } catch (const sync::MassDeletion& error) {
        // This handler stands ahead of the SyncError one because C++ takes the first that fits.
        // The side on which contacts would vanish decides the advice: for Here, the way to keep
        // them is --keep-book-contacts; otherwise it is --keep-server-cards.
        std::cerr << error.what() << ' ' << LoadString(StringId::SyncMassDeletionRule)
                  << (error.Side() == sync::SyncSide::Here
                          ? " Run again with --allow-mass-delete to delete them here, or with "
                            "--keep-book-contacts to send them to the server again.\n"
                          : " Run again with --allow-mass-delete to delete them on the server, "
                            "or with --keep-server-cards to bring them back into the book.\n");
        return 1;
    } catch (const sync::SyncError& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}

}  // namespace orbly::cli
