#include "IoFsm/VoMmiIoParts.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Base/iomodules/FrameBits.h"
#include "Base/iotable/IIoTable.h"
#include "IoFsm/VoDecT3Parts.h"
#include "IoT2ItemArrays.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ProportionalOutputRecord.h"

namespace {

constexpr std::uint32_t kMmiIoSignedCounterOption = 1U;   // option bit 64
constexpr std::uint32_t kMmiIoExtendedCounterOption = 4U; // option bit 66

std::int32_t mmiIoOwnIndex() { return ModuleInfoProvider::instance()->getModuleInfo()->getModuleIndex(); }

std::int32_t mmiIoElement(std::int32_t moduleNumber)
{
    return ModuleInfoProvider::instance()->getModuleInfo()->getModuleIndexOf(moduleNumber);
}

IoSignalParent mmiIoParent(zel::io::IIoTable& table, std::int32_t unit, std::int32_t net, std::int32_t moduleNumber)
{
    IoSignalParent parent;
    table.setParentUnit(unit, parent);
    table.makeParent(net, moduleNumber, parent);
    return parent;
}

std::uint32_t mmiIoWord32(const unsigned char* bytes)
{
    return static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8) |
           (static_cast<std::uint32_t>(bytes[2]) << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
}

} // namespace

VoMmiIoOut1::VoMmiIoOut1(std::int32_t net, std::int32_t moduleNumber, bool master, zel::io::IIoTable& table,
                         const ProcessIdent& process, DataBaseAccess database)
    : m_items(iot2items::make<DigoutItem, kOutputs>(database)), m_used(false)
{
    const std::int32_t own = mmiIoOwnIndex();
    for (std::int32_t unit : getDecOutputUnits(net, master)) {
        const IoSignalParent parent = mmiIoParent(table, unit, net, moduleNumber);
        for (int i = 0; i < kOutputs; ++i) {
            OutputDbTableItem entry;
            if ((!m_items[i].isConfigured() || unit == own) &&
                table.findOutput(VoMmiIoDigitalOut, mmiio::digitalOutputChannel(i), entry, parent)) {
                m_items[i].configure(process, entry, unit);
                m_used = true;
            }
        }
    }
}

VoMmiIoOut1::~VoMmiIoOut1() = default;

long VoMmiIoOut1::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!toBuffer) {
        DebugInfo::reportAssert("VoMmiIoOut1", 148);
        return 0;
    }
    if (buffer == nullptr || length < kLength) {
        DebugInfo::reportAssertValue("VoMmiIoOut1", 127, static_cast<std::int32_t>(length));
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

VoMmiIoOut2::VoMmiIoOut2(std::int32_t net, std::int32_t moduleNumber, bool master, zel::io::IIoTable& table,
                         const ProcessIdent& process, DataBaseAccess database)
    : m_analog(iot2items::make<AoutItem, kChannels>(database)),
      m_digital(iot2items::make<DigoutItem, kChannels>(database)), m_mode{0, 0, 0, 0}, m_raw{0, 0, 0, 0},
      m_toggle(false), m_used(false)
{
    const std::int32_t own = mmiIoOwnIndex();
    for (std::int32_t unit : getDecOutputUnits(net, master)) {
        const IoSignalParent parent = mmiIoParent(table, unit, net, moduleNumber);
        for (int k = 0; k < kChannels; ++k) {
            const std::int32_t channel = mmiio::kPwmChannels[k];
            if (!m_analog[k].isConfigured() || unit == own) {
                OutputAnalogDbTableItem current;
                OutputAnalogDbTableItem truePwm;
                const bool isCurrent =
                    zel::iofsm::findProportionalOutput(table, VoMmiIoCurrentPWM, channel, current, parent);
                if (isCurrent || zel::iofsm::findProportionalOutput(table, VoMmiIoTruePWM, channel, truePwm, parent)) {
                    m_analog[k].configure(process, isCurrent ? current : truePwm, unit);
                    m_mode[k] = isCurrent ? 4 : 3;
                    m_used = true;
                }
            }
            OutputDbTableItem digital;
            if ((!m_digital[k].isConfigured() || unit == own) &&
                table.findOutput(VoMmiIoDigitalOut, channel, digital, parent)) {
                m_digital[k].configure(process, digital, unit);
                m_mode[k] = 2;
                m_used = true;
            }
        }
    }
}

VoMmiIoOut2::~VoMmiIoOut2() = default;

long VoMmiIoOut2::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!toBuffer) {
        DebugInfo::reportAssert("VoMmiIoOut2", 197);
        return 0;
    }
    if (buffer == nullptr || length < kLength) {
        DebugInfo::reportAssertValue("VoMmiIoOut2", 150, static_cast<std::int32_t>(length));
        return 0;
    }
    std::memset(buffer, 0, static_cast<std::size_t>(length));
    m_toggle = !m_toggle;
    mmiio::Out2 out;
    for (int k = 0; k < kChannels; ++k) {
        m_raw[k] = pwmio::outputRaw(m_analog[k], m_digital[k], m_mode[k], 4, 0, "VoMmiIoOut2", 178);
        out.values[k] = m_raw[k];
    }
    out.toggle = m_toggle;
    mmiio::putOut2(out, buffer);
    return kLength;
}

void VoMmiIoOut2::update()
{
    for (int k = 0; k < kChannels; ++k) {
        m_digital[k].update();
        m_analog[k].update();
    }
}

void VoMmiIoOut2::setSupervision(bool on)
{
    for (int k = 0; k < kChannels; ++k) {
        m_digital[k].setSupervision(on);
        m_analog[k].setSupervision(on);
    }
}

void VoMmiIoOut2::setFeedback(int k, bool ok)
{
    m_digital[k].setFeedback(ok);
    m_analog[k].setFeedback(ok ? 1.0 : 0.0);
}

VoMmiIoDigin::VoMmiIoDigin(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table,
                           const ProcessIdent& process, DataBaseAccess database)
    : m_items(iot2items::make<DiginItem, kInputs>(database)), m_used(false)
{
    const IoSignalParent parent = mmiIoParent(table, mmiIoOwnIndex(), net, moduleNumber);
    for (int b = 0; b < kInputs; ++b) {
        DigitalInputDbTableItem entry;
        if (table.findDigitalInput(VoMmiIoDigitalIn, mmiio::digitalInputChannel(b), entry, parent)) {
            m_items[b].configure(process, entry);
            m_used = true;
        }
    }
}

VoMmiIoDigin::~VoMmiIoDigin() = default;

long VoMmiIoDigin::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (toBuffer) {
        DebugInfo::reportAssert("VoMmiIoDigin", 106);
        return 0;
    }
    if (buffer == nullptr || length < kLength) {
        DebugInfo::reportAssertValue("VoMmiIoDigin", 101, static_cast<std::int32_t>(length));
        return 0;
    }
    for (int b = 0; b < kInputs; ++b) {
        m_items[b].setRaw(frameBit(buffer, b));
    }
    return kLength;
}

void VoMmiIoDigin::update()
{
    for (DiginItem& item : m_items) {
        item.update();
    }
}

void VoMmiIoDigin::onParameterChange(DbParamOrder& order)
{
    for (DiginItem& item : m_items) {
        item.onParameterChange(order);
    }
}

void VoMmiIoDigin::setStatus(bool ok)
{
    for (DiginItem& item : m_items) {
        item.setStatus(ok);
    }
}

namespace {

// Binds an analog input item as type 59 and then 60; the later wins.
bool mmiIoBindAin(zel::io::IIoTable& table, std::int32_t channel, const IoSignalParent& parent,
                  const ProcessIdent& process, AinItem& item)
{
    bool bound = false;
    for (IoType type : {VoMmiIoCurrentAnalogIn, VoMmiIoVoltageAnalogIn}) {
        AnalogInputDbTableItem entry;
        if (table.findAnalogInput(type, channel, entry, parent)) {
            item.configure(process, entry);
            bound = true;
        }
    }
    return bound;
}

} // namespace

VoMmiIoAin::VoMmiIoAin(std::int32_t net, std::int32_t moduleNumber, int frame, zel::io::IIoTable& table,
                       const ProcessIdent& process, DataBaseAccess database)
    : m_items(iot2items::make<AinItem, kInputs>(database)), m_used(false)
{
    const IoSignalParent parent = mmiIoParent(table, mmiIoOwnIndex(), net, moduleNumber);
    for (int i = 0; i < kInputs; ++i) {
        if (mmiIoBindAin(table, mmiio::kAinChannels[kInputs * frame + i], parent, process, m_items[i])) {
            m_used = true;
        }
    }
}

VoMmiIoAin::~VoMmiIoAin() = default;

long VoMmiIoAin::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (toBuffer) {
        DebugInfo::reportAssert("VoMmiIoAin", 76);
        return 0;
    }
    if (buffer == nullptr || length < kLength) {
        DebugInfo::reportAssertValue("VoMmiIoAin", 71, static_cast<std::int32_t>(length));
        return 0;
    }
    const mmiio::AnalogIn in = mmiio::analogInOf(buffer);
    for (int i = 0; i < kInputs; ++i) {
        m_items[i].setRaw(in.values[i]);
    }
    return kLength;
}

void VoMmiIoAin::update()
{
    for (AinItem& item : m_items) {
        item.update();
    }
}

void VoMmiIoAin::onParameterChange(DbParamOrder& order)
{
    for (AinItem& item : m_items) {
        item.onParameterChange(order);
    }
}

void VoMmiIoAin::setStatus(bool ok)
{
    for (AinItem& item : m_items) {
        item.setStatus(ok);
    }
}

VoMmiIoEnc::VoMmiIoEnc(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table,
                       const ProcessIdent& process, DataBaseAccess database)
    : m_ain11(database), m_ain12(database), m_counter(database), m_previous(0), m_turns(0), m_signed(false),
      m_extended(false), m_used(false)
{
    const IoSignalParent parent = mmiIoParent(table, mmiIoOwnIndex(), net, moduleNumber);
    m_used = mmiIoBindAin(table, mmiio::kAinChannels[10], parent, process, m_ain11);
    m_used = mmiIoBindAin(table, mmiio::kAinChannels[11], parent, process, m_ain12) || m_used;
    const std::int32_t edio1 = mmiio::kEdioChannels[0];
    AnalogInputDbTableItem entry;
    if (table.findAnalogInput(VoMmiIoCounter, edio1, entry, parent)) {
        m_counter.configure(process, entry);
        m_used = true;
    } else if (table.findAnalogInput(VoMmiIoEncoder, edio1, entry, parent)) {
        m_counter.configure(process, entry);
        m_used = true;
        BitMask128 options;
        if (table.getChannelOptions(VoMmiIoEncoder, edio1, options, parent)) {
            m_signed = (options.getWord(2) & kMmiIoSignedCounterOption) != 0;
            m_extended = (options.getWord(2) & kMmiIoExtendedCounterOption) != 0;
        }
    }
}

VoMmiIoEnc::~VoMmiIoEnc() = default;

long VoMmiIoEnc::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (toBuffer) {
        DebugInfo::reportAssert("VoMmiIoEnc", 91);
        return 0;
    }
    if (buffer == nullptr || length < kLength) {
        DebugInfo::reportAssertValue("VoMmiIoEnc", 86, static_cast<std::int32_t>(length));
        return 0;
    }
    const mmiio::AnalogIn in = mmiio::analogInOf(buffer);
    m_ain11.setRaw(in.values[0]);
    m_ain12.setRaw(in.values[1]);
    const std::uint16_t sample = in.counter;
    const std::int16_t signedSample = static_cast<std::int16_t>(sample);
    if (m_signed) {
        m_counter.setRaw(signedSample);
    } else if (m_extended) {
        const std::int32_t step = static_cast<std::int32_t>(m_previous) - signedSample;
        if (step > 32767) {
            ++m_turns;
        } else if (step < -32768) {
            --m_turns;
        }
        m_counter.setRaw(signedSample + m_turns * 65536);
        m_previous = signedSample;
    } else {
        m_counter.setRaw(sample);
    }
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
    : m_database(database), m_part1(net == 0 ? -71 : -72, DataBaseIdent::kOwnUnit, mmiIoElement(moduleNumber)),
      m_part2(net == 0 ? -73 : -74, DataBaseIdent::kOwnUnit, mmiIoElement(moduleNumber))
{
    initExclusions(net == 1, mmiIoElement(moduleNumber),
                   ModuleInfoProvider::instance()->getModuleInfo()->getModuleNumber());
}

void VoMmiIoStatus::write()
{
    m_database.setDWord(m_part1, m_statusPart1);
    m_database.setDWord(m_part2, m_statusPart2);
}

long VoMmiIoStatus::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (toBuffer) {
        DebugInfo::reportAssert("VoMmiIoStatus", 50);
        return 0;
    }
    if (buffer == nullptr || length < kLength) {
        DebugInfo::reportAssertValue("VoMmiIoStatus", 45, static_cast<std::int32_t>(length));
        write();
        return 0;
    }
    m_statusPart1 = mmiIoWord32(buffer + 1);
    m_statusPart2 = buffer[5];
    write();
    return kLength;
}

VoMmiIoModuleStatus::VoMmiIoModuleStatus(std::int32_t net, std::int32_t moduleNumber, DataBaseAccess database)
    : VoPwmIoWordReport("VoMmiIoModuleStatus", 42, 47, 6, net == 0 ? -123 : -125, net == 0 ? -124 : -126,
                        moduleNumber, database)
{
}

VoMmiIoModuleInfo::VoMmiIoModuleInfo(std::int32_t net, std::int32_t moduleNumber, DataBaseAccess database)
    : VoPwmIoWordReport("VoMmiIoModuleInfo", 48, 53, 7, net == 0 ? -128 : -130, net == 0 ? -129 : -131,
                        moduleNumber, database)
{
}
