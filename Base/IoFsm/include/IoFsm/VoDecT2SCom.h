// The serial ports of a decoder T2, carried over the CAN bus: bytes to send
// go in receive PDO 3 (function code 8), received bytes come in transmit
// PDO 3 (function code 7), up to seven a frame, byte 0 = count x 16 + port.
// Port 0 is channel 43, port 1 channel 42.
//
// VoDecT2SCom is a PDO part of the module and the port's IAsynchIO: when
// the I/O table has a serial entry (type 24) for the channel, its serial
// user is given the port and the port is bound. Received bytes wait in the
// port's queue ("DecT2SCom:net:module:channel", 1000 bytes; bytes that find
// it full are dropped, the I/O process never waits). An unbound port sends
// nothing and its writes answer 0.
//
// VoDecT2InitSCom: the port's line settings (message 4 for channel 43, 5
// for 42): baud-rate code, two stop bits, option, time / 10.
#ifndef IOFSM_VODECT2SCOM_H
#define IOFSM_VODECT2SCOM_H

#include <cstdint>

#include "Base/io/IAsynchIO.h"
#include "Base/iomodules/DecT2Layout.h"
#include "Base/iotable/SComTableItem.h"
#include "Hw/os_shell_mailbox.h"
#include "IoFsm/PDOBase.h"
#include "ZelGeneral/can/CanMail.h"

class IIoModuleOwner;

namespace zel::io {
class IIoTable;
} // namespace zel::io

class VoDecT2SCom : public PDOBase, public IAsynchIO {
public:
    static constexpr std::int32_t kChunk = dect2::kSerialBytes;
    static constexpr std::int32_t kQueueSize = 1000;

    VoDecT2SCom(IIoModuleOwner* owner, std::int32_t net, std::int32_t moduleNumber, std::int32_t channel,
                zel::io::IIoTable& table);
    ~VoDecT2SCom() override;
    VoDecT2SCom(const VoDecT2SCom&) = delete;
    VoDecT2SCom& operator=(const VoDecT2SCom&) = delete;

    bool isBound() const { return m_bound; }
    std::uint8_t getPort() const { return m_port; }

    long serialize(unsigned char* buffer, long length, bool toBuffer) override;
    // Queues the bytes of the frame last unpacked.
    void update();

    std::int32_t read(std::uint8_t* buffer, std::int32_t n, std::int32_t timeoutMs) override;
    std::int32_t readBlocking(std::uint8_t* buffer, std::int32_t n) override;
    std::int32_t readAvailable(std::uint8_t* buffer, std::int32_t n) override;
    std::int32_t write(const std::uint8_t* data, std::int32_t length) override;
    std::int32_t writeTimed(const std::uint8_t* data, std::int32_t length, std::int32_t timeoutMs) override;

private:
    std::int32_t sendChunk(const std::uint8_t* data, std::int32_t length);

    IIoModuleOwner* m_owner;
    CanMail m_sendMail;
    std::uint8_t m_port;
    std::uint8_t m_chunk[kChunk];
    std::int32_t m_chunkLength;
    bool m_bound;
    OSH_Mailbox m_queue;
    std::uint8_t m_received[kChunk];
    std::int32_t m_receivedCount;
};

class VoDecT2InitSCom : public PDOBase {
public:
    static constexpr long kLength = 5;
    VoDecT2InitSCom(std::int32_t net, std::int32_t moduleNumber, std::int32_t channel, zel::io::IIoTable& table);
    long serialize(unsigned char* buffer, long length, bool toBuffer) override;

private:
    SComTableItem m_entry;
    std::uint8_t m_type;
    bool m_bound;
};

#endif
