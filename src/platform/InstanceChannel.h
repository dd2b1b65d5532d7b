// How a later start of the program reaches the one already running: a Unix socket in the
// user's private runtime folder. The running program listens; a later start sends it the book it
// was given (or nothing, to be brought forward) and ends. Only processes of the same user are
// heard.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace orbly::platform {

// The private runtime folder: $XDG_RUNTIME_DIR when it is the user's own and closed to others,
// else a folder of the user's own below the temporary folder, made with access for the user
// alone. "" when neither can be had safely (a folder of that name held by someone else).
std::string PrivateRuntimeDirectory();

// The socket of the program that uses `configFolder`: each configuration folder has its own
// running program. "" when there is no private runtime folder.
std::string InstanceSocketPath(const std::string& configFolder);

class CInstanceListener {
public:
    CInstanceListener() = default;
    ~CInstanceListener();
    CInstanceListener(const CInstanceListener&) = delete;
    CInstanceListener& operator=(const CInstanceListener&) = delete;

    // Listens at `path`, replacing a socket a program that ended left behind. False when the
    // socket cannot be made.
    bool Listen(const std::string& path);
    // The next message that has arrived, without waiting for one: std::nullopt when none has.
    // A message from a process of another user is refused unread.
    std::optional<std::string> NextMessage();

private:
    int m_socket = -1;
    std::string m_path;
};

// Hands `message` to the program listening at `path` and waits until it has taken it. False
// when no program listens there or it does not take the message within `timeoutMs`.
bool SendToRunningInstance(const std::string& path, const std::string& message, int timeoutMs);

}  // namespace orbly::platform
