#include "IoFsm/VoMmiIoParts.h"

#include <cstring>

#include "Base/ModuleStatusItems.h"
#include "Base/iomodules/FrameBits.h"
#include "Base/iomodules/MmiIoLayout.h"
#include "Base/iotable/IIoTable.h"
#include "IoFsm/VoSignalParent.h"

VoMmiIoOut1::VoMmiIoOut1(std::int32_t net, std::int32_t moduleNumber, bool master, zel::io::IIoTable& table,
                         const ProcessIdent& process, DataBaseAccess database)
    : m_items(database), m_used(false)
{
    for (const VoOutputUnit& unit : voOutputUnits(table, net, moduleNumber, master)) {
        for (int i = 0; i < kOutputs; ++i) {
            if (voBindDigitalOutput(table, VoMmiIoDigitalOut, mmiio::digitalOutputChannel(i), unit, process,
                                    m_items[i])) {
                m_used = true;
            }
        }
    }
}

VoMmiIoOut1::~VoMmiIoOut1() = default;

long VoMmiIoOut1::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!voFillsFrame({"VoMmiIoOut1", 148, 127, kLength}, buffer, length, toBuffer)) {
        return 0;
    }
    std::memset(buffer, 0, static_cast<std::size_t>(length));
    for (int i = 0; i < kOutputs; ++i) {
        if (m_items[i].isConfigured() && m_items[i].value()) {
            setFrameBit(buffer, i);
        }
    }
    return kLength;
}

void VoMmiIoOut1::update()
{
    for (DigoutItem& item : m_items) {
        item.update();
    }
}

void VoMmiIoOut1::setSupervision(bool on)
{
    for (DigoutItem& item : m_items) {
        item.setSupervision(on);
    }
}

void VoMmiIoOut1::feedback(bool written, const VoMmiIoStatusInterpreter& status)
{
    for (int k = 0; k < mmiio::kDioChannelCount; ++k) {
        m_items[k].setFeedback(written && status.getChannelBit(k + 1) == 0);
    }
    for (int k = 0; k < mmiio::kEdioChannelCount; ++k) {
        m_items[mmiio::kDioChannelCount + k].setFeedback(written && status.getLastChannelBit(k + 1) == 0);
    }
}

VoMmiIoOut2::VoMmiIoOut2(std::int32_t net, std::int32_t moduleNumber, bool master, zel::io::IIoTable& table,
                         const ProcessIdent& process, DataBaseAccess database)
    : VoPwmOutputs(database)
{
    bindPwmChannels(table, {VoMmiIoCurrentPWM, VoMmiIoTruePWM, VoMmiIoDigitalOut}, mmiio::kPwmChannels, net,
                    moduleNumber, master, process, m_mode);
}

long VoMmiIoOut2::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!voFillsFrame({"VoMmiIoOut2", 197, 150, kLength}, buffer, length, toBuffer)) {
        return 0;
    }
    std::memset(buffer, 0, static_cast<std::size_t>(length));
    mmiio::Out2 out;
    out.toggle = packChannels(out.values, 4, "VoMmiIoOut2", 178);
    mmiio::putOut2(out, buffer);
    return kLength;
}

void VoMmiIoOut2::feedback(bool written, const VoMmiIoStatusInterpreter& status)
{
    for (int k = 0; k < kChannels; ++k) {
        setFeedback(k, written && status.getTwoBitState(k + 1) == 0);
    }
}

VoMmiIoDigin::VoMmiIoDigin(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table,
                           const ProcessIdent& process, DataBaseAccess database)
    : VoDigitalInputs({"VoMmiIoDigin", 106, 101, kLength}, database)
{
    bindInputs(table, net, moduleNumber, process,
               [](int b) { return VoInputPoint{VoMmiIoDigitalIn, mmiio::digitalInputChannel(b)}; });
}

VoMmiIoAin::VoMmiIoAin(std::int32_t net, std::int32_t moduleNumber, int frame, zel::io::IIoTable& table,
                       const ProcessIdent& process, DataBaseAccess database)
    : VoAnalogInputs({"VoMmiIoAin", 76, 71, kLength}, database)
{
    bindFrame(table, VoMmiIoCurrentAnalogIn, VoMmiIoVoltageAnalogIn, mmiio::kAinChannels, frame, net, moduleNumber,
              process);
}

VoMmiIoEnc::VoMmiIoEnc(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table,
                       const ProcessIdent& process, DataBaseAccess database)
    : m_ain11(database), m_ain12(database), m_counter(database), m_count(), m_used(false)
{
    const IoSignalParent parent = voOwnUnitParent(table, net, moduleNumber);
    m_used = voBindAnalogInput(table, VoMmiIoCurrentAnalogIn, VoMmiIoVoltageAnalogIn, mmiio::kAinChannels[10], parent,
                               process, m_ain11);
    m_used = voBindAnalogInput(table, VoMmiIoCurrentAnalogIn, VoMmiIoVoltageAnalogIn, mmiio::kAinChannels[11], parent,
                               process, m_ain12) ||
             m_used;
    const std::int32_t edio1 = mmiio::kEdioChannels[0];
    if (voBindAnalogInput(table, VoMmiIoCounter, edio1, parent, process, m_counter) ||
        m_count.bind(table, VoMmiIoEncoder, edio1, parent, process, m_counter)) {
        m_used = true;
    }
}

VoMmiIoEnc::~VoMmiIoEnc() = default;

long VoMmiIoEnc::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!voTakesFrame({"VoMmiIoEnc", 91, 86, kLength}, buffer, length, toBuffer)) {
        return 0;
    }
    const mmiio::AnalogIn in = mmiio::analogInOf(buffer);
    m_ain11.setRaw(in.values[0]);
    m_ain12.setRaw(in.values[1]);
    m_counter.setRaw(m_count.decode(in.counter));
    return kLength;
}

void VoMmiIoEnc::update()
{
    m_ain11.update();
    m_ain12.update();
    m_counter.update();
}

void VoMmiIoEnc::onParameterChange(DbParamOrder& order)
{
    m_ain11.onParameterChange(order);
    m_ain12.onParameterChange(order);
    m_counter.onParameterChange(order);
}

void VoMmiIoEnc::setStatus(bool ok)
{
    m_ain11.setStatus(ok);
    m_ain12.setStatus(ok);
    m_counter.setStatus(ok);
}

VoMmiIoStatus::VoMmiIoStatus(std::int32_t net, std::int32_t moduleNumber, DataBaseAccess database)
    : VoStatusWords({"VoMmiIoStatus", 50, 45, kLength}, true, {mmiio::kStatusItems[0], mmiio::kStatusItems[1]}, net,
                    moduleNumber, database)
{
}
