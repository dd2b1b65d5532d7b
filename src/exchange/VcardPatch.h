// Writing a contact over a card another program wrote, keeping what Orbly does not model.
//
// A card on a server carries more than a contact holds here: photos, birthdays, nicknames,
// instant messaging, X- properties, TYPE and PREF parameters, property groups. Sending Orbly's
// own card in its place would erase them from every other device. Instead the card is changed
// only where the contact differs from what Orbly reads of it: the name (FN and N), each kind of
// value (voice numbers, fax numbers, email, web and postal addresses), the notes and the
// groups (CATEGORIES). A value that is still there keeps its own line, parameters included; the
// other lines of the card stay byte for byte, in their order.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "core/Data.h"
#include "exchange/VcardExport.h"

namespace orbly::exchange {

// `base` changed to carry `contact` and `extras.categories`; `base` itself when the contact is
// what Orbly reads of it. The UID of `base` stays. Reading the result with the vCard import
// gives the contact's values.
std::string PatchVcard(const std::string& base, const CData& contact, const CardExtras& extras);

// A group as a card (KIND:group, version 4.0): its name as FN, its members by their cards' UIDs.
std::string GroupVcardOf(const std::string& utf8Name, const std::string& uid,
                         const std::vector<std::string>& memberUids);

// The group card `base` with the name and members given: FN rewritten only when the name
// changed; a member line of a card this book has (`ours`) goes when that card is no member;
// members missing get a line (in the card's own form, MEMBER or Apple's
// X-ADDRESSBOOKSERVER-MEMBER); every other line stays, members of cards this book does not have
// included. `base` itself when nothing changed.
std::string PatchGroupVcard(const std::string& base, const std::string& utf8Name,
                            const std::vector<std::string>& memberUids,
                            const std::set<std::string>& ours);

// The card with its REV (when it was last changed) set to `stamp` ("20270104T101500Z"): an
// existing REV line is replaced, else one goes before END:VCARD.
std::string WithRevision(const std::string& card, const std::string& stamp);

}  // namespace orbly::exchange
