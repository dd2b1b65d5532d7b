// Keeping passwords out of core dumps: while a SecretScope lives, the process cannot be dumped
// (a crash leaves no core file, and no debugger of the same user can attach), and WipeSecret
// clears a buffer before it is freed, so the text does not linger in freed memory.
#pragma once

#include <string>

namespace orbly::platform {

class SecretScope {
public:
    SecretScope();
    ~SecretScope();
    SecretScope(const SecretScope&) = delete;
    SecretScope& operator=(const SecretScope&) = delete;
};

// Overwrites the text with zeros (in a way the compiler cannot leave out), then empties it.
void WipeSecret(std::string& secret);

}  // namespace orbly::platform
