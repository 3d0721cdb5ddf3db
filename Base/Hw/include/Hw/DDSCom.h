// DDSCom: the serial-line driver of the PC platform. It opens the virtual
// port that the simulated serial-line library (PellanBinding) assigns to a
// line of this module, configures it, and reads and writes bytes on it.
//
// Construction: the library is initialised with "RS232Connections.xml", the
// port of (module index, module type, line index) is asked for, opened
// exclusively and configured raw with the baud rate, data bits (5 to 8),
// stop bits (code 0 one, 1 one and a half, 2 two) and parity (1 odd, 2
// even, 3 mark, 4 space, else none). Every failing step is a failed-check
// report naming "DDSComNt"; the line then stays closed. One and a half stop
// bits exist only with 5 data bits; with more, one stop bit is used and a
// note is printed.
//
// Time-outs: reads return at once with what is there until readTimeout sets
// a read time-out; writes wait without limit until writeTimeout sets a
// write time-out (readTimeout clears it again). A read time-out is the
// longest time a whole read may take. Every time-out up to 0xFFFFFFFE ms is
// kept in full; OSH_INFINITE (0xFFFFFFFF) waits without limit.
//
// The port is opened exclusively (TIOCEXCL) and given back (TIOCNXCL) when
// the line is destroyed, so that a line made again for it can open it.
//
// A closed line reads nothing: readTimeout and writeTimeout give -1,
// readAvailable 0 and write does nothing. When the other end of the port
// hangs up, reads give -1. readByte gives -1 for a closed or hung-up line,
// else waits for a byte in steps of DDSCom::kByteWaitMs.
#ifndef HW_DDSCOM_H
#define HW_DDSCOM_H

#include <cstdint>

#include "Hw/IDDSCom.h"
#include "Hw/PellanBinding.h"

class DDSCom : public IDDSCom {
public:
    static constexpr std::uint32_t kByteWaitMs = 200;

    DDSCom(std::int32_t lineIndex, std::int32_t baudRate, std::int32_t parityCode, std::int32_t stopBitCode,
           std::int32_t dataBits, PellanBinding& library = PellanBinding::instance());
    // Closes the port.
    ~DDSCom() override;

    DDSCom(const DDSCom&) = delete;
    DDSCom& operator=(const DDSCom&) = delete;

    bool isOpen() const { return m_open; }

    std::int32_t readTimeout(void* buffer, std::int32_t count, std::uint32_t milliseconds) override;
    std::int32_t readAvailable(void* buffer, std::int32_t count) override;
    std::int32_t readByte() override;
    std::int32_t writeTimeout(const void* bytes, std::int32_t count, std::uint32_t milliseconds) override;
    void write(const void* bytes, std::int32_t count) override;

private:
    bool openPort(const char* portName);
    void configure(std::int32_t baudRate, std::int32_t parityCode, std::int32_t stopBitCode, std::int32_t dataBits);
    // Reads with the current read time-out: bytes read, -1 when the port
    // has hung up (or the read failed) before any byte came.
    std::int32_t readSome(void* buffer, std::int32_t count);
    // Writes with the current write time-out: bytes written, -1 when the
    // write failed before any byte went.
    std::int32_t writeSome(const void* bytes, std::int32_t count);

    bool m_open;
    std::int32_t m_lineIndex;
    int m_port;
    std::uint32_t m_readTimeoutMs;   // 0: return at once with what is there
    std::uint32_t m_writeTimeoutMs;  // 0: no limit
};

#endif
