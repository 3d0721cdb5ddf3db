// The initialisation messages of a decoder T2 module, sent before its first
// cycle as receive PDO 4 (function code 10) with the message type in byte
// 0, failed checks under "VoDecT2Init".
//
//     VoDecT2InitAin    00, analog channels 44..51 (byte 1), 52, 53 (byte 2)
//     VoDecT2InitDin    01, four-bit modes of channels 54..65 (0 none,
//                       1 digital, 2 counter, 3 timer, 4 encoder)
//     VoDecT2InitKEYB   02 keyboard, key channels 92..96 bound as inputs
//     VoDecT2InitDout   03 output modes of channels 90, 91, 66 (1 digital,
//                       2 frequency, 3 PWM), output parameters 1..3 (16 bits)
//     VoDecT2InitSend   06 send parameters 1..7
//     VoDecT2InitSend2  07 send-mode codes 1..4, then flag and code 5: 07 AA 02
//     VoDecT2InitSync   09 sync parameters 1, 4, 2, 5, 3, 6
//     VoDecT2InitSync2  0A second-sync parameters 1, 3, 2, 4, 5: 0A 00 01 00 01 16
//
// Ain, Send and Sync are the messages both decoders share
// (VoDecInitMessages.h). VoDecT2InitMessages builds all eight, in the
// order above, which is their sending order.
#ifndef IOFSM_VODECT2INITMESSAGES_H
#define IOFSM_VODECT2INITMESSAGES_H

#include <array>
#include <cstdint>

#include "Base/iomodules/DecT2Layout.h"
#include "Base/iotable/DecT2InitItem.h"
#include "IoFsm/PDOBase.h"
#include "IoFsm/VoDecInitMessages.h"

namespace zel::io {
class IIoTable;
} // namespace zel::io

// The decoder T2: its record, how the table finds it, its layout.
struct DecT2Init {
    using Record = DecT2InitItem;
    static constexpr DecInitLayout kLayout{"VoDecT2Init",
                                           dect2::kAnalogGroups* dect2::kGroupInputs,
                                           dect2::kFirstAnalogChannel,
                                           VoDecT2AnalogIn,
                                           VoDecT2LeverAxis,
                                           3,
                                           58,
                                           {77, 98},
                                           {456, 473},
                                           {554, 571},
                                           dect2::kAnalogEnablesMessage,
                                           dect2::kPeriodsMessage,
                                           dect2::kSyncMessage,
                                           dect2::kFirstPeriodByte};
    static void find(zel::io::IIoTable& table, std::int32_t net, std::int32_t moduleNumber, Record& out);
};

using VoDecT2InitAin = VoDecInitAin<DecT2Init>;
using VoDecT2InitSend = VoDecInitSend<DecT2Init>;
using VoDecT2InitSync = VoDecInitSync<DecT2Init>;

class VoDecT2InitDin : public PDOBase {
public:
    static constexpr long kLength = 7;

    VoDecT2InitDin(std::int32_t net, std::int32_t moduleNumber, bool master, zel::io::IIoTable& table);
    long serialize(unsigned char* buffer, long length, bool toBuffer) override;

private:
    // The modes of the channels the table binds for the parent.
    void evaluate(zel::io::IIoTable& table, const IoSignalParent& parent);

    std::uint8_t m_modes[12];
};

class VoDecT2InitKEYB : public PDOBase {
public:
    static constexpr long kLength = 3;

    VoDecT2InitKEYB(std::int32_t net, std::int32_t moduleNumber, bool master, zel::io::IIoTable& table);
    long serialize(unsigned char* buffer, long length, bool toBuffer) override;

private:
    std::int32_t m_keyboard;
    bool m_keys[5];
};

class VoDecT2InitDout : public PDOBase {
public:
    static constexpr long kLength = 8;

    VoDecT2InitDout(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table);
    long serialize(unsigned char* buffer, long length, bool toBuffer) override;

private:
    // Of channels 90, 91 and 66.
    std::uint8_t m_modes[3];
    std::int32_t m_parameters[3];
};

class VoDecT2InitSend2 : public PDOBase {
public:
    static constexpr long kLength = 3;

    // The flag is the record's, or else the table-wide flag.
    VoDecT2InitSend2(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table);
    long serialize(unsigned char* buffer, long length, bool toBuffer) override;

private:
    std::int32_t m_modes[5];
    bool m_flag;
};

// The second-sync parameters 1, 3, 2, 4, 5.
inline constexpr DecInitParameterForm<DecT2InitItem, 5> kDecT2Sync2Form{
    dect2::kSecondSyncMessage, 6, {599, 614}, 1,
    {&DecT2InitItem::m_lSync2A, &DecT2InitItem::m_lSync2B, &DecT2InitItem::m_lSync2C, &DecT2InitItem::m_lSync2D,
     &DecT2InitItem::m_lSync2E},
    {0, 2, 1, 3, 4}};

using VoDecT2InitSync2 = VoDecInitParameters<DecT2Init, kDecT2Sync2Form>;

class VoDecT2InitMessages {
public:
    VoDecT2InitMessages(std::int32_t net, std::int32_t moduleNumber, bool master, zel::io::IIoTable& table);
    std::array<VoDecInitMessage, 8> inSendingOrder();

private:
    VoDecT2InitAin m_ain;
    VoDecT2InitDin m_din;
    VoDecT2InitKEYB m_keyb;
    VoDecT2InitDout m_dout;
    VoDecT2InitSend m_send;
    VoDecT2InitSend2 m_send2;
    VoDecT2InitSync m_sync;
    VoDecT2InitSync2 m_sync2;
};

#endif
