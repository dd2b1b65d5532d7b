/*
 * Runs one call on a worker thread. Start takes over an open port and launches Converse, which
 * sends each command with Send, waits for the reply in Listen and passes progress out through
 * Report. Cancel raises a flag that silences Report and signals an eventfd that wakes Listen; the
 * worker then hangs up by itself. Finish joins the worker and must come before the port, the
 * buffer or the eventfd is used again, so Start calls it first.
 */
#include "dialer/ModemLine.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>

#include "core/StringTable.h"

namespace orbly::dialer {
namespace {

using Clock = std::chrono::steady_clock;

// Clamped at 0 because poll takes a negative timeout as "wait forever". Fractions are cut: 2.9 ms
// left gives 2, and 0.4 ms gives 0.
int MillisecondsLeft(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left < 0 ? 0 : static_cast<int>(left);
}

}  // namespace

// Cancel comes first: Finish only joins, so without it the destructor could wait out the whole
// dial timeout.
CModemLine::~CModemLine() {
    Cancel();
    Finish();
}

void CModemLine::Start(platform::CSerialPort port, const PhonebookEntry& entry,
                       std::string dialString, Reporter report, ModemTiming timing) {
    Finish();
    m_port = std::move(port);
    m_report = std::move(report);
    m_cancelled = false;
    m_pending.clear();
    // A new eventfd for each call: nothing reads the old one's counter, so once signalled it stays
    // readable and would cancel the next call at once.
    m_cancelFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    // Entry, number and timing are captured by value, since the caller's objects may be gone while
    // the worker still talks.
    m_worker = std::jthread([this, entry, dial = std::move(dialString), timing] {
        Converse(entry, dial, timing);
        // HangUp closes the port as well; this close covers whatever way Converse returns, so
        // Close must accept a port already closed.
        m_port.Close();
    });
}

void CModemLine::Cancel() {
    const std::lock_guard lock(m_mutex);
    // A second Cancel, or one with no call set up, does nothing, so callers may cancel freely.
    if (m_cancelled || m_cancelFd < 0) {
        return;
    }
    m_cancelled = true;
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = write(m_cancelFd, &one, sizeof one);
}

// Joins without cancelling, so a running call is waited out. The reporter must not call it: the
// worker would be joining itself.
void CModemLine::Finish() {
    if (m_worker.joinable()) {
        m_worker.join();
    }
    if (m_cancelFd >= 0) {
        close(m_cancelFd);
        m_cancelFd = -1;
    }
    m_report = nullptr;
}

// The reporter runs with m_mutex held. That makes Cancel wait for a report in progress, and it
// also means the reporter must not call Cancel itself, which would lock the same mutex twice.
void CModemLine::Report(DialReport report) {
    const std::lock_guard lock(m_mutex);
    if (!m_cancelled && m_report) {
        m_report(report);
    }
}

bool CModemLine::Send(const std::string& command) {
    std::size_t done = 0;
    // One deadline covers the whole command, however many partial writes it takes.
    const auto deadline = Clock::now() + std::chrono::seconds(1);
    while (done < command.size()) {
        const ssize_t n = write(m_port.Fd(), command.data() + done, command.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR) {
            return false;
        }
        pollfd out{m_port.Fd(), POLLOUT, 0};
        if (MillisecondsLeft(deadline) == 0 || poll(&out, 1, MillisecondsLeft(deadline)) < 0) {
            return false;
        }
    }
    return true;
}

CModemLine::Heard CModemLine::Listen(std::chrono::milliseconds limit, bool watchCancel) {
    const auto deadline = Clock::now() + limit;
    for (;;) {
        // Lines already read first: the modem may have answered with the echo.
        for (std::size_t end; (end = m_pending.find_first_of("\r\n")) != std::string::npos;) {
            // The buffer is cut at each CR or LF. From "OK\r\n" the line "OK" is returned and "\n"
            // stays behind, to be read as an empty line by the next call.
            const std::string line = m_pending.substr(0, end);
            m_pending.erase(0, end + 1);
            if (const ModemAnswer answer = ClassifyModemLine(line); answer != ModemAnswer::None) {
                return {Wait::Answer, answer};
            }
        }
        pollfd fds[2] = {{m_port.Fd(), POLLIN, 0}, {m_cancelFd, POLLIN, 0}};
        // Without watchCancel the eventfd is left out of the poll. HangUp needs this: after a
        // Cancel the eventfd stays readable and would end its waits at once.
        const int ready = poll(fds, watchCancel ? 2 : 1, MillisecondsLeft(deadline));
        // The deadline was fixed on entry, so starting over does not lengthen the wait.
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready < 0) {
            return {Wait::PortLost};
        }
        // Tested before the port, so a cancel wins over data that arrives in the same poll.
        if (watchCancel && (fds[1].revents & POLLIN) != 0) {
            return {Wait::Cancelled};
        }
        if (ready == 0) {
            return {Wait::Timeout};
        }
        if ((fds[0].revents & POLLIN) == 0) {
            return {Wait::PortLost};  // POLLHUP or POLLERR without data: the device went away
        }
        char buffer[256];
        const ssize_t n = read(m_port.Fd(), buffer, sizeof buffer);
        if (n > 0) {
            m_pending.append(buffer, static_cast<std::size_t>(n));
            // The oldest bytes go: 4000 held plus 256 read make 4256, and the first 160 are
            // dropped.
            if (m_pending.size() > 4096) {
                m_pending.erase(0, m_pending.size() - 4096);  // a chattering line stays bounded
            }
        } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
            return {Wait::PortLost};
        }
    }
}

void CModemLine::HangUp(ModemTiming timing) {
    // Any character aborts a dial in progress; then the modem goes on hook.
    if (Send("\r")) {
        // The reply is ignored; the wait gives the modem up to 200 ms to drop the dial before ATH0
        // follows.
        Listen(std::chrono::milliseconds(200), false);
        if (Send("ATH0\r")) {
            Listen(timing.hangUpWait, false);
        }
    }
    m_port.Close();
}

void CModemLine::Converse(const PhonebookEntry& entry, const std::string& dialString,
                          ModemTiming timing) {
    // The port was opened before Start, so both states are reported at once.
    Report(DialReport{DialState::OpenPort, std::nullopt});
    Report(DialReport{DialState::PortOpened, std::nullopt});
    for (const std::string& line : entry.init) {
        const Heard heard =
            Send(line + "\r") ? Listen(timing.initWait, true) : Heard{Wait::PortLost};
        if (heard.wait == Wait::Cancelled) {
            HangUp(timing);
            return;
        }
        if (heard.wait == Wait::Answer && heard.answer == ModemAnswer::Ok) {
            continue;
        }
        // Only an ERROR answer counts as a refused init line. Silence, a lost port and any other
        // answer share the message naming the device.
        const std::string problem =
            heard.wait == Wait::Answer && heard.answer == ModemAnswer::Error
                ? FormatString(StringId::ModemRefusedInit, {line, entry.name, PhonebookPath()})
                : FormatString(StringId::ModemSilent, {entry.device});
        // The hang-up precedes the report, so the port is closed by the time Disconnected is heard
        // of.
        HangUp(timing);
        Report({DialState::Disconnected, problem});
        return;
    }

    Report(DialReport{DialState::ConnectDevice, std::nullopt});
    // With prefix "ATDT" and number "00491" the modem receives "ATDT00491" and a CR.
    const bool sent = Send(entry.dialPrefix + dialString + "\r");
    if (sent) {
        Report(DialReport{DialState::WaitingForAnswer, std::nullopt});
    }
    const Heard heard =
        sent ? Listen(std::chrono::seconds(entry.dialTimeout), true) : Heard{Wait::PortLost};
    if (heard.wait == Wait::Cancelled) {
        HangUp(timing);
        return;
    }
    DialEnd end = DialEnd::Timeout;
    if (heard.wait == Wait::PortLost) {
        end = DialEnd::PortLost;
    } else if (heard.wait == Wait::Answer) {
        // Answers other than Connect and Error become LineEnded; EndProblem below still gets the
        // answer itself to tell them apart.
        end = heard.answer == ModemAnswer::Connect ? DialEnd::Connect
              : heard.answer == ModemAnswer::Error ? DialEnd::Error
                                                   : DialEnd::LineEnded;
    }
    for (const DialState state : ClosingReports(end)) {
        if (state == DialState::Disconnected) {
            HangUp(timing);
            Report(DialReport{state, EndProblem(end, heard.answer)});
        } else {
            Report(DialReport{state, std::nullopt});
        }
    }
}

}  // namespace orbly::dialer
