#include "exchange/QrCard.h"

#include <qrencode.h>

#include <memory>

#include "exchange/VcardExport.h"

namespace orbly::exchange {
namespace {

struct FreeCode {
    void operator()(QRcode* code) const { QRcode_free(code); }
};
struct FreeInput {
    void operator()(QRinput* input) const { QRinput_free(input); }
};

// The code's text is declared UTF-8 (ECI 26): without the declaration readers guess the bytes'
// encoding, and some guess Shift JIS, turning "José" into other letters.
constexpr unsigned kEciUtf8 = 26;

// Notes are kept only while the code stays one a phone reads off a screen without trouble
// (117 modules a side); the contact's own values may fill the largest code (177).
constexpr int kLargestWithNotes = 25;
constexpr int kLargest = 40;

std::optional<QrCard> Encode(std::string text, int largestVersion) {
    // The whole card as bytes: a vCard in UTF-8 is what phone cameras expect.
    const std::unique_ptr<QRinput, FreeInput> input(QRinput_new2(0, QR_ECLEVEL_M));
    if (!input || QRinput_appendECIheader(input.get(), kEciUtf8) != 0 ||
        QRinput_append(input.get(), QR_MODE_8, static_cast<int>(text.size()),
                       reinterpret_cast<const unsigned char*>(text.data())) != 0) {
        return std::nullopt;
    }
    const std::unique_ptr<QRcode, FreeCode> code(QRcode_encodeInput(input.get()));
    if (!code || code->version > largestVersion) {
        return std::nullopt;
    }
    QrCard card;
    card.text = std::move(text);
    card.width = code->width;
    const auto modules =
        static_cast<std::size_t>(code->width) * static_cast<std::size_t>(code->width);
    card.dark.resize(modules);
    for (std::size_t i = 0; i < modules; ++i) {
        card.dark[i] = code->data[i] & 1;
    }
    return card;
}

}  // namespace

std::optional<QrCard> ContactQrCard(const CData& contact, const std::vector<std::string>& prefixes,
                                    const std::vector<std::string>& postfixes) {
    CardExtras extras;
    extras.prefixes = prefixes;
    extras.postfixes = postfixes;
    if (contact.GetNotes().empty()) {
        return Encode(VcardOf(contact, VcardVersion::V3, extras), kLargest);
    }
    if (auto card = Encode(VcardOf(contact, VcardVersion::V3, extras), kLargestWithNotes)) {
        return card;
    }
    CData withoutNotes = contact;
    withoutNotes.SetNotes(StoredText());
    auto card = Encode(VcardOf(withoutNotes, VcardVersion::V3, extras), kLargest);
    if (card) {
        card->notesLeftOut = true;
    }
    return card;
}

}  // namespace orbly::exchange
