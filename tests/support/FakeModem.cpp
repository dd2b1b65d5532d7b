/*
 * Plays the modem's end of a pseudo-terminal from a worker thread, so that a dialer can use the
 * other end as its serial port. Run reads bytes, echoes them, cuts them into lines, records these
 * and lets Answer choose a reply, which waits in m_due until its time comes. Other threads get
 * copies of the recorded lines and times, taken under m_mutex. The echo flag, the input buffer and
 * the waiting reply are touched by the worker alone and need no lock.
 */
#include "support/FakeModem.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <stdexcept>

namespace orbly::test {
namespace {

// Case counts here: "ATD*" matches "ATDT123" but not "atdt123".
bool Matches(const std::string& pattern, const std::string& line) {
    if (pattern == "*") {
        return true;
    }
    if (!pattern.empty() && pattern.back() == '*') {
        return line.starts_with(pattern.substr(0, pattern.size() - 1));
    }
    return pattern == line;
}

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

CFakeModem::CFakeModem(std::vector<ModemRule> script) : m_script(std::move(script)) {
    m_master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_master < 0 || grantpt(m_master) != 0 || unlockpt(m_master) != 0) {
        throw std::runtime_error("no pseudo-terminal");
    }
    m_device = ptsname(m_master);
    // Raw on the modem's side too: no line editing, no echo by the terminal itself.
    const int slave = open(m_device.c_str(), O_RDWR | O_NOCTTY);
    // The raw settings outlast this descriptor because the open master keeps the terminal pair
    // alive. On Linux the close also makes reads on the master fail with EIO until the program
    // opens the port.
    if (slave >= 0) {
        termios tio{};
        tcgetattr(slave, &tio);
        cfmakeraw(&tio);
        tcsetattr(slave, TCSANOW, &tio);
        close(slave);
    }
    // A blocking read in Run would hang after each poll that timed out, and neither m_stop nor a
    // due answer would be noticed.
    fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
    // Started last, because Run uses the descriptor and the script at once.
    m_thread = std::thread([this] { Run(); });
}

CFakeModem::~CFakeModem() {
    m_stop = true;
    // The worker still polls and reads m_master, so it has to end before the descriptor is closed.
    m_thread.join();
    close(m_master);
}

std::vector<std::string> CFakeModem::Lines() const {
    const std::lock_guard lock(m_mutex);
    return m_lines;
}

std::vector<CFakeModem::Clock::time_point> CFakeModem::Closes() const {
    const std::lock_guard lock(m_mutex);
    return m_closes;
}

std::vector<CFakeModem::Clock::time_point> CFakeModem::LineTimes() const {
    const std::lock_guard lock(m_mutex);
    return m_lineTimes;
}

// Looks before it checks the clock, so a limit of zero still gets one look.
bool CFakeModem::WaitForCloses(std::size_t count, std::chrono::milliseconds limit) const {
    const auto deadline = Clock::now() + limit;
    while (Closes().size() < count) {
        if (Clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

bool CFakeModem::WaitForLine(const std::string& line, std::chrono::milliseconds limit) const {
    const auto deadline = Clock::now() + limit;
    for (;;) {
        const auto lines = Lines();
        if (std::find(lines.begin(), lines.end(), line) != lines.end()) {
            return true;
        }
        if (Clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void CFakeModem::Write(const std::string& text) {
    [[maybe_unused]] const auto written = write(m_master, text.data(), text.size());
}

void CFakeModem::Answer(const std::string& line) {
    const std::string command = Upper(line);
    // The whole line is searched, so "ATE0V1" switches the echo off as well, whichever rule
    // answers it.
    if (command.find("E0") != std::string::npos) {
        m_echo = false;
    } else if (command.find("E1") != std::string::npos) {
        m_echo = true;
    }
    // The first match wins, so a rule for "*" hides the ones after it.
    for (const ModemRule& rule : m_script) {
        if (Matches(rule.command, line)) {
            if (!rule.answer.empty()) {
                m_due = rule.answer;
                m_dueAt = Clock::now() + rule.delay;
            }
            return;
        }
    }
    m_due = "OK";
    m_dueAt = Clock::now();
}

void CFakeModem::Run() {
    // The port counts as open once the program wrote to it; a hang-up after that is a close.
    bool open = false;
    while (!m_stop) {
        if (!m_due.empty() && Clock::now() >= m_dueAt) {
            Write("\r\n" + m_due + "\r\n");
            m_due.clear();
        }
        pollfd fd{m_master, POLLIN, 0};
        poll(&fd, 1, 5);
        char buffer[256];
        const ssize_t n = read(m_master, buffer, sizeof buffer);
        if (n > 0) {
            open = true;
            const std::string bytes(buffer, static_cast<std::size_t>(n));
            if (m_echo) {
                Write(bytes);
            }
            if (!m_due.empty()) {
                // Any character aborts what the modem is doing, as a dial in progress.
                m_due = "NO CARRIER";
                m_dueAt = Clock::now();
            }
            m_input += bytes;
            // A read may end anywhere in a line: "ATZ\rATD" gives the line "ATZ" and leaves "ATD"
            // in m_input for the next read.
            for (std::size_t end; (end = m_input.find('\r')) != std::string::npos;) {
                std::string line = m_input.substr(0, end);
                m_input.erase(0, end + 1);
                line.erase(std::remove(line.begin(), line.end(), '\n'), line.end());
                if (line.empty()) {
                    continue;
                }
                {
                    // Both lists grow under one lock, so equal indexes belong to the same line.
                    const std::lock_guard lock(m_mutex);
                    m_lines.push_back(line);
                    m_lineTimes.push_back(Clock::now());
                }
                Answer(line);
            }
        } else if (n < 0 && errno == EIO && open) {
            // The last descriptor of the port was closed.
            open = false;
            // The next program to open the port meets a fresh modem, with echo on and no half line
            // or answer left over.
            m_echo = true;
            m_input.clear();
            m_due.clear();
            const std::lock_guard lock(m_mutex);
            m_closes.push_back(Clock::now());
        } else if (n < 0 && errno == EIO) {
            // With the port closed poll reports the hang-up at once instead of waiting, so this
            // sleep keeps the loop from spinning.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
}

}  // namespace orbly::test
