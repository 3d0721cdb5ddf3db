/*
 * Drives one serial line through a terminal device. The constructor asks the library which device
 * belongs to this module and line index, opens it for exclusive use and sets raw mode; until that
 * has gone through, m_open stays false and the read and write methods refuse. The descriptor is
 * non-blocking, so readSome and writeSome do the waiting with poll and measure it against the
 * time-outs kept in the object. readTimeout and writeTimeout set these time-outs, and they stay in
 * force for later calls of readAvailable, readByte and write.
 */
#include "Hw/DDSCom.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>

#include "Hw/os_shell_sync.h"
#include "Hw/os_shell_time.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasic/PrintHooks.h"

namespace {

const char kDDSComSource[] = "DDSComNt";
const char kConnectionFile[] = "RS232Connections.xml";

// Lines of the failed-check reports.
const std::int32_t kCheckInitialise = 47;
const std::int32_t kCheckOpen = 79;
const std::int32_t kCheckWriteSettings = 132;
const std::int32_t kCheckReadSettings = 137;
const std::int32_t kCheckNoPort = 171;
const std::int32_t kCheckWrite = 199;

struct BaudRate {
    std::int32_t rate;
    speed_t code;
};

// Rates are matched exactly: 9600 is found, while 14400 is not and makes configure report a failed
// check.
const BaudRate kBaudRates[] = {
    {110, B110},       {300, B300},       {600, B600},       {1200, B1200},     {2400, B2400},
    {4800, B4800},     {9600, B9600},     {19200, B19200},   {38400, B38400},   {57600, B57600},
    {115200, B115200}, {230400, B230400}, {460800, B460800}, {921600, B921600},
};

bool baudCode(std::int32_t rate, speed_t& code)
{
    for (const BaudRate& entry : kBaudRates) {
        if (entry.rate == rate) {
            code = entry.code;
            return true;
        }
    }
    return false;
}

bool sizeFlag(std::int32_t dataBits, tcflag_t& flag)
{
    switch (dataBits) {
    case 5: flag = CS5; return true;
    case 6: flag = CS6; return true;
    case 7: flag = CS7; return true;
    case 8: flag = CS8; return true;
    default: return false;
    }
}

// Code 1 is odd parity, 2 even, 3 mark and 4 space; with CMSPAR set, PARODD selects the constant
// bit instead of odd parity. Other codes mean no parity.
tcflag_t parityFlags(std::int32_t parityCode)
{
    switch (parityCode) {
    case 1: return PARENB | PARODD;
    case 2: return PARENB;
    case 3: return PARENB | CMSPAR | PARODD;
    case 4: return PARENB | CMSPAR;
    default: return 0;
    }
}

// The wait for poll that is left of a time-out begun at the start tick: 0
// once it has passed, -1 for OSH_INFINITE. The ticks gone by are counted
// from the start, so that every time-out below OSH_INFINITE holds in full,
// also those of 2^31 ms and more; a wait longer than poll can take is made
// in steps.
int millisecondsLeft(std::uint32_t start, std::uint32_t timeout)
{
    if (timeout == OSH_INFINITE) {
        return -1;
    }
    // The unsigned difference stays right when the tick counter wraps: a start of 0xFFFFFFF0 and a
    // present tick of 0x10 give 32.
    const std::uint32_t elapsed = OSH_getTickCount() - start;
    if (elapsed >= timeout) {
        return 0;
    }
    // With 3000000000 ms left this gives 2147483647; the caller then has to ask again for the
    // rest.
    return static_cast<int>(std::min<std::uint32_t>(timeout - elapsed, INT_MAX));
}

} // namespace

IDDSCom::~IDDSCom() = default;

DDSCom::DDSCom(std::int32_t lineIndex, std::int32_t baudRate, std::int32_t parityCode, std::int32_t stopBitCode,
               std::int32_t dataBits, PellanBinding& library)
    : m_open(false), m_lineIndex(lineIndex), m_port(-1), m_readTimeoutMs(0), m_writeTimeoutMs(0)
{
    if (library.initialize(kConnectionFile) == PELLAN_FAILURE) {
        DebugInfo::reportAssert(kDDSComSource, kCheckInitialise);
        return;
    }
    const zel::IModuleInfo* module = ModuleInfoProvider::instance()->getModuleInfo();
    // The library finds the device by module index, module type and line index, and getPort leaves
    // its name in portName.
    PellanPortRequest request{};
    request.moduleIndex = module->getModuleIndex();
    request.moduleType = module->getModuleType();
    request.lineIndex = m_lineIndex;
    if (!library.getPort(request)) {
        DebugInfo::reportAssert(kDDSComSource, kCheckNoPort);
        return;
    }
    if (!openPort(request.portName)) {
        DebugInfo::reportAssert(kDDSComSource, kCheckOpen);
        return;
    }
    // A failure in configure is reported but does not close the line: m_open becomes true either
    // way.
    configure(baudRate, parityCode, stopBitCode, dataBits);
    m_open = true;
}

DDSCom::~DDSCom()
{
    if (m_port >= 0) {
        // The relay of the library keeps the device open, so the exclusive
        // mode would outlast this line and refuse the next one for the port.
        ::ioctl(m_port, TIOCNXCL);
        ::close(m_port);
    }
}

bool DDSCom::openPort(const char* portName)
{
    // An existing terminal device only, and no other user of it.
    const int port = ::open(portName, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (port < 0) {
        return false;
    }
    // The lock keeps out programs that take the same lock, and TIOCEXCL refuses further ordinary
    // opens of the terminal, also by programs that know nothing of the lock.
    if (::isatty(port) != 1 || ::flock(port, LOCK_EX | LOCK_NB) != 0 || ::ioctl(port, TIOCEXCL) != 0) {
        ::close(port);
        return false;
    }
    m_port = port;
    return true;
}

// Stop bit code 2 asks for two stop bits. Code 1 asks for one and a half, which needs 5 data bits;
// with 8 data bits it falls back to one and prints a message. Other codes give one stop bit.
void DDSCom::configure(std::int32_t baudRate, std::int32_t parityCode, std::int32_t stopBitCode,
                       std::int32_t dataBits)
{
    termios settings;
    if (::tcgetattr(m_port, &settings) != 0) {
        DebugInfo::reportAssert(kDDSComSource, kCheckReadSettings);
        return;
    }
    speed_t speed = B0;
    tcflag_t size = 0;
    // Rate and data bits are checked before the settings are touched, so an unsupported value
    // leaves the device as it was.
    if (!baudCode(baudRate, speed) || !sizeFlag(dataBits, size)) {
        DebugInfo::reportAssert(kDDSComSource, kCheckWriteSettings);
        return;
    }
    ::cfmakeraw(&settings);
    ::cfsetispeed(&settings, speed);
    ::cfsetospeed(&settings, speed);
    // The old bits must go first because the data size is a field of several bits: cfmakeraw has
    // set CS8, and adding CS7 to it would still read as CS8. Hardware flow control is switched off
    // here too.
    settings.c_cflag &= ~(CSIZE | CSTOPB | PARENB | PARODD | CMSPAR | CRTSCTS);
    // CLOCAL makes the line ignore the modem control lines, and CREAD turns the receiver on.
    settings.c_cflag |= size | parityFlags(parityCode) | CLOCAL | CREAD;
    // With 5 data bits the two-stop-bit setting sends one and a half.
    if (stopBitCode == 2 || (stopBitCode == 1 && dataBits == 5)) {
        settings.c_cflag |= CSTOPB;
    } else if (stopBitCode == 1) {
        printHook("DDSCom line %d: 1.5 stop bits need 5 data bits, one stop bit is used\n",
                  static_cast<int>(m_lineIndex));
    }
    // With both at 0 a read returns at once with what has arrived; the waiting is left to poll.
    settings.c_cc[VMIN] = 0;
    settings.c_cc[VTIME] = 0;
    if (::tcsetattr(m_port, TCSANOW, &settings) != 0) {
        DebugInfo::reportAssert(kDDSComSource, kCheckWriteSettings);
    }
}

// Collects up to count bytes under one time-out for the whole call, not one per byte. If 4 of 10
// bytes have come when it runs out, the result is 4. A hang-up gives the bytes read before it, or
// -1 when there were none, while a time-out without data gives 0. Bytes already waiting are still
// taken after the time has passed, so a time-out of 0 fetches just what is there.
std::int32_t DDSCom::readSome(void* buffer, std::int32_t count)
{
    auto* bytes = static_cast<unsigned char*>(buffer);
    const std::uint32_t start = OSH_getTickCount();
    std::int32_t got = 0;
    while (got < count) {
        pollfd fd{m_port, POLLIN, 0};
        const int ready = ::poll(&fd, 1, millisecondsLeft(start, m_readTimeoutMs));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        // A poll that returns 0 is the end only when no time is left; otherwise just one capped
        // step has run out.
        if (ready < 0 || (ready == 0 && millisecondsLeft(start, m_readTimeoutMs) == 0)) {
            break;
        }
        if (ready == 0) {
            continue;  // one step of a longer wait
        }
        const ssize_t n = ::read(m_port, bytes + got, static_cast<std::size_t>(count - got));
        if (n > 0) {
            got += static_cast<std::int32_t>(n);
        } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            continue;
        } else {
            // End of file or an error: the other end has hung up.
            return got > 0 ? got : -1;
        }
    }
    return got;
}

// Tries to write first and waits only when the device takes nothing. The result is below count
// when the time-out ends the wait or an error follows a partial write; an error before the first
// byte gives -1.
std::int32_t DDSCom::writeSome(const void* bytes, std::int32_t count)
{
    const auto* data = static_cast<const unsigned char*>(bytes);
    const std::uint32_t start = OSH_getTickCount();
    std::int32_t sent = 0;
    while (sent < count) {
        const ssize_t n = ::write(m_port, data + sent, static_cast<std::size_t>(count - sent));
        if (n > 0) {
            sent += static_cast<std::int32_t>(n);
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR) {
            return sent > 0 ? sent : -1;
        }
        // Here a time-out of 0 means waiting without limit, whereas readSome takes 0 as no
        // waiting.
        const int wait = m_writeTimeoutMs == 0 ? -1 : millisecondsLeft(start, m_writeTimeoutMs);
        if (wait == 0) {
            break;
        }
        pollfd fd{m_port, POLLOUT, 0};
        if (::poll(&fd, 1, wait) < 0 && errno != EINTR) {
            return sent > 0 ? sent : -1;
        }
    }
    return sent;
}

// The read time-out set here also governs later readAvailable and readByte calls. The write
// time-out goes back to 0, so a following write waits without limit until writeTimeout sets
// another.
std::int32_t DDSCom::readTimeout(void* buffer, std::int32_t count, std::uint32_t milliseconds)
{
    if (!m_open) {
        return -1;
    }
    m_readTimeoutMs = milliseconds;
    m_writeTimeoutMs = 0;
    return count > 0 ? readSome(buffer, count) : 0;
}

// Waits as long as the last readTimeout allowed; before the first one that is 0, so it takes only
// what has arrived.
std::int32_t DDSCom::readAvailable(void* buffer, std::int32_t count)
{
    if (!m_open || count <= 0) {
        return 0;
    }
    return readSome(buffer, count);
}

// Waits for a byte without an overall limit and returns it as 0 to 255; -1 means the line is not
// open or has hung up.
std::int32_t DDSCom::readByte()
{
    while (m_open) {
        unsigned char byte = 0;
        const std::int32_t got = readSome(&byte, 1);
        if (got == 1) {
            return byte;
        }
        if (got < 0) {
            return -1;
        }
        // The pause keeps the loop from spinning when the stored read time-out is 0.
        OSH_sleep(kByteWaitMs);
    }
    return -1;
}

std::int32_t DDSCom::writeTimeout(const void* bytes, std::int32_t count, std::uint32_t milliseconds)
{
    if (!m_open) {
        return -1;
    }
    m_writeTimeoutMs = milliseconds;
    return count > 0 ? writeSome(bytes, count) : 0;
}

// The caller gets no result: a short or failed write shows only as a failed check. The wait is
// limited by the time-out of the last writeTimeout, unless a readTimeout has cleared it since.
void DDSCom::write(const void* bytes, std::int32_t count)
{
    if (!m_open || count <= 0) {
        return;
    }
    if (writeSome(bytes, count) != count) {
        DebugInfo::reportAssert(kDDSComSource, kCheckWrite);
    }
}
