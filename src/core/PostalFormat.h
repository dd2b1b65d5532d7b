// Addresses laid out for the post, by the destination country's format (the order of street,
// postcode, locality and region, the lines, the parts the post wants in upper case), from the
// country formats in third_party/postal-formats. No kind marker and no empty line reaches paper;
// the country line is left out when the mail stays in the sender's own country.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/PostalAddress.h"

namespace orbly {

// The ISO 3166-1 code ("FR") of a country name in one of the languages the table knows ("UK",
// "Deutschland", "États-Unis"); "" when it names no country. Case and dots do not matter.
std::string CountryNamed(std::string_view name);
// The same, or a code itself ("FR").
std::string CountryCode(std::string_view nameOrCode);

// Whether `text` looks like a postcode of `country` (a code; any country's when empty).
bool LooksLikePostcode(std::string_view text, std::string_view country = {});

// The sender's country as the locale gives it (LC_ALL, LC_ADDRESS, LANG: "de_DE.UTF-8" is DE);
// "" when it names none.
std::string LocaleCountry();

// The lines of the address for an envelope, a label or a letter sent from `senderCountry` (a
// code or a name; "" for unknown, when the country line is always written). An address whose
// country is not known, sent from a country not known, keeps its lines as written.
std::vector<std::string> PostalLines(const PostalAddress& address, std::string_view senderCountry);

// The same for a stored address text.
std::vector<std::string> PostalLines(std::string_view storedUtf8, std::string_view senderCountry);

}  // namespace orbly
