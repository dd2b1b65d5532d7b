// khard and vdirsyncer as the other client of an address book on a real Radicale server: a
// card put there reaches khard, and an edit made in khard reaches the server.
#include <gtest/gtest.h>

#include "support/DavServer.h"
#include "support/TempDir.h"
#include "support/VdirClient.h"
#include "sync/CardDav.h"
#include "sync/HttpClient.h"

namespace orbly::test {
namespace {

constexpr const char* kUser = "ann";
constexpr const char* kPassword = "Radicale-Pass-7f3k";

TEST(VdirClient, SeesACardAndSendsItsUsersEdit) {
    TempDir serverDir;
    TempDir dir;
    DavServer server{serverDir, kUser, kPassword, DavKind::Radicale};
    ASSERT_GT(server.port, 0);
    const std::string book = server.home + "book/";
    sync::CHttpClient http({server.url, kUser, kPassword, false});
    sync::CCardDav(http).CreateAddressBook(book, "Book");
    const std::string href = book + "ada.vcf";
    ASSERT_EQ(http.Request("PUT", href,
                           "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:ada-1\r\nFN:Ada Lovelace\r\n"
                           "N:Lovelace;Ada;;;\r\nTEL;TYPE=CELL:+44 20 7946 0001\r\nEND:VCARD\r\n",
                           {{"Content-Type", "text/vcard; charset=utf-8"}})
                  .status,
              201);

    VdirClient khard(dir, server.url, book, kUser, kPassword);
    khard.Sync();
    EXPECT_EQ(khard.Cards().size(), 1u);
    EXPECT_EQ(khard.Phones("Ada Lovelace"), std::vector<std::string>{"+44 20 7946 0001"});
    EXPECT_TRUE(khard.Emails("Ada Lovelace").empty());

    khard.Modify("Ada Lovelace", "+44 20 7946 0001", "+44 20 7946 0999");
    khard.Sync();
    const std::string card = http.Request("GET", href).body;
    EXPECT_NE(card.find("TEL;TYPE=CELL:+44 20 7946 0999"), std::string::npos) << card;
    EXPECT_EQ(card.find("0001"), std::string::npos) << card;
}

}  // namespace
}  // namespace orbly::test
