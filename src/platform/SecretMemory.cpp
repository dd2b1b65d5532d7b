/*
 * Counts the live SecretScopes under a mutex, so that nested or overlapping ones share one switch:
 * the first turns the process's dumpable flag off and the last puts the earlier setting back.
 */
#include "platform/SecretMemory.h"

#include <sys/prctl.h>

#include <cstring>
#include <mutex>

namespace orbly::platform {
namespace {

std::mutex g_mutex;
int g_scopes = 0;
int g_dumpableBefore = 1;

}  // namespace

SecretScope::SecretScope() {
    const std::lock_guard lock(g_mutex);
    if (g_scopes++ == 0) {
        g_dumpableBefore = prctl(PR_GET_DUMPABLE, 0, 0, 0, 0);
        prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
    }
}

SecretScope::~SecretScope() {
    const std::lock_guard lock(g_mutex);
    // Nothing is restored when dumping was already off (0) or the query failed (-1).
    if (--g_scopes == 0 && g_dumpableBefore > 0) {
        prctl(PR_SET_DUMPABLE, g_dumpableBefore, 0, 0, 0);
    }
}

void WipeSecret(std::string& secret) {
    explicit_bzero(secret.data(), secret.size());
    secret.clear();
}

}  // namespace orbly::platform
