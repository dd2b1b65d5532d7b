/*
 * Speaks CardDAV through m_http: finds a user's address books, lists and fetches cards, and
 * writes, deletes and creates on the server. Listings and lookups go out as PROPFIND or REPORT
 * requests, whose multi-status answers are parsed into resources with a status and properties.
 * Hrefs tie the methods together: List and ChangesSince return them with their etags, Fetch turns
 * them into cards, and Put and Delete send an etag back so that a card changed meanwhile is not
 * overwritten. Conflicts and vanished cards come back as outcomes, while most other unexpected
 * statuses throw SyncError.
 */
#include "sync/CardDav.h"

#include <cctype>

#include "platform/Url.h"
#include "sync/DavXml.h"

namespace orbly::sync {
namespace {

using platform::IsLoopbackHost;
using platform::ParseUrl;
using platform::ResolveUrl;

// Cards asked for in one multiget: 250 hrefs go out as batches of 100, 100 and 50.
constexpr std::size_t kBatch = 100;

// Matches whole words of a space-separated list. The added spaces let the first and last word
// match too, and keep "addressbook" from matching inside "addressbook-home".
bool Has(const std::string& words, const std::string& word) {
    return (" " + words + " ").find(" " + word + " ") != std::string::npos;
}

// The path of an absolute address; a path stays as it is.
std::string PathOf(const std::string& url) {
    const auto parsed = ParseUrl(url);
    return parsed ? parsed->path : url;
}

// An href as a key that two spellings of one card share (an absolute address or a path, with or
// without percent escapes).
std::string HrefKey(const std::string& href) {
    const std::string path = PathOf(href);
    std::string key;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // Both digits must exist and be hexadecimal, so std::stoi cannot throw and a stray '%' or
        // a cut-off "%4" is copied unchanged. The casts matter because std::isxdigit is undefined
        // for negative char values.
        if (path[i] == '%' && i + 2 < path.size() &&
            std::isxdigit(static_cast<unsigned char>(path[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(path[i + 2]))) {
            key += static_cast<char>(std::stoi(path.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            key += path[i];
        }
    }
    return key;
}

// Only the exact status passes, so a 200 where 207 is expected throws as well. `what` must
// complete the sentence "The address book server refused ...".
void Expect(const HttpResponse& response, long status, const std::string& what) {
    if (response.status != status) {
        throw SyncError("The address book server refused " + what + " (HTTP " +
                        std::to_string(response.status) + ").");
    }
}

}  // namespace

// Depth 0 asks about the resource itself, depth 1 about its direct members too.
MultiStatus CCardDav::Propfind(const std::string& url, int depth,
                               const std::vector<std::string>& props) {
    const HttpResponse response = m_http.Request(
        "PROPFIND", url, PropfindBody(props),
        {{"Depth", std::to_string(depth)}, {"Content-Type", "application/xml; charset=utf-8"}});
    Expect(response, 207, "to list " + url);
    return ParseMultiStatus(response.body);
}

// Tries the account's own address first, then follows principal, home set and the books in it. The
// result may be empty when the home set holds no address book; a missing principal or home set
// throws.
std::vector<AddressBookInfo> CCardDav::Discover() {
    const std::string start = PathOf(m_http.GetAccount().url);
    std::vector<AddressBookInfo> books;
    const auto collect = [&books](const MultiStatus& status) {
        for (const DavResource& r : status.responses) {
            // Plain folders and resources that answered with an error are passed over.
            if (r.status == 200 && Has(r.Prop("resourcetype"), "addressbook")) {
                books.push_back({r.href, r.Prop("displayname")});
            }
        }
    };
    MultiStatus here =
        Propfind(start, 0, {"D:resourcetype", "D:displayname", "D:current-user-principal"});
    collect(here);
    // An account address that already points at an address book yields just that book.
    if (!books.empty()) {
        return books;
    }
    std::string principal = here.responses.empty()
                                ? std::string()
                                : here.responses.front().Prop("current-user-principal");
    if (principal.empty()) {
        // The well-known address leads to the server's CardDAV root.
        const HttpResponse known =
            m_http.Request("PROPFIND", "/.well-known/carddav",
                           PropfindBody({"D:current-user-principal"}), {{"Depth", "0"}});
        std::string root = "/";
        // The request bypasses Propfind because a redirect is the useful answer here, and Expect
        // would throw on it. Without a redirect and a location, the search goes on at "/".
        if (known.status / 100 == 3 && !known.Header("location").empty()) {
            root = PathOf(known.Header("location"));
        }
        const MultiStatus atRoot = Propfind(root, 0, {"D:current-user-principal"});
        if (!atRoot.responses.empty()) {
            principal = atRoot.responses.front().Prop("current-user-principal");
        }
    }
    if (principal.empty()) {
        throw SyncError("The server does not say where the address books of " +
                        m_http.GetAccount().user + " are.");
    }
    const MultiStatus home = Propfind(principal, 0, {"C:addressbook-home-set"});
    const std::string homeSet = home.responses.empty()
                                    ? std::string()
                                    : home.responses.front().Prop("addressbook-home-set");
    if (homeSet.empty()) {
        throw SyncError("The server keeps no address books for " + m_http.GetAccount().user + ".");
    }
    // Depth 1 is needed because the books are members of the home set.
    collect(Propfind(homeSet, 1, {"D:resourcetype", "D:displayname"}));
    return books;
}

// Maps each card's href, spelled as the server sent it, to its etag. With `token` given, it also
// receives the collection's sync token and stays empty if the server names none.
std::map<std::string, std::string> CCardDav::List(const std::string& collection,
                                                  std::string* token) {
    std::map<std::string, std::string> cards;
    std::vector<std::string> props = {"D:getetag", "D:resourcetype"};
    if (token != nullptr) {
        props.push_back("D:sync-token");
        token->clear();
    }
    for (const DavResource& r : Propfind(collection, 1, props).responses) {
        if (r.status != 200) {
            continue;
        }
        // A depth 1 answer includes the collection itself, and may include subfolders; neither is
        // a card.
        if (!Has(r.Prop("resourcetype"), "collection")) {
            cards[r.href] = r.Prop("getetag");
        } else if (token != nullptr && HrefKey(r.href) == HrefKey(collection)) {
            *token = r.Prop("sync-token");
        }
    }
    return cards;
}

// Nothing means the server gave no difference, as with an empty token, which List can leave
// behind.
std::optional<Changes> CCardDav::ChangesSince(const std::string& collection,
                                              const std::string& token) {
    if (token.empty()) {
        return std::nullopt;
    }
    const HttpResponse response =
        m_http.Request("REPORT", collection, SyncCollectionBody(token),
                       {{"Depth", "0"}, {"Content-Type", "application/xml; charset=utf-8"}});
    if (response.status != 207) {
        return std::nullopt;  // an unknown or expired token, or no support
    }
    const MultiStatus status = ParseMultiStatus(response.body);
    Changes changes;
    changes.token = status.syncToken;
    for (const DavResource& r : status.responses) {
        // Within a sync report, a 404 entry marks a member that was removed.
        if (r.status == 404) {
            changes.deleted.push_back(r.href);
        } else if (r.status == 200 && r.href != collection) {
            changes.changed[r.href] = r.Prop("getetag");
        }
    }
    return changes;
}

// Returns one entry per requested href, in the same order. A card that could not be had keeps its
// place with a CardProblem instead of data.
std::vector<RemoteCard> CCardDav::Fetch(const std::string& collection,
                                        const std::vector<std::string>& hrefs) {
    std::vector<RemoteCard> cards;
    for (std::size_t from = 0; from < hrefs.size(); from += kBatch) {
        const std::vector<std::string> batch(
            hrefs.begin() + static_cast<std::ptrdiff_t>(from),
            hrefs.begin() + static_cast<std::ptrdiff_t>(std::min(hrefs.size(), from + kBatch)));
        // Keyed by HrefKey, since the server may spell an href differently from the request.
        std::map<std::string, RemoteCard> got;
        // Each card of the batch alone, the huge ones left out.
        const auto oneByOne = [&] {
            for (const std::string& href : batch) {
                try {
                    // The size limit makes a huge card throw by itself; it is caught inside the
                    // loop, so the rest of the batch still arrives.
                    const HttpResponse one = m_http.Request("GET", href, {}, {}, kLargestCard);
                    if (one.status == 200) {
                        got[HrefKey(href)] = {href, one.Header("etag"), one.body};
                    }
                } catch (const AnswerTooLarge&) {
                    got[HrefKey(href)] = {href, {}, {}, CardProblem::TooLarge};
                }
            }
        };
        try {
            const HttpResponse response = m_http.Request(
                "REPORT", collection, MultigetBody(batch),
                {{"Depth", "1"}, {"Content-Type", "application/xml; charset=utf-8"}});
            if (response.status == 404) {
                oneByOne();  // some servers refuse the whole batch when one card of it is gone
            } else {
                Expect(response, 207, "to send cards");
                for (const DavResource& r : ParseMultiStatus(response.body).responses) {
                    if (r.status == 200) {
                        got[HrefKey(r.href)] = {r.href, r.Prop("getetag"), r.Prop("address-data")};
                    }
                }
            }
        } catch (const AnswerTooLarge&) {
            oneByOne();  // some card of the batch is huge
        }
        for (const std::string& href : batch) {
            // Each card under the href it was asked for, which the listing gave.
            auto it = got.find(HrefKey(href));
            if (it == got.end()) {
                cards.push_back({href, {}, {}, CardProblem::Missing});
            } else if (it->second.data.size() > kLargestCard) {
                // The per-card limit is not passed with the multiget, so an oversized card can
                // arrive in a batch and is dropped here, keeping its etag.
                cards.push_back({href, it->second.etag, {}, CardProblem::TooLarge});
            } else {
                it->second.href = href;
                cards.push_back(std::move(it->second));
            }
        }
    }
    return cards;
}

// An empty etag means a new card.
WriteResult CCardDav::Put(const std::string& href, const std::string& card,
                          const std::string& etag) {
    std::map<std::string, std::string> headers{{"Content-Type", "text/vcard; charset=utf-8"}};
    if (etag.empty()) {
        // Makes the server refuse if anything already exists at the href, so a new card never
        // replaces another.
        headers["If-None-Match"] = "*";
    } else {
        // The write succeeds only while the server's card still has this etag; otherwise it
        // answers 412, reported as Conflict.
        headers["If-Match"] = etag;
    }
    const HttpResponse response = m_http.Request("PUT", href, card, headers);
    if (response.status == 412) {
        return {WriteOutcome::Conflict, {}};
    }
    if (response.status == 404) {
        return {WriteOutcome::Gone, {}};
    }
    if (response.status != 201 && response.status != 204 && response.status != 200) {
        throw SyncError("The address book server refused a card (HTTP " +
                        std::to_string(response.status) + ").");
    }
    return {WriteOutcome::Written, response.Header("etag")};
}

// Gone is kept apart from Written, so the caller can tell that the card had already vanished.
WriteOutcome CCardDav::Delete(const std::string& href, const std::string& etag) {
    const HttpResponse response = m_http.Request("DELETE", href, {}, {{"If-Match", etag}});
    if (response.status == 412) {
        return WriteOutcome::Conflict;
    }
    if (response.status == 404) {
        return WriteOutcome::Gone;
    }
    if (response.status / 100 != 2) {
        throw SyncError("The address book server refused to delete a card (HTTP " +
                        std::to_string(response.status) + ").");
    }
    return WriteOutcome::Written;
}

// Anything but 201 throws, including the refusal a server gives when something already exists at
// `href`.
void CCardDav::CreateAddressBook(const std::string& href, const std::string& name) {
    const HttpResponse response =
        m_http.Request("MKCOL", href, MkcolAddressBookBody(name),
                       {{"Content-Type", "application/xml; charset=utf-8"}});
    Expect(response, 201, "to create the address book " + href);
}

}  // namespace orbly::sync
