// The AT conversation of one call, on a worker thread: the init lines, each answered by OK, the
// dial command, and the modem's answer to it, reported as dial states. The dial goes out
// without ';' so that the modem reports BUSY and NO DIALTONE and its speaker lets the user hear
// the ring. The call is over when the worker has hung up and closed the port (closing drops DTR).
#pragma once

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "dialer/DialProgress.h"
#include "dialer/Phonebook.h"
#include "platform/SerialPort.h"

namespace orbly::dialer {

struct ModemTiming {
    std::chrono::milliseconds initWait{3000};  // for each init line's OK
    std::chrono::milliseconds hangUpWait{1000};
};

class CModemLine {
public:
    // Called on the worker thread.
    using Reporter = std::function<void(const DialReport&)>;

    CModemLine() = default;
    // Cancels a call still running and waits for its hang-up.
    ~CModemLine();
    CModemLine(const CModemLine&) = delete;
    CModemLine& operator=(const CModemLine&) = delete;

    // Dials `dialString` through the open `port` with the entry's init lines and prefix. A
    // call still hanging up is waited for first.
    void Start(platform::CSerialPort port, const PhonebookEntry& entry, std::string dialString,
               Reporter report, ModemTiming timing = ModemTiming());
    // Ends the call at once from any thread: once it returns no report follows. The worker
    // aborts the dial, sends ATH0 and closes the port on its own.
    void Cancel();
    // Waits until the worker has closed the port.
    void Finish();

private:
    enum class Wait { Answer, Timeout, PortLost, Cancelled };
    struct Heard {
        Wait wait = Wait::Timeout;
        ModemAnswer answer = ModemAnswer::None;
    };

    void Converse(const PhonebookEntry& entry, const std::string& dialString, ModemTiming timing);
    // Waits for an answer line the caller cares about (anything but ModemAnswer::None).
    Heard Listen(std::chrono::milliseconds limit, bool watchCancel);
    bool Send(const std::string& command);
    void HangUp(ModemTiming timing);
    // Passes a report on unless the call was cancelled.
    void Report(DialReport report);

    std::jthread m_worker;
    platform::CSerialPort m_port;  // the worker's while it runs
    Reporter m_report;
    std::mutex m_mutex;
    bool m_cancelled = false;  // under m_mutex
    int m_cancelFd = -1;       // an eventfd the worker polls beside the port
    std::string m_pending;     // bytes read after the last complete line
};

}  // namespace orbly::dialer
