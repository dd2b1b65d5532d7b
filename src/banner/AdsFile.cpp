/*
 * Turns the bytes of an advertisement file into a list of advertisements and back, and decides
 * whether an end date has passed. Reading goes through one forward cursor whose failure flag
 * sticks, so several fields can be read in a row and the flag tested once. The writer puts out the
 * same fields in the same order, so the two must change together.
 */
#include "banner/AdsFile.h"

#include <ctime>
#include <tuple>

namespace orbly::banner {
namespace {

// Reads the file front to back; any read past the end or over a limit marks it damaged.
class Reader {
public:
    explicit Reader(std::string_view bytes) : m_bytes(bytes) {}
    bool ok() const { return m_ok; }

    // The low byte comes first: 0F 00 00 00 gives 15, the length of the signature. On failure it
    // returns 0 and leaves the position where it was.
    std::uint32_t Int() {
        if (!m_ok || m_bytes.size() - m_pos < 4) {
            m_ok = false;
            return 0;
        }
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            // Without the step through unsigned char, a byte such as 0x80 could be sign-extended
            // and set all the higher bits.
            value |= static_cast<std::uint32_t>(static_cast<unsigned char>(m_bytes[m_pos + i]))
                     << (8 * i);
        }
        m_pos += 4;
        return value;
    }
    std::string Bytes(std::uint32_t length, std::size_t limit) {
        // The length is compared with what is left, not added to the position, so a huge one
        // cannot wrap round. When reading the length itself failed, m_ok is already false here.
        if (!m_ok || length > limit || m_bytes.size() - m_pos < length) {
            m_ok = false;
            return {};
        }
        std::string out(m_bytes.substr(m_pos, length));
        m_pos += length;
        return out;
    }
    std::string Text() { return Bytes(Int(), kLongestAdText); }
    AdDate Date() {
        AdDate date;
        date.month = static_cast<int>(Int());
        date.day = static_cast<int>(Int());
        date.year = static_cast<int>(Int());
        return date;
    }

private:
    std::string_view m_bytes;
    std::size_t m_pos = 0;
    bool m_ok = true;
};

void PutInt(std::string& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

void PutText(std::string& out, const std::string& text) {
    PutInt(out, static_cast<std::uint32_t>(text.size()));
    out += text;
}

void PutDate(std::string& out, const AdDate& date) {
    PutInt(out, static_cast<std::uint32_t>(date.month));
    PutInt(out, static_cast<std::uint32_t>(date.day));
    PutInt(out, static_cast<std::uint32_t>(date.year));
}

bool IsLeap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

}  // namespace

std::optional<std::vector<Advertisement>> ReadAdsFile(std::string_view bytes) {
    Reader in(bytes);
    if (in.Text() != kAdsSignature || !in.ok()) {
        return std::nullopt;
    }
    const std::uint32_t count = in.Int();
    std::vector<Advertisement> ads;  // grows with what is read, never from the count
    for (std::uint32_t i = 0; in.ok() && i < count; ++i) {
        Advertisement ad;
        ad.title = in.Text();
        ad.address = in.Text();
        ad.start = in.Date();
        ad.end = in.Date();
        ad.pictureName = in.Text();
        ad.picture = in.Bytes(in.Int(), kLargestPicture);
        if (in.ok()) {
            ads.push_back(std::move(ad));
        }
    }
    // A count of 0 gives an empty list, not nullopt. One advertisement cut short discards those
    // before it too.
    if (!in.ok()) {
        return std::nullopt;
    }
    return ads;
}

std::string WriteAdsFile(const std::vector<Advertisement>& ads) {
    std::string out;
    PutText(out, std::string(kAdsSignature));
    PutInt(out, static_cast<std::uint32_t>(ads.size()));
    for (const Advertisement& ad : ads) {
        PutText(out, ad.title);
        PutText(out, ad.address);
        PutDate(out, ad.start);
        PutDate(out, ad.end);
        PutText(out, ad.pictureName);
        PutText(out, ad.picture);
    }
    return out;
}

Day LocalToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return Day{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

bool IsExpired(const AdDate& end, const Day& today) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Must come before the kDays lookup, which month 0 or 13 would take outside the array.
    if (end.month < 1 || end.month > 12 || end.day < 1 || end.year < 1 || end.year > 9999) {
        return true;
    }
    const int last = kDays[end.month - 1] + (end.month == 2 && IsLeap(end.year) ? 1 : 0);
    if (end.day > last) {
        return true;
    }
    // Compares year, then month, then day: an end of 31 May 2024 is before 1 June 2024 because 5 <
    // 6. Equal dates give false, so an advertisement still runs on its end day.
    return std::tie(end.year, end.month, end.day) < std::tie(today.year, today.month, today.day);
}

}  // namespace orbly::banner
