#include "IoFsm/VoDecT3InitMessages.h"

#include "Base/iomodules/DecT3Layout.h"
#include "Base/iomodules/FrameBits.h"
#include "Base/iotable/IIoTable.h"
#include "IoFsm/VoFrameChecks.h"
#include "ZelBasic/DebugInfo.h"

VoDecT3InitDin::VoDecT3InitDin(std::int32_t net, std::int32_t moduleNumber, bool master, zel::io::IIoTable& table,
                               std::uint8_t messageType)
    : m_messageType(messageType), m_count(dect3::kFirstSharedDigitalInput),
      m_firstChannel(dect3::kFirstDigitalInChannel), m_modes{}
{
    if (messageType != dect3::kFirstModesMessage && messageType != dect3::kSecondModesMessage) {
        DebugInfo::reportAssertValue(DecT3Init::kLayout.source, 131, messageType);
        m_messageType = dect3::kFirstModesMessage;
    }
    if (m_messageType == dect3::kSecondModesMessage) {
        m_count = dect3::kDigitalInputs - dect3::kFirstSharedDigitalInput;
        m_firstChannel = dect3::kSharedDigitalInChannel;
    }
    decinit::forEachParent(table, net, moduleNumber, master, DecT3Init::kLayout.source, 131,
                           [&](const IoSignalParent& parent) { evaluate(table, parent); });
}

void VoDecT3InitDin::evaluate(zel::io::IIoTable& table, const IoSignalParent& parent)
{
    for (int k = 0; k < m_count; ++k) {
        const std::int32_t channel = m_firstChannel + k;
        if (table.hasPoint(VoDecT3DigitalIn, channel, parent)) {
            if (m_modes[k] != 0 && m_modes[k] != 1) {
                DebugInfo::reportAssertValue(DecT3Init::kLayout.source, m_messageType == 1 ? 154 : 198, channel);
            } else {
                m_modes[k] = 1;
            }
        }
        const bool encoderChannel = m_messageType == 1 && (k == 1 || k == 6 || k == 20);
        if (encoderChannel && table.hasPoint(VoDecT3Encoder, channel, parent)) {
            if ((m_modes[k] != 0 && m_modes[k] != 2) || (m_modes[k + 1] != 0 && m_modes[k + 1] != 2)) {
                DebugInfo::reportAssertValue(DecT3Init::kLayout.source, 176, channel);
            } else {
                m_modes[k] = 2;
                m_modes[k + 1] = 2;
            }
        }
    }
}

long VoDecT3InitDin::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    const long needed = getLength();
    if (!voFillsFrame({DecT3Init::kLayout.source, 234, 211, needed}, buffer, length, toBuffer)) {
        return 0;
    }
    buffer[0] = m_messageType;
    for (long i = 1; i < needed; ++i) {
        buffer[i] = 0;
    }
    for (int k = 0; k < m_count; ++k) {
        putBitField(buffer, dect3::kFirstBit + 2 * k, 2, static_cast<std::uint32_t>(m_modes[k]) & 3U);
    }
    return needed;
}

VoDecT3InitKEYB::VoDecT3InitKEYB(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table)
    : m_keyboard(decinit::record<DecT3Init>(table, net, moduleNumber).m_lKeyboard)
{
}

long VoDecT3InitKEYB::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!voFillsFrame({DecT3Init::kLayout.source, 270, 257, kLength}, buffer, length, toBuffer)) {
        return 0;
    }
    buffer[0] = dect3::kKeyboardMessage;
    buffer[1] = lowByte(m_keyboard);
    return kLength;
}

VoDecT3InitSend2::VoDecT3InitSend2(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table)
{
    static constexpr std::int32_t DecT3InitItem::*kFields[4] = {
        &DecT3InitItem::m_lSendMode1, &DecT3InitItem::m_lSendMode2, &DecT3InitItem::m_lSendMode3,
        &DecT3InitItem::m_lSendMode4};
    decinit::takeFields(decinit::record<DecT3Init>(table, net, moduleNumber), kFields, m_modes);
}

long VoDecT3InitSend2::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!voFillsFrame({DecT3Init::kLayout.source, 361, 347, kLength}, buffer, length, toBuffer)) {
        return 0;
    }
    // The record's modes 1..4: the keyboard, the analog groups, the digital
    // inputs, the encoders and the status.
    const InputTiming* kinds[4] = {&dect3::kKeyboardTiming, &dect3::kAnalogInTiming, &dect3::kDigitalInTiming,
                                   &dect3::kEncoderTiming};
    buffer[0] = dect3::kModesMessage;
    buffer[dect3::kModesByte] = 0;
    for (int i = 0; i < 4; ++i) {
        putInputMode(buffer, *kinds[i], m_modes[i]);
    }
    return kLength;
}

VoDecT3InitMessages::VoDecT3InitMessages(std::int32_t net, std::int32_t moduleNumber, bool master,
                                         zel::io::IIoTable& table)
    : m_ain(net, moduleNumber, master, table), m_din1(net, moduleNumber, master, table, dect3::kFirstModesMessage),
      m_din2(net, moduleNumber, master, table, dect3::kSecondModesMessage), m_keyb(net, moduleNumber, table),
      m_send(net, moduleNumber, table), m_send2(net, moduleNumber, table), m_sync(net, moduleNumber, table),
      m_sync2(net, moduleNumber, table)
{
}

std::array<VoDecInitMessage, 8> VoDecT3InitMessages::inSendingOrder()
{
    return {{{&m_ain, VoDecT3InitAin::kLength},
             {&m_din1, m_din1.getLength()},
             {&m_din2, m_din2.getLength()},
             {&m_keyb, VoDecT3InitKEYB::kLength},
             {&m_send, VoDecT3InitSend::kLength},
             {&m_send2, VoDecT3InitSend2::kLength},
             {&m_sync, VoDecT3InitSync::kLength},
             {&m_sync2, VoDecT3InitSync2::kLength}}};
}

void DecT3Init::find(zel::io::IIoTable& table, std::int32_t net, std::int32_t moduleNumber, Record& out)
{
    table.initRecords().find(net, moduleNumber, out);
}
