// The initialisation messages of a decoder T3 module, sent before its first
// cycle as receive PDO 4 (function code 10) with the message type in byte
// 0. Each works out its content at construction, from the channel bindings
// of the I/O table or from the module's DecT3InitItem (its defaults when
// the table has none), and packs it on sending; unpacking, and packing
// into less room than the message needs, are failed checks ("VoDecT3Init")
// that answer 0.
//
//     VoDecT3InitAin    00, analog channels 161..184 used (3 bytes of bits)
//     VoDecT3InitDin    01 with the two-bit modes of channels 185..207, or
//                       02 with those of channels 173..184 (0 none,
//                       1 digital input, 2 encoder on two channels)
//     VoDecT3InitKEYB   03 keyboard
//     VoDecT3InitSend   06 send parameters 1..7, defaults 06 00 00 00 00 00 64 C8
//     VoDecT3InitSend2  07 send-mode codes 4, 1, 2, 3 in two bits each: 07 AA
//     VoDecT3InitSync   09 sync parameters 1, 4, 2, 5, 3, 6: 09 00 01 00 01 00 01
//     VoDecT3InitSync2  0A second-sync parameters 1..3: 0A 00 01 16
//
// Ain, Send and Sync are the messages both decoders share
// (VoDecInitMessages.h). VoDecT3InitMessages builds all eight, in the
// order above (Din of type 1 before type 2), which is their sending order.
//
// The binding parts look at the unit indexes of getConfiguredUnitIndexes (net 1
// the own module, net 0 with the master flag every present boom unit).
#ifndef IOFSM_VODECT3INITMESSAGES_H
#define IOFSM_VODECT3INITMESSAGES_H

#include <array>
#include <cstdint>

#include "Base/iomodules/DecT3Layout.h"
#include "Base/iotable/DecT3InitItem.h"
#include "IoFsm/PDOBase.h"
#include "IoFsm/VoDecInitMessages.h"

namespace zel::io {
class IIoTable;
} // namespace zel::io

// The decoder T3: its record, how the table finds it, its layout.
struct DecT3Init {
    using Record = DecT3InitItem;
    static constexpr DecInitLayout kLayout{"VoDecT3Init",
                                           24,
                                           dect3::kFirstAnalogChannel,
                                           VoDecT3AnalogIn,
                                           VoDecT3LeverAxis,
                                           4,
                                           56,
                                           {75, 95},
                                           {304, 321},
                                           {392, 409},
                                           dect3::kAnalogEnablesMessage,
                                           dect3::kPeriodsMessage,
                                           dect3::kSyncMessage,
                                           dect3::kFirstPeriodByte};
    static void find(zel::io::IIoTable& table, std::int32_t net, std::int32_t moduleNumber, Record& out);
};

using VoDecT3InitAin = VoDecInitAin<DecT3Init>;
using VoDecT3InitSend = VoDecInitSend<DecT3Init>;
using VoDecT3InitSync = VoDecInitSync<DecT3Init>;

class VoDecT3InitDin : public PDOBase {
public:
    // Message type 1 or 2; another type is a failed check and takes type 1.
    VoDecT3InitDin(std::int32_t net, std::int32_t moduleNumber, bool master, zel::io::IIoTable& table,
                   std::uint8_t messageType);
    long serialize(unsigned char* buffer, long length, bool toBuffer) override;
    long getLength() const { return m_messageType == 1 ? 7 : 4; }

private:
    // The modes of the channels the table binds for the parent.
    void evaluate(zel::io::IIoTable& table, const IoSignalParent& parent);

    std::uint8_t m_messageType;
    int m_count;
    std::int32_t m_firstChannel;
    std::uint8_t m_modes[23];
};

class VoDecT3InitKEYB : public PDOBase {
public:
    static constexpr long kLength = 2;

    VoDecT3InitKEYB(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table);
    long serialize(unsigned char* buffer, long length, bool toBuffer) override;

private:
    std::int32_t m_keyboard;
};

class VoDecT3InitSend2 : public PDOBase {
public:
    static constexpr long kLength = 2;

    VoDecT3InitSend2(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table);
    long serialize(unsigned char* buffer, long length, bool toBuffer) override;

private:
    std::int32_t m_modes[4];
};

// The second-sync parameters 1..3.
inline constexpr DecInitParameterForm<DecT3InitItem, 3> kDecT3Sync2Form{
    dect3::kSecondSyncMessage, 4, {433, 446}, 1,
    {&DecT3InitItem::m_lSync2A, &DecT3InitItem::m_lSync2B, &DecT3InitItem::m_lSync2C}, {0, 1, 2}};

using VoDecT3InitSync2 = VoDecInitParameters<DecT3Init, kDecT3Sync2Form>;

class VoDecT3InitMessages {
public:
    VoDecT3InitMessages(std::int32_t net, std::int32_t moduleNumber, bool master, zel::io::IIoTable& table);
    std::array<VoDecInitMessage, 8> inSendingOrder();

private:
    VoDecT3InitAin m_ain;
    VoDecT3InitDin m_din1;
    VoDecT3InitDin m_din2;
    VoDecT3InitKEYB m_keyb;
    VoDecT3InitSend m_send;
    VoDecT3InitSend2 m_send2;
    VoDecT3InitSync m_sync;
    VoDecT3InitSync2 m_sync2;
};

#endif
