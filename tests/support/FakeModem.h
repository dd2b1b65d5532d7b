// A Hayes modem on a pseudo-terminal for the dialer's tests: the program under test opens
// Device() as its serial port. A thread on the master side echoes until ATE0, answers each
// command line from a script, records every line and the moments the port was closed.
#pragma once

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace orbly::test {

struct ModemRule {
    std::string command;  // the line, or a prefix ending in '*' ("ATD*"), or "*" for any
    std::string answer;   // "" for no answer at all
    std::chrono::milliseconds delay{0};
};

class CFakeModem {
public:
    using Clock = std::chrono::steady_clock;

    // Lines no rule matches are answered "OK".
    explicit CFakeModem(std::vector<ModemRule> script);
    ~CFakeModem();
    CFakeModem(const CFakeModem&) = delete;
    CFakeModem& operator=(const CFakeModem&) = delete;

    const std::string& Device() const { return m_device; }
    std::vector<std::string> Lines() const;
    std::vector<Clock::time_point> Closes() const;
    std::vector<Clock::time_point> LineTimes() const;

    // Wait until the port was closed `count` times / a line equal to `line` arrived.
    bool WaitForCloses(std::size_t count, std::chrono::milliseconds limit) const;
    bool WaitForLine(const std::string& line, std::chrono::milliseconds limit) const;

private:
    void Run();
    void Answer(const std::string& line);
    void Write(const std::string& text);

    std::vector<ModemRule> m_script;
    int m_master = -1;
    std::string m_device;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;

    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
    std::vector<Clock::time_point> m_lineTimes;
    std::vector<Clock::time_point> m_closes;

    // The worker's own state.
    bool m_echo = true;
    std::string m_input;
    std::string m_due;  // an answer waiting for its delay
    Clock::time_point m_dueAt{};
};

}  // namespace orbly::test
