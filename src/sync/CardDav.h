// The CardDAV conversation with an address book server (RFC 6352, RFC 6578): finding the user's
// address books, listing one by ETag or by sync token, fetching cards in batches, and writing
// and deleting cards only when the server holds what Orbly last saw.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "sync/DavXml.h"
#include "sync/HttpClient.h"

namespace orbly::sync {

struct AddressBookInfo {
    std::string href;
    std::string name;
};

// Why a card on the server could not be taken.
enum class CardProblem { None, Missing, TooLarge, NoName, NotVcard };

// The most Orbly reads of one card.
inline constexpr std::size_t kLargestCard = 1024u * 1024;

struct RemoteCard {
    std::string href;
    std::string etag;
    std::string data;  // the vCard text
    CardProblem problem = CardProblem::None;
};

struct Changes {
    std::map<std::string, std::string> changed;  // href -> ETag, new or changed since the token
    std::vector<std::string> deleted;
    std::string token;
};

enum class WriteOutcome { Written, Conflict, Gone };
struct WriteResult {
    WriteOutcome outcome = WriteOutcome::Written;
    std::string etag;  // of the card written, when the server told it
};

class CCardDav {
public:
    explicit CCardDav(CHttpClient& http) : m_http(http) {}

    // The address books the account's user has: the account's URL itself when it is one, else
    // found through .well-known/carddav, the current user's principal and its home set.
    std::vector<AddressBookInfo> Discover();
    // Every card of the collection with its ETag; and, when `token` is given, the collection's
    // sync token from the same answer (empty when the server offers none).
    std::map<std::string, std::string> List(const std::string& collection,
                                            std::string* token = nullptr);
    // What changed since `token`; nothing when the server cannot tell (no support, or the token
    // is too old): then the caller lists the whole collection.
    std::optional<Changes> ChangesSince(const std::string& collection, const std::string& token);
    // The cards, fetched in batches; one for every href asked for, with its problem when it
    // was not in the answer or is larger than kLargestCard (its data then empty).
    std::vector<RemoteCard> Fetch(const std::string& collection,
                                  const std::vector<std::string>& hrefs);
    // Writes a card: over the version `etag` (If-Match), or as a new card (If-None-Match: *)
    // when `etag` is empty.
    WriteResult Put(const std::string& href, const std::string& card, const std::string& etag);
    // Deletes the card if it is still the version `etag`.
    WriteOutcome Delete(const std::string& href, const std::string& etag);
    // Creates an address book collection (for a first sync into an empty account).
    void CreateAddressBook(const std::string& href, const std::string& name);

private:
    MultiStatus Propfind(const std::string& url, int depth, const std::vector<std::string>& props);
    CHttpClient& m_http;
};

}  // namespace orbly::sync
