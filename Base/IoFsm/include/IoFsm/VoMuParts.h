// The payloads of an MU lever module other than its lever frames: the two
// initialisation frames (receive PDO 4), the LED frames (receive PDO 2) and
// the status frames (transmit PDO 4). The MU parts bind no I/O table
// channel: they read and write fixed base items, element = the MU unit
// index u of the module. MUs live on the main net; a part made for another
// net reports a failed check and has no element (writes and reads nothing).
//
//     VoMuInitSend    00 00 00 t 64 flags     t the send time (50 unless
//                                             the module's MU record says),
//                                             flags 0x0A, 0x80 with the
//                                             init flag
//     VoMuInitSync    01 00 01 00 01 00
//     VoMuLeds        00 LED[u] bits 0..23
//     VoSdeMuLeds     00 LED[u] bits 0..4
//     VoMu3Leds       00 LED[u] (4 bytes) LED[u+4] low byte, the flags
//                     (vehicle ready, network problem, close-on-link relay
//                     mode), the shutdown time's low byte
//     VoMuStatus      status word (u32), layout id (u16) when 6 bytes
//     VoSafeMuStatus  first word (u32), second word (24 bits)
#ifndef IOFSM_VOMUPARTS_H
#define IOFSM_VOMUPARTS_H

#include <cstdint>

#include "Base/iomodules/MuLayout.h"
#include "IoFsm/PDOBase.h"
#include "IoFsm/VoFrameChecks.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DataBaseIdent.h"

namespace zel::io {
class IIoTable;
} // namespace zel::io

// The base items of the MU modules.
enum VoMuItem : std::int32_t {
    kMuLeverData = -33,
    kMuLeverButtonData = -34,
    kMuStatusData = -35,
    kMuStatusStatus = -36,
    kMuStatusLayoutId = -37,
    kMuTextReply = -38,
    kMuLedData = -39,
    kMuJogDial = -40,
    kMuMessageCounter = -41,
    kMuVehicleReady = -42,
    kOuShutdownTime = -43,
    kMuNetworkProblem = -44,
    kBlockOutMuTraffic = -45,
    kMuUseCloseOnLinkRelayMode = -46,
    kSafeMuStatus1 = -48,
    kSafeMuStatus2 = -49
};

// The element and database shared by the MU parts; a part refuses (0 bytes,
// a failed check with its source and line) what it cannot do.
class VoMuPart : public PDOBase {
public:
    bool hasElement() const { return m_unit >= 0; }
    std::int32_t getUnit() const { return m_unit; }

protected:
    VoMuPart(const char* source, std::int32_t net, std::int32_t moduleNumber, DataBaseAccess database);
    // False (with the failed check) when the buffer is missing, shorter
    // than length or the part has no element.
    bool usable(const unsigned char* buffer, long length, long needed, std::int32_t line) const;
    // Whether an output part may pack (fills) or an input part unpack
    // (takes) the buffer: the frame checks (VoFrameChecks.h), and then
    // usable at the short-buffer line.
    bool fills(const VoPartChecks& checks, const unsigned char* buffer, long length, bool toBuffer) const;
    bool takes(const VoPartChecks& checks, const unsigned char* buffer, long length, bool toBuffer) const;
    DataBaseIdent ident(std::int32_t id, std::int32_t offset = 0) const;
    // Reads the unit's dword item (element offset on) into value; value
    // stays when the item cannot be read.
    void readDWord(std::int32_t id, std::int32_t offset, std::uint32_t& value);
    // The unit's lever element u × 8 + lever.
    DataBaseIdent leverIdent(std::int32_t lever) const;

    const char* m_source;
    std::int32_t m_unit;
    DataBaseAccess m_database;
};

class VoMuInitSend : public VoMuPart {
public:
    static constexpr long kLength = mu::kInitLength;
    VoMuInitSend(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table, DataBaseAccess database);
    long serialize(unsigned char* buffer, long length, bool toBuffer) override;

private:
    std::uint8_t m_time;
    bool m_sendFlag;
};

class VoMuInitSync : public VoMuPart {
public:
    static constexpr long kLength = mu::kInitLength;
    VoMuInitSync(std::int32_t net, std::int32_t moduleNumber, DataBaseAccess database);
    long serialize(unsigned char* buffer, long length, bool toBuffer) override;
};

// The LED frames: load reads the items, encoding then packs what was read.
// Every LED frame carries the unit's LED item.
class VoMuLedFrame : public VoMuPart {
public:
    void load();

protected:
    using VoMuPart::VoMuPart;

    std::uint32_t m_leds = 0;
};

class VoMuLeds : public VoMuLedFrame {
public:
    static constexpr long kLength = mu::kMuLedLength;
    VoMuLeds(std::int32_t net, std::int32_t moduleNumber, DataBaseAccess database = DataBaseAccess());
    // The unit's LED traffic is never blocked.
    bool isBlocked() const { return false; }
    long serialize(unsigned char* buffer, long length, bool toBuffer) override;
};

class VoSdeMuLeds : public VoMuLedFrame {
public:
    static constexpr long kLength = mu::kSdeMuLedLength;
    VoSdeMuLeds(std::int32_t net, std::int32_t moduleNumber, DataBaseAccess database = DataBaseAccess());
    // Decoding writes the five LED bits back into the item.
    long serialize(unsigned char* buffer, long length, bool toBuffer) override;
};

class VoMu3Leds : public VoMuLedFrame {
public:
    static constexpr long kLength = mu::kMu3LedLength;
    VoMu3Leds(std::int32_t net, std::int32_t moduleNumber, DataBaseAccess database = DataBaseAccess());
    // The LED item, then the second LED item, the flags, the shutdown time
    // and whether the traffic is blocked.
    void load();
    // Whether the LED traffic to the unit is blocked (read by load).
    bool isBlocked() const { return m_blocked; }
    long serialize(unsigned char* buffer, long length, bool toBuffer) override;

private:
    std::uint32_t m_secondLeds;
    std::uint8_t m_flags;
    std::uint8_t m_shutdownTime;
    bool m_blocked;
};

class VoMuStatus : public VoMuPart {
public:
    static constexpr long kLength = mu::kStatusLength;
    static constexpr long kLengthWithLayout = mu::kStatusWithLayoutLength;
    VoMuStatus(std::int32_t net, std::int32_t moduleNumber, DataBaseAccess database = DataBaseAccess());
    long serialize(unsigned char* buffer, long length, bool toBuffer) override;
};

class VoSafeMuStatus : public VoMuPart {
public:
    static constexpr long kLength = mu::kSafeMuStatusLength;
    VoSafeMuStatus(std::int32_t net, std::int32_t moduleNumber, DataBaseAccess database = DataBaseAccess());
    long serialize(unsigned char* buffer, long length, bool toBuffer) override;
};

#endif
