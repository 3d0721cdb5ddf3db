/*
 * Builds the messages that configure the module at start-up. The constructors collect what the I/O
 * table and the module's init record say about pins, keys, outputs and send modes, and the
 * serialize methods pack this into CAN frames. VoDecT2InitMessages owns the parts and lists them
 * in the order in which VoDecModule::init sends them. The serialize methods here work in the
 * sending direction, and a refused buffer gives length 0.
 */
#include "IoFsm/VoDecT2InitMessages.h"

#include <algorithm>

#include "Base/iomodules/DecT2Layout.h"
#include "Base/iomodules/FrameBits.h"
#include "Base/iotable/IIoTable.h"
#include "Base/iotable/ModuleInitItems.h"
#include "IoFsm/VoFrameChecks.h"
#include "IoFsm/VoSignalParent.h"
#include "ZelBasic/DebugInfo.h"

// The modes start at 0 and are gathered over the signal parents that forEachParent visits, so
// evaluate has to cope with modes set by an earlier parent.
VoDecT2InitDin::VoDecT2InitDin(std::int32_t net, std::int32_t moduleNumber, bool master, zel::io::IIoTable& table)
    : m_modes{}
{
    decinit::forEachParent(table, net, moduleNumber, master, DecT2Init::kLayout.source, 138,
                           [&](const IoSignalParent& parent) { evaluate(table, parent); });
}

// Finds one mode per pin: 0 unused, 1 digital input, 2 counter, 3 timer, 4 encoder. In general the
// first use wins, and a second, different use is reported and leaves the mode alone. A pin found
// as digital input and then as counter stays at 1. Finding the same use again under another parent
// is no conflict.
void VoDecT2InitDin::evaluate(zel::io::IIoTable& table, const IoSignalParent& parent)
{
    for (int i = 0; i < dect2::kPins; ++i) {
        const std::int32_t channel = dect2::digitalInputChannel(i);
        std::uint8_t& code = m_modes[i];
        if (table.hasPoint(VoDecT2DigitalIn, channel, parent)) {
            if (code != 0 && code != 1) {
                DebugInfo::reportAssertValue(DecT2Init::kLayout.source, 159, channel);
            } else {
                code = 1;
            }
        }
        if (table.hasPoint(VoDecT2CounterIn, channel, parent)) {
            // Pins 6 to 9 cannot count. Such an entry is reported and the pin goes back to 0, even
            // if it was a digital input before.
            if (i >= 6 && i <= 9) {
                code = 0;
                DebugInfo::reportAssertValue(DecT2Init::kLayout.source, 182, channel);
            } else if (code != 0 && code != 2) {
                DebugInfo::reportAssertValue(DecT2Init::kLayout.source, 176, channel);
            } else {
                code = 2;
            }
        }
        if (table.hasPoint(VoDecT2Timer, channel, parent)) {
            // Timers need a pin from index 10 upwards; below that the pin is set to 0, as for a
            // counter on pins 6 to 9.
            if (i < 10) {
                code = 0;
                DebugInfo::reportAssertValue(DecT2Init::kLayout.source, 203, channel);
            } else {
                if (code != 0 && code != 3) {
                    DebugInfo::reportAssertValue(DecT2Init::kLayout.source, 196, channel);
                } else {
                    code = 3;
                }
                DebugInfo::reportAssertValue(DecT2Init::kLayout.source, 198, channel);
            }
        }
        if (table.hasPoint(VoDecT2Encoder, channel, parent)) {
            if (i >= 6 && i <= 9) {
                code = 0;
                DebugInfo::reportAssertValue(DecT2Init::kLayout.source, 230, channel);
            } else if (code != 0 && code != 4) {
                DebugInfo::reportAssertValue(DecT2Init::kLayout.source, 224, channel);
            } else {
                code = 4;
                // An encoder takes a pair of pins, so an even pin claims its neighbour as well. An
                // encoder on pin 2 sets pins 2 and 3 to 4; when the loop reaches pin 3 and finds a
                // digital input there, that is reported as a conflict and the 4 stays.
                if (i % 2 == 0) {
                    m_modes[i + 1] = 4;
                }
            }
        }
    }
}

long VoDecT2InitDin::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!voFillsFrame({DecT2Init::kLayout.source, 256, 240, kLength}, buffer, length, toBuffer)) {
        return 0;
    }
    // Clears the whole frame first, so that bits which belong to no pin go out as 0.
    std::fill(buffer, buffer + kLength, 0);
    buffer[0] = dect2::kPinModesMessage;
    for (int pin = 0; pin < dect2::kPins; ++pin) {
        putBitField(buffer, dect2::pinModeBit(pin), dect2::kPinModeWidth, m_modes[pin]);
    }
    return kLength;
}

// Key inputs are the five channels that follow the pins, hence the offset kPins. A key counts as
// used if one of the parents has a point on it.
VoDecT2InitKEYB::VoDecT2InitKEYB(std::int32_t net, std::int32_t moduleNumber, bool master, zel::io::IIoTable& table)
    : m_keyboard(decinit::record<DecT2Init>(table, net, moduleNumber).m_lKeyboard), m_keys{}
{
    bool anyKey = false;
    decinit::forEachParent(table, net, moduleNumber, master, DecT2Init::kLayout.source, 295,
                           [&](const IoSignalParent& parent) {
                               for (int i = 0; i < 5; ++i) {
                                   m_keys[i] = m_keys[i] || table.hasPoint(VoDecT2DigitalIn,
                                                                           dect2::digitalInputChannel(dect2::kPins + i),
                                                                           parent);
                                   anyKey = anyKey || m_keys[i];
                               }
                           });
    // A keyboard and single key inputs exclude each other. The clash is reported, but both
    // settings are kept and serialize sends them as they are.
    if (m_keyboard != 0 && anyKey) {
        DebugInfo::reportAssertValue(DecT2Init::kLayout.source, 305, m_keyboard);
    }
}

long VoDecT2InitKEYB::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!voFillsFrame({DecT2Init::kLayout.source, 350, 330, kLength}, buffer, length, toBuffer)) {
        return 0;
    }
    buffer[0] = dect2::kKeyboardMessage;
    buffer[1] = lowByte(m_keyboard);
    // Cleared before the key bits are set one by one, since the buffer may hold old content.
    buffer[2] = 0;
    for (int i = 0; i < dect2::kKeyInputs; ++i) {
        if (m_keys[i]) {
            setFrameBit(buffer, dect2::keyInputBit(i));
        }
    }
    return kLength;
}

// Takes the three output parameters from the init record and the modes from the table. Unlike the
// pins, the outputs are looked up under the module's own unit alone.
VoDecT2InitDout::VoDecT2InitDout(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table)
    : m_modes{}, m_parameters{}
{
    static constexpr std::int32_t DecT2InitItem::*kFields[3] = {&DecT2InitItem::m_lOut1Param,
                                                                &DecT2InitItem::m_lOut2Param,
                                                                &DecT2InitItem::m_lOut3Param};
    decinit::takeFields(decinit::record<DecT2Init>(table, net, moduleNumber), kFields, m_parameters);
    const IoSignalParent parent =
        voOwnUnitParent(table, net, moduleNumber);
    for (int i = 0; i < 3; ++i) {
        const std::int32_t channel = dect2::kAnalogOutChannels[i];
        // The first match decides, in the order PWM, frequency, digital output. A channel entered
        // both as PWM and as digital output gets 3.
        m_modes[i] = table.hasPoint(VoDecT2PWM, channel, parent)          ? 3
                     : table.hasPoint(VoDecT2Freq, channel, parent)       ? 2
                     : table.hasPoint(VoDecT2DigitalOut, channel, parent) ? 1
                                                                          : 0;
    }
}

long VoDecT2InitDout::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!voFillsFrame({DecT2Init::kLayout.source, 423, 406, kLength}, buffer, length, toBuffer)) {
        return 0;
    }
    buffer[0] = dect2::kOutputModesMessage;
    buffer[1] = 0;
    for (int i = 0; i < dect2::kAnalogOutputs; ++i) {
        putBitField(buffer, dect2::outputModeBit(i), dect2::kOutputModeWidth, m_modes[i]);
    }
    // Each parameter goes out as 16 bits, low byte first, from byte 2 on. For the first output,
    // 1000 (0x03E8) puts E8 in byte 2 and 03 in byte 3; higher bits are cut off.
    for (int i = 0; i < 3; ++i) {
        buffer[2 + 2 * i] = lowByte(m_parameters[i]);
        buffer[3 + 2 * i] = lowByte(m_parameters[i] >> 8);
    }
    return kLength;
}

// The flag is set if either this module's record or the table's common setting asks for it.
VoDecT2InitSend2::VoDecT2InitSend2(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table)
{
    static constexpr std::int32_t DecT2InitItem::*kFields[5] = {
        &DecT2InitItem::m_lSendMode1, &DecT2InitItem::m_lSendMode2, &DecT2InitItem::m_lSendMode3,
        &DecT2InitItem::m_lSendMode4, &DecT2InitItem::m_lSendMode5};
    const DecT2InitItem record = decinit::record<DecT2Init>(table, net, moduleNumber);
    decinit::takeFields(record, kFields, m_modes);
    m_flag = record.m_bInitFlag || table.isCommonInitFlag();
}

long VoDecT2InitSend2::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!voFillsFrame({DecT2Init::kLayout.source, 523, 506, kLength}, buffer, length, toBuffer)) {
        return 0;
    }
    // The record's modes 1..5: the counters and encoders, the keyboard, the
    // analog groups, the digital inputs and the status.
    const InputTiming* kinds[5] = {&dect2::kPinValuesTiming, &dect2::kKeyboardTiming, &dect2::kAnalogInTiming,
                                     &dect2::kDigitalInTiming, &dect2::kStatusTiming};
    // These bytes are assigned whole, so they come before the loop that places the modes. The flag
    // is the top bit of byte 2.
    buffer[0] = dect2::kModesMessage;
    buffer[1] = 0;
    buffer[2] = m_flag ? 0x80 : 0;
    // m_modes and kinds run in parallel: the position in the record's list decides which timing
    // entry places the mode, so both orders must change together.
    for (int i = 0; i < 5; ++i) {
        putInputMode(buffer, *kinds[i], m_modes[i]);
    }
    return kLength;
}

VoDecT2InitMessages::VoDecT2InitMessages(std::int32_t net, std::int32_t moduleNumber, bool master,
                                         zel::io::IIoTable& table)
    : m_ain(net, moduleNumber, master, table), m_din(net, moduleNumber, master, table),
      m_keyb(net, moduleNumber, master, table), m_dout(net, moduleNumber, table), m_send(net, moduleNumber, table),
      m_send2(net, moduleNumber, table), m_sync(net, moduleNumber, table), m_sync2(net, moduleNumber, table)
{
}

// The entries point to members of this object and must not outlive it. Each carries its frame
// length, which VoDecModule::init passes on as the room for the message.
std::array<VoDecInitMessage, 8> VoDecT2InitMessages::inSendingOrder()
{
    return {{{&m_ain, VoDecT2InitAin::kLength},
             {&m_din, VoDecT2InitDin::kLength},
             {&m_keyb, VoDecT2InitKEYB::kLength},
             {&m_dout, VoDecT2InitDout::kLength},
             {&m_send, VoDecT2InitSend::kLength},
             {&m_send2, VoDecT2InitSend2::kLength},
             {&m_sync, VoDecT2InitSync::kLength},
             {&m_sync2, VoDecT2InitSync2::kLength}}};
}

// Connects the decinit helpers to this module type's init records. There is no return value, so a
// caller learns from out alone what the lookup gave.
void DecT2Init::find(zel::io::IIoTable& table, std::int32_t net, std::int32_t moduleNumber, Record& out)
{
    table.initRecords().find(net, moduleNumber, out);
}
