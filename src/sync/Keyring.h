// Passwords of sync accounts in the desktop keyring (the Secret Service, through libsecret),
// never in Orbly's own files. Without a keyring nothing is stored and the password is asked for
// each sync.
#pragma once

#include <optional>
#include <string>

namespace orbly::sync {

std::optional<std::string> LookupPassword(const std::string& server, const std::string& user);
// False when there is no keyring to keep it in.
bool StorePassword(const std::string& server, const std::string& user, const std::string& password);
void ForgetPassword(const std::string& server, const std::string& user);

}  // namespace orbly::sync
