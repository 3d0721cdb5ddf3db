#include "IoFsm/VoIoT2InputParts.h"

#include "Base/iomodules/FrameBits.h"
#include "Base/iomodules/IoT2Layout.h"
#include "IoFsm/VoIoModuleParts.h"
#include "IoFsm/VoItemArrays.h"
#include "ZelBasic/ByteOrder.h"
#include "ZelBasic/DebugInfo.h"

VoIoT2Digin::VoIoT2Digin(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table,
                         const ProcessIdent& process, DataBaseAccess database)
    : VoInputGroup({"VoIoT2DigIn", -1, 67, kLength}, database)
{
    const IoSignalParent parent = voOwnUnitParent(table, net, moduleNumber);
    for (int i = 0; i < kInputs; ++i) {
        const IoType type = i < iot2::kFirstLowSideInput ? VoIoT2DigitalIn : VoIoT2DigitalInLowSideSensor;
        if (voBindDigitalInput(table, type, iot2::digitalInputChannel(i), parent, process, m_items[i])) {
            m_used = true;
        }
    }
}

long VoIoT2Digin::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    // Input i in bit i of bytes 1 on.
    return unpackUpdating(buffer, length, toBuffer,
                          [](const unsigned char* frame, int i) { return frameBit(frame, 8 + i); });
}

VoIoT2EncoderBase::VoIoT2EncoderBase(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table,
                                     const ProcessIdent& process, DataBaseAccess database)
    : m_encoders(voitems::make<AinItem, 2>(database)),
      m_counts(),
      m_counter(database),
      m_used(false)
{
    const IoSignalParent parent = voOwnUnitParent(table, net, moduleNumber);
    for (int i = 0; i < 2; ++i) {
        if (m_counts[i].bind(table, VoIoT2Encoder, iot2::kEncoderChannels[i], parent, process, m_encoders[i])) {
            m_used = true;
        }
    }
    if (voBindAnalogInput(table, VoIoT2Counter, iot2::kCounterChannel, parent, process, m_counter) ||
        voBindAnalogInput(table, VoIoT2FreqInput, iot2::kCounterChannel, parent, process, m_counter)) {
        m_used = true;
    }
}

long VoIoT2EncoderBase::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (toBuffer) {
        if (buffer == nullptr || length < kLongLength) {
            DebugInfo::reportAssertValue("VoIoT2Encoder", 85, static_cast<std::int32_t>(length));
            return 0;
        }
        buffer[0] = 1;
        for (int i = 0; i < 2; ++i) {
            zel::bytes::store16(buffer + 1 + 2 * i, static_cast<std::uint16_t>(m_encoders[i].getRaw()));
        }
        zel::bytes::store16(buffer + 5, static_cast<std::uint16_t>(m_counter.getRaw()));
        return kLongLength;
    }
    if (buffer == nullptr || (length != kShortLength && length != kLongLength)) {
        DebugInfo::reportAssertValue("VoIoT2Encoder", 101, static_cast<std::int32_t>(length));
        return 0;
    }
    for (int i = 0; i < 2; ++i) {
        const std::uint16_t sample = zel::bytes::load16(buffer + 1 + 2 * i);
        m_encoders[i].setRaw(m_counts[i].decode(sample));
        m_encoders[i].update();
    }
    if (length == kLongLength) {
        m_counter.setRaw(zel::bytes::load16(buffer + 5));
    }
    m_counter.update();
    return length;
}

void VoIoT2EncoderBase::setStatus(bool ok)
{
    m_encoders[0].setStatus(ok);
    m_encoders[1].setStatus(ok);
    m_counter.setStatus(ok);
}

void VoIoT2EncoderBase::onParameterChange(DbParamOrder& order)
{
    m_encoders[0].onParameterChange(order);
    m_encoders[1].onParameterChange(order);
    m_counter.onParameterChange(order);
}

VoIoT2Ain::VoIoT2Ain(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table,
                     const ProcessIdent& process, std::uint8_t messageNumber, DataBaseAccess database)
    : VoInputGroup({"VoIoT2Ain", -1, 87, kLength}, database), m_messageNumber(messageNumber),
      m_twelveBitFirst(false)
{
    if (messageNumber > 1) {
        DebugInfo::reportAssertValue("VoIoT2Ain", 38, messageNumber);
        m_messageNumber = 0;
    }
    const IoSignalParent parent = voOwnUnitParent(table, net, moduleNumber);
    for (int i = 0; i < kInputs; ++i) {
        const std::int32_t channel = iot2::groupChannel(m_messageNumber, i);
        if (voBindAnalogInput(table, VoIoT2AnalogIn10Bit, channel, parent, process, m_items[i])) {
            m_used = true;
        } else if (voBindAnalogInput(table, VoIoT2AnalogIn12Bit, channel, parent, process, m_items[i])) {
            m_used = true;
            if (i == 0) {
                m_twelveBitFirst = true;
            } else {
                DebugInfo::reportAssertValue("VoIoT2Ain", 78, m_messageNumber * kInputs + i);
            }
        }
    }
}

long VoIoT2Ain::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!voTakesFrame(m_checks, buffer, length, toBuffer)) {
        return 0;
    }
    const iot2::AnalogIn in = iot2::analogInOf(buffer);
    for (int i = 0; i < kInputs; ++i) {
        // A 10-bit first input stands in the top 10 of its 12 bits.
        m_items[i].setRaw(i == 0 && !m_twelveBitFirst ? in.values[0] >> 2 : in.values[i]);
        m_items[i].update();
    }
    return kLength;
}
