// A modem's serial port, opened for this program alone: the port is locked against other
// programs (flock, and the UUCP lock files other serial programs leave in /run/lock), set raw
// 8N1 at the chosen speed, and hangs up the line (drops DTR) when it is closed.
#pragma once

#include <string>
#include <vector>

namespace orbly::platform {

enum class PortOpenStatus {
    Opened,
    Busy,          // another program holds the port
    NotFound,      // no such device
    NoPermission,  // this user may not use it (not in the "dialout" group)
    Failed,        // any other failure; errno in `error`
};

struct PortOpenResult {
    PortOpenStatus status = PortOpenStatus::Failed;
    int error = 0;  // the system's error number
};

class CSerialPort {
public:
    CSerialPort() = default;
    ~CSerialPort();
    CSerialPort(const CSerialPort&) = delete;
    CSerialPort& operator=(const CSerialPort&) = delete;
    CSerialPort(CSerialPort&& other) noexcept;
    CSerialPort& operator=(CSerialPort&& other) noexcept;

    // Opens `device` without waiting and without making it the controlling terminal. A UUCP
    // lock file of a living process in `lockFolder` counts as busy.
    PortOpenResult Open(const std::string& device, int speed,
                        const std::string& lockFolder = "/run/lock");
    void Close();

    bool IsOpen() const { return m_fd >= 0; }
    // The descriptor, non-blocking, for poll(), read() and write().
    int Fd() const { return m_fd; }

private:
    int m_fd = -1;
};

// The speed constant termios uses for a speed in bits per second; 0 for a speed it lacks.
unsigned SpeedConstant(int bitsPerSecond);

// Whether a UUCP lock file (ten-character ASCII process number, or a binary int from old
// programs) names a process that still runs.
bool IsLiveUucpLock(const std::string& lockFileContent);

// The serial ports under `folder` a modem may sit on (ttyS*, ttyUSB*, ttyACM*), as full paths in
// name order, numbers in numeric order (ttyS2 before ttyS10).
std::vector<std::string> ListSerialPorts(const std::string& folder = "/dev");

}  // namespace orbly::platform
