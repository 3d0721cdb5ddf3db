// The output parts of an IoT2 module, receive PDOs 1 (Out1: PWM channels
// 1..5) and 2 (Out2: PWM channels 6..8, the five DIO pairs and the two
// low-side pairs), 8 bytes each.
//
// A PWM channel has an analog output item and a digital output item per
// pin; its kind (PWM_TYPE_SINGLE) says how the analog value is coded:
//
//     v = |value|;  kinds 0, 1, 2, 7: c = trunc(v x 0.5)
//                   kinds 3, 4, 5, 6, 8: c = trunc(v x 10);   c <= 1023
//     direction (v != 0): kinds 1, 4 pin A only, 2, 5 pin B only (a
//     negative value codes 0); others negative -> pin B, else pin A
//
// then a true pin digital output sets its pin bit. Every packing flips the
// part's toggle bit. The channels are bound for the unit indexes of the
// module (see getConfiguredUnitIndexes); a unit other than the own one binds only
// what is not bound yet.
#ifndef IOFSM_VOIOT2OUTPUTPARTS_H
#define IOFSM_VOIOT2OUTPUTPARTS_H

#include <array>
#include <cstdint>
#include <vector>

#include "Base/io/AoutItem.h"
#include "Base/io/DigoutItem.h"
#include "Base/iomodules/IoT2Layout.h"
#include "Base/iotable/IoTypes.h"
#include "IoFsm/PDOBase.h"
#include "IoFsm/VoOutputUnits.h"
#include "ZelGeneral/mail/ProcessIdent.h"

class VoIoT2StatusInterpreter;

namespace zel::io {
class IIoTable;
} // namespace zel::io

enum PWM_TYPE_SINGLE {
    PWM_BOTH_PINS = 0,
    PWM_PIN_A = 1,
    PWM_PIN_B = 2,
    TRUE_PWM_BOTH_PINS = 3,
    TRUE_PWM_PIN_A = 4,
    TRUE_PWM_PIN_B = 5,
    DIGOUT_AS_ANALOG = 6,
    REGREF_PWM = 7,
    REGREF_TRUE_PWM = 8,
};

// The digital output items of a pin pair: those of a PWM channel, a DIO
// or a low-side pair.
struct VoIoT2PinPair {
    explicit VoIoT2PinPair(const DataBaseAccess& database) : pinA(database), pinB(database) {}
    // Pin A first; a stale supervised output throws
    // zel::iofsm::IoOutTimeoutException.
    void update();
    void setSupervision(bool on);
    // The bits of the bound pins that are on, as pair k of a frame: pin A
    // bit 2k, pin B bit 2k + 1.
    std::uint32_t bits(int k) const;

    DigoutItem pinA;
    DigoutItem pinB;
};

// One PWM channel: the pin items, the analog item, the kind and the last
// coded value.
struct VoIoT2PwmChannel : VoIoT2PinPair {
    explicit VoIoT2PwmChannel(const DataBaseAccess& database) : VoIoT2PinPair(database), analog(database) {}
    AoutItem analog;
    PWM_TYPE_SINGLE kind = PWM_BOTH_PINS;
    std::int32_t coded = 0;
};

class VoIoT2OutBase : public PDOBase {
public:
    static constexpr long kLength = iot2::kOutputLength;

    bool isUsed() const { return m_used; }
    bool getToggle() const { return m_toggle; }
    // Calls update of every item; a stale supervised output throws
    // zel::iofsm::IoOutTimeoutException.
    virtual void prepare();
    virtual void setSupervision(bool on);
    // The feedback of the last cycle: sent and no pin error reported.
    virtual void feedback(bool sent, const VoIoT2StatusInterpreter& status);
    VoIoT2PwmChannel& channel(int index) { return m_channels[index]; }

protected:
    // Channels firstChannel.. (counted from 0) of the module, count of them.
    VoIoT2OutBase(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table,
                  const ProcessIdent& process, const std::vector<std::int32_t>& unitIndexes, int firstChannel,
                  int count, DataBaseAccess database);
    // Codes the channels into their value bytes and answers the pin bits
    // (pin A bit 2k, pin B bit 2k + 1) and the high bits of each channel.
    std::uint32_t codeChannels(unsigned char* valueBytes, std::uint32_t* highBits);
    void bindPair(zel::io::IIoTable& table, const VoOutputUnit& unit, IoType type, std::int32_t pinA,
                  std::int32_t pinB, VoIoT2PinPair& pair);
    // Clears the frame and flips the toggle; codes the channels into their
    // value bytes, their high bits into the fields at highBit(k) and their
    // pins into those at pinsBit(k), k counted in the frame; sets the
    // frame's toggle bit with the toggle.
    void packChannels(unsigned char* buffer, int (*highBit)(int), int (*pinsBit)(int));

    const ProcessIdent m_process;
    std::array<VoIoT2PwmChannel, 5> m_channels;
    int m_firstChannel;
    int m_count;
    bool m_used;
    bool m_toggle;

private:
    void bindChannel(zel::io::IIoTable& table, const VoOutputUnit& unit, int k);
};

class VoIoT2Out1 : public VoIoT2OutBase {
public:
    VoIoT2Out1(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table, const ProcessIdent& process,
               const std::vector<std::int32_t>& unitIndexes, DataBaseAccess database);
    long serialize(unsigned char* buffer, long length, bool toBuffer) override;
};

class VoIoT2Out2 : public VoIoT2OutBase {
public:
    VoIoT2Out2(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table, const ProcessIdent& process,
               const std::vector<std::int32_t>& unitIndexes, DataBaseAccess database);
    long serialize(unsigned char* buffer, long length, bool toBuffer) override;
    void prepare() override;
    void setSupervision(bool on) override;
    void feedback(bool sent, const VoIoT2StatusInterpreter& status) override;
    VoIoT2PinPair& dioPair(int index) { return m_dio[index]; }
    VoIoT2PinPair& lowSidePair(int index) { return m_lowSide[index]; }

private:
    std::array<VoIoT2PinPair, 5> m_dio;
    std::array<VoIoT2PinPair, 2> m_lowSide;
};

#endif
