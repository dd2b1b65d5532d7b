// The sync password in a real desktop keyring (GNOME Keyring in a private D-Bus session).
#include <gtest/gtest.h>

#include "sync/Keyring.h"

namespace orbly::sync {
namespace {

// Server and user together form the key: ann and bob have separate entries on one server, and
// ann's entry there does not answer for another server.
TEST(KeyringTest, APasswordIsStoredFoundAndForgottenPerServerAndUser) {
    ASSERT_TRUE(StorePassword("https://dav.example.org/", "ann", "Keyring-Pass-1"));
    ASSERT_TRUE(StorePassword("https://dav.example.org/", "bob", "Keyring-Pass-2"));
    EXPECT_EQ(LookupPassword("https://dav.example.org/", "ann"), "Keyring-Pass-1");
    EXPECT_EQ(LookupPassword("https://dav.example.org/", "bob"), "Keyring-Pass-2");
    EXPECT_EQ(LookupPassword("https://other.example.org/", "ann"), std::nullopt);
    // Storing again for the same pair replaces the password.
    ASSERT_TRUE(StorePassword("https://dav.example.org/", "ann", "Changed-Pass"));
    EXPECT_EQ(LookupPassword("https://dav.example.org/", "ann"), "Changed-Pass");
    ForgetPassword("https://dav.example.org/", "ann");
    EXPECT_EQ(LookupPassword("https://dav.example.org/", "ann"), std::nullopt);
    // Bob's entry must survive, which shows that forgetting goes by user and not by server alone.
    EXPECT_EQ(LookupPassword("https://dav.example.org/", "bob"), "Keyring-Pass-2");
}

}  // namespace
}  // namespace orbly::sync
