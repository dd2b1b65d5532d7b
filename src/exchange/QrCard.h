// A contact as a QR code that a phone's camera turns into a new contact: its vCard 3.0 (name,
// numbers with their types, email and web addresses, postal addresses, and the notes while the
// code stays small enough to scan easily), encoded by libqrencode with medium error correction so
// that a code read off a screen with some glare still decodes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Data.h"

namespace orbly::exchange {

struct QrCard {
    std::string text;                // the vCard the code carries, UTF-8
    int width = 0;                   // modules per side
    std::vector<std::uint8_t> dark;  // width * width, row by row: 1 for a dark module
    bool notesLeftOut = false;       // with the notes, the code would be too large to scan easily
};

// Pixels per module in the pictures of a code: a contact's code is 300 to 1,000 pixels wide,
// large enough to scan off a screen.
inline constexpr int kQrModulePixels = 8;

// The contact's code; nothing when even without its notes the card is too large for one code.
// `prefixes` and `postfixes` are the book's name rules, for the card's structured name.
std::optional<QrCard> ContactQrCard(const CData& contact, const std::vector<std::string>& prefixes,
                                    const std::vector<std::string>& postfixes);

}  // namespace orbly::exchange
