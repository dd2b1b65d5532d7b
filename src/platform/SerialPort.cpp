/*
 * Finds serial ports and opens one for exclusive, raw use. Open works in a fixed order: it checks
 * the lock file, opens the device, takes the flock, sets the terminal up and flushes it. The
 * member m_fd is set only after all of that has worked, so a failed Open leaves the object closed.
 * The moves and Close keep each descriptor with one owner, with -1 meaning none. ListSerialPorts
 * is independent of the class and returns paths in the form Open takes.
 */
#include "platform/SerialPort.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <sstream>
#include <utility>

namespace orbly::platform {
namespace {

std::string BaseName(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Reads at most 64 bytes. A file that cannot be opened gives an empty text, because gcount() is
// then 0; callers treat that as no content.
std::string ReadSmallFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string text(64, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text;
}

bool LockedByAnotherProgram(const std::string& device, const std::string& lockFolder) {
    const std::string lockFile = lockFolder + "/LCK.." + BaseName(device);
    return access(lockFile.c_str(), F_OK) == 0 && IsLiveUucpLock(ReadSmallFile(lockFile));
}

PortOpenResult Failure(int err) {
    switch (err) {
        case ENOENT:
        case ENODEV:
        case ENXIO:
            return {PortOpenStatus::NotFound, err};
        case EACCES:
        case EPERM:
            return {PortOpenStatus::NoPermission, err};
        case EBUSY:
        case EWOULDBLOCK:
            return {PortOpenStatus::Busy, err};
        default:
            return {PortOpenStatus::Failed, err};
    }
}

// "ttyS10" sorts after "ttyS2": the number at the end is compared as a number.
bool PortNameLess(const std::string& a, const std::string& b) {
    // Cuts off the trailing digits: "ttyS10" becomes "ttyS" and "10".
    const auto split = [](const std::string& s) {
        std::size_t digits = s.size();
        while (digits > 0 && s[digits - 1] >= '0' && s[digits - 1] <= '9') {
            --digits;
        }
        return std::pair{s.substr(0, digits), s.substr(digits)};
    };
    const auto [stemA, numA] = split(a);
    const auto [stemB, numB] = split(b);
    if (stemA != stemB) {
        return stemA < stemB;
    }
    // Fewer digits mean a smaller number, so "2" sorts before "10" without a conversion that could
    // overflow. Equal lengths can then be compared as text.
    if (numA.size() != numB.size()) {
        return numA.size() < numB.size();
    }
    return numA < numB;
}

}  // namespace

CSerialPort::~CSerialPort() {
    Close();
}

CSerialPort::CSerialPort(CSerialPort&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}

CSerialPort& CSerialPort::operator=(CSerialPort&& other) noexcept {
    if (this != &other) {
        // The port held so far must be closed first, or its descriptor would leak and stay locked.
        Close();
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

PortOpenResult CSerialPort::Open(const std::string& device, int speed,
                                 const std::string& lockFolder) {
    // A port already open is given up first, even when the new one then fails to open.
    Close();
    if (LockedByAnotherProgram(device, lockFolder)) {
        return {PortOpenStatus::Busy, EBUSY};
    }
    // O_NONBLOCK keeps open() from waiting for a carrier. O_CLOEXEC keeps the descriptor out of
    // programs started later, which would otherwise hold the port and its flock after Close.
    const int fd = open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return Failure(errno);
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // The error number is saved because close() may overwrite errno.
        const int err = errno;
        close(fd);
        return Failure(err == EWOULDBLOCK ? EBUSY : err);
    }
    // Others who do not flock are kept out too; the superuser is not, which flock covers.
    ioctl(fd, TIOCEXCL);

    termios tio{};
    if (tcgetattr(fd, &tio) != 0) {
        const int err = errno;
        close(fd);
        return Failure(err);
    }
    cfmakeraw(&tio);
    // One stop bit, no parity and no hardware flow control. CLOCAL then ignores the modem's
    // carrier line, so the port is usable before a call is up.
    tio.c_cflag &= ~static_cast<tcflag_t>(CSTOPB | PARENB | CRTSCTS);
    tio.c_cflag |= CS8 | CLOCAL | CREAD | HUPCL;
    // With both values zero, a read waits neither for a byte count nor for a timer.
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    // Zero must not reach the termios calls, since B0 means hang up. A speed missing from the
    // table leaves the one read from the device in place.
    if (const unsigned constant = SpeedConstant(speed); constant != 0) {
        cfsetispeed(&tio, constant);
        cfsetospeed(&tio, constant);
    }
    if (tcsetattr(fd, TCSANOW, &tio) != 0) {
        const int err = errno;
        close(fd);
        return Failure(err);
    }
    // Drops bytes queued before the new settings took effect.
    tcflush(fd, TCIOFLUSH);
    m_fd = fd;
    return {PortOpenStatus::Opened, 0};
}

void CSerialPort::Close() {
    if (m_fd >= 0) {
        // Closing with HUPCL set drops DTR, which puts a modem on hook.
        close(m_fd);
        // Without this reset a second Close could close an unrelated file that was given the same
        // number.
        m_fd = -1;
    }
}

unsigned SpeedConstant(int bitsPerSecond) {
    static constexpr std::pair<int, unsigned> kSpeeds[] = {
        {1200, B1200},     {2400, B2400},     {4800, B4800},     {9600, B9600},
        {19200, B19200},   {38400, B38400},   {57600, B57600},   {115200, B115200},
        {230400, B230400}, {460800, B460800}, {921600, B921600},
    };
    for (const auto& [bps, constant] : kSpeeds) {
        if (bps == bitsPerSecond) {
            return constant;
        }
    }
    return 0;
}

bool IsLiveUucpLock(const std::string& content) {
    long pid = 0;
    // Text is tried before the binary form, so the four bytes "1234" count as digits and not as a
    // raw int.
    const bool ascii = !content.empty() && std::all_of(content.begin(), content.end(), [](char c) {
        return c == ' ' || c == '\n' || (c >= '0' && c <= '9');
    });
    if (ascii) {
        std::istringstream in(content);
        in >> pid;
    } else if (content.size() == sizeof(int)) {
        int binary = 0;
        std::memcpy(&binary, content.data(), sizeof binary);
        pid = binary;
    }
    // Besides being no process number, zero or a negative value would make kill() address process
    // groups.
    if (pid <= 0) {
        return false;  // no readable owner: a stale lock
    }
    // Signal 0 sends nothing and only tests for the process. EPERM still means it exists, under
    // another user.
    return kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

std::vector<std::string> ListSerialPorts(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) {
        return names;
    }
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        const bool usb = name.starts_with("ttyUSB") || name.starts_with("ttyACM");
        if (!usb && !name.starts_with("ttyS")) {
            continue;
        }
        if (!usb && folder == "/dev") {
            // The kernel makes ttyS0..ttyS31 whether or not a UART is there; type 0 is none.
            const std::string type = ReadSmallFile("/sys/class/tty/" + name + "/type");
            if (type.empty() || type[0] == '0') {
                continue;
            }
        }
        names.push_back(name);
    }
    closedir(dir);
    // Sorted while still bare names; the common folder is put in front afterwards.
    std::sort(names.begin(), names.end(), PortNameLess);
    for (std::string& name : names) {
        name = folder + "/" + name;
    }
    return names;
}

}  // namespace orbly::platform
