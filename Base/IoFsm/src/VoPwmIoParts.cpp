#include "IoFsm/VoPwmIoParts.h"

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

namespace pwmio {
std::int32_t outputRaw(const AoutItem& analog, const DigoutItem& digital, std::int32_t mode,
                       std::int32_t lastCurrentMode, std::int32_t fallback, const char* source, std::int32_t line)
{
    std::int32_t raw = 0;
    if (analog.isConfigured()) {
        const double magnitude = analog.absValue();
        if (mode == 3) {
            raw = static_cast<std::int32_t>(std::min(std::trunc(magnitude * 10.0), 1000.0));
        } else if (mode >= 4 && mode <= lastCurrentMode) {
            raw = static_cast<std::int32_t>(std::min(std::trunc(magnitude * 0.5), 1500.0));
        } else {
            DebugInfo::reportAssertValue(source, line, mode);
            raw = fallback;
        }
    }
    if (digital.isConfigured()) {
        raw = digital.value() ? 1 : 0;
    }
    return raw;
}
} // namespace pwmio

namespace {

std::int32_t pwmIoOwnIndex() { return ModuleInfoProvider::instance()->getModuleInfo()->getModuleIndex(); }

std::int32_t pwmIoElement(std::int32_t moduleNumber)
{
    return ModuleInfoProvider::instance()->getModuleInfo()->getModuleIndexOf(moduleNumber);
}

IoSignalParent pwmIoParent(zel::io::IIoTable& table, std::int32_t unit, std::int32_t net, std::int32_t moduleNumber)
{
    IoSignalParent parent;
    table.setParentUnit(unit, parent);
    table.makeParent(net, moduleNumber, parent);
    return parent;
}

std::uint32_t pwmIoWord32(const unsigned char* bytes)
{
    return static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8) |
           (static_cast<std::uint32_t>(bytes[2]) << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
}

} // namespace

VoPwmIoOut::VoPwmIoOut(std::int32_t net, std::int32_t moduleNumber, bool master, int block,
                       zel::io::IIoTable& table, const ProcessIdent& process, DataBaseAccess database)
    : m_block(block), m_analog(iot2items::make<AoutItem, kChannels>(database)),
      m_digital(iot2items::make<DigoutItem, kChannels>(database)), m_mode{0, 0, 0, 0}, m_raw{0, 0, 0, 0},
      m_toggle(false), m_used(false)
{
    const std::int32_t own = pwmIoOwnIndex();
    for (std::int32_t unit : getDecOutputUnits(net, master)) {
        const IoSignalParent parent = pwmIoParent(table, unit, net, moduleNumber);
        for (int k = 0; k < kChannels; ++k) {
            const std::int32_t channel = pwmio::kOutChannels[kChannels * block + k];
            if (!m_analog[k].isConfigured() || unit == own) {
                OutputAnalogDbTableItem current;
                OutputAnalogDbTableItem truePwm;
                const bool isCurrent =
                    zel::iofsm::findProportionalOutput(table, VoPwmIoCurrentPWM, channel, current, parent);
                if (isCurrent || zel::iofsm::findProportionalOutput(table, VoPwmIoTruePWM, channel, truePwm, parent)) {
                    m_analog[k].configure(process, isCurrent ? current : truePwm, unit);
                    m_mode[k] = isCurrent ? 4 : 3;
                    m_used = true;
                }
            }
            OutputDbTableItem digital;
            if ((!m_digital[k].isConfigured() || unit == own) &&
                table.findOutput(VoPwmIoDigitalOut, channel, digital, parent)) {
                m_digital[k].configure(process, digital, unit);
                m_mode[k] = 2;
                m_used = true;
            }
        }
    }
}

VoPwmIoOut::~VoPwmIoOut() = default;

long VoPwmIoOut::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!toBuffer) {
        DebugInfo::reportAssert("VoPwmIoOut", 204);
        return 0;
    }
    if (buffer == nullptr || length < kLength) {
        DebugInfo::reportAssertValue("VoPwmIoOut", 152, static_cast<std::int32_t>(length));
        return 0;
    }
    std::memset(buffer, 0, static_cast<std::size_t>(length));
    m_toggle = !m_toggle;
    pwmio::Out out;
    for (int k = 0; k < kChannels; ++k) {
        m_raw[k] = pwmio::outputRaw(m_analog[k], m_digital[k], m_mode[k], 4, m_raw[k], "VoPwmIoOut", 180);
        out.values[k] = m_raw[k];
    }
    out.block = m_block;
    out.toggle = m_toggle;
    pwmio::putOut(out, buffer);
    return kLength;
}

void VoPwmIoOut::update()
{
    for (int k = 0; k < kChannels; ++k) {
        m_digital[k].update();
        m_analog[k].update();
    }
}

void VoPwmIoOut::setSupervision(bool on)
{
    for (int k = 0; k < kChannels; ++k) {
        m_digital[k].setSupervision(on);
        m_analog[k].setSupervision(on);
    }
}

VoPwmIoDigin::VoPwmIoDigin(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table,
                           const ProcessIdent& process, DataBaseAccess database)
    : m_items(iot2items::make<DiginItem, kInputs>(database)), m_used(false)
{
    const IoSignalParent parent = pwmIoParent(table, pwmIoOwnIndex(), net, moduleNumber);
    for (int i = 0; i < kInputs; ++i) {
        const bool out = i < pwmio::kOutputs;
        DigitalInputDbTableItem entry;
        const std::int32_t channel = out ? pwmio::kOutChannels[i] : pwmio::kAinChannels[i - pwmio::kOutputs];
        if (table.findDigitalInput(out ? VoPwmIoPWMAsDigitalIn : VoPwmIoAnalogInAsDigitalIn, channel, entry, parent)) {
            m_items[i].configure(process, entry);
            m_used = true;
        }
    }
}

VoPwmIoDigin::~VoPwmIoDigin() = default;

long VoPwmIoDigin::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (toBuffer) {
        DebugInfo::reportAssert("VoPwmIoDigin", 81);
        return 0;
    }
    if (buffer == nullptr || length < kLength) {
        DebugInfo::reportAssertValue("VoPwmIoDigin", 76, static_cast<std::int32_t>(length));
        return 0;
    }
    for (int i = 0; i < kInputs; ++i) {
        m_items[i].setRaw(frameBit(buffer, i));
    }
    return kLength;
}

void VoPwmIoDigin::update()
{
    for (DiginItem& item : m_items) {
        item.update();
    }
}

void VoPwmIoDigin::onParameterChange(DbParamOrder& order)
{
    for (DiginItem& item : m_items) {
        item.onParameterChange(order);
    }
}

void VoPwmIoDigin::setStatus(bool ok)
{
    for (DiginItem& item : m_items) {
        item.setStatus(ok);
    }
}

VoPwmIoAin::VoPwmIoAin(std::int32_t net, std::int32_t moduleNumber, int frame, zel::io::IIoTable& table,
                       const ProcessIdent& process, DataBaseAccess database)
    : m_items(iot2items::make<AinItem, kInputs>(database)), m_used(false)
{
    const IoSignalParent parent = pwmIoParent(table, pwmIoOwnIndex(), net, moduleNumber);
    for (int i = 0; i < kInputs; ++i) {
        const std::int32_t channel = pwmio::kAinChannels[kInputs * frame + i];
        for (IoType type : {VoPwmIoCurrentAnalogIn, VoPwmIoVoltageAnalogIn}) {
            AnalogInputDbTableItem entry;
            if (table.findAnalogInput(type, channel, entry, parent)) {
                m_items[i].configure(process, entry);
                m_used = true;
            }
        }
    }
}

VoPwmIoAin::~VoPwmIoAin() = default;

long VoPwmIoAin::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (toBuffer) {
        DebugInfo::reportAssert("VoPwmIoAin", 76);
        return 0;
    }
    if (buffer == nullptr || length < kLength) {
        DebugInfo::reportAssertValue("VoPwmIoAin", 71, static_cast<std::int32_t>(length));
        return 0;
    }
    const pwmio::AnalogIn in = pwmio::analogInOf(buffer);
    for (int i = 0; i < kInputs; ++i) {
        m_items[i].setRaw(in.values[i]);
    }
    return kLength;
}

void VoPwmIoAin::update()
{
    for (AinItem& item : m_items) {
        item.update();
    }
}

void VoPwmIoAin::onParameterChange(DbParamOrder& order)
{
    for (AinItem& item : m_items) {
        item.onParameterChange(order);
    }
}

void VoPwmIoAin::setStatus(bool ok)
{
    for (AinItem& item : m_items) {
        item.setStatus(ok);
    }
}

VoPwmIoStatus::VoPwmIoStatus(std::int32_t net, std::int32_t moduleNumber, DataBaseAccess database)
    : m_database(database), m_part1(net == 0 ? -67 : -68, DataBaseIdent::kOwnUnit, pwmIoElement(moduleNumber)),
      m_part2(net == 0 ? -69 : -70, DataBaseIdent::kOwnUnit, pwmIoElement(moduleNumber))
{
    initExclusions(net == 1, pwmIoElement(moduleNumber),
                   ModuleInfoProvider::instance()->getModuleInfo()->getModuleNumber());
}

long VoPwmIoStatus::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (toBuffer) {
        DebugInfo::reportAssert("VoPwmIoStatus", 50);
        return 0;
    }
    if (buffer == nullptr || length < kLength) {
        DebugInfo::reportAssertValue("VoPwmIoStatus", 45, static_cast<std::int32_t>(length));
        return 0;
    }
    m_statusPart1 = pwmIoWord32(buffer + 1);
    m_statusPart2 = buffer[5];
    m_database.setDWord(m_part1, m_statusPart1);
    m_database.setDWord(m_part2, m_statusPart2);
    return kLength;
}

VoPwmIoWordReport::VoPwmIoWordReport(const char* source, std::int32_t unpackLine, std::int32_t packLine,
                                     long length, std::int32_t part1Item, std::int32_t part2Item,
                                     std::int32_t moduleNumber, DataBaseAccess database)
    : m_source(source), m_unpackLine(unpackLine), m_packLine(packLine), m_length(length), m_database(database),
      m_part1Ident(part1Item, DataBaseIdent::kOwnUnit, pwmIoElement(moduleNumber)),
      m_part2Ident(part2Item, DataBaseIdent::kOwnUnit, pwmIoElement(moduleNumber)), m_part1(0), m_part2(0)
{
}

void VoPwmIoWordReport::write()
{
    m_database.setDWord(m_part1Ident, m_part1);
    m_database.setDWord(m_part2Ident, m_part2);
}

long VoPwmIoWordReport::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (toBuffer) {
        DebugInfo::reportAssert(m_source, m_packLine);
        return 0;
    }
    if (buffer == nullptr || length < m_length) {
        DebugInfo::reportAssertValue(m_source, m_unpackLine, static_cast<std::int32_t>(length));
        write();
        return 0;
    }
    m_part1 = pwmIoWord32(buffer + 1);
    m_part2 = m_length > 6 ? static_cast<std::uint32_t>(buffer[5] | (buffer[6] << 8)) : buffer[5];
    write();
    return m_length;
}

VoPwmIoModuleStatus::VoPwmIoModuleStatus(std::int32_t net, std::int32_t moduleNumber, DataBaseAccess database)
    : VoPwmIoWordReport("VoPwmIoModuleStatus", 42, 47, 7, net == 0 ? -113 : -115, net == 0 ? -114 : -116,
                        moduleNumber, database)
{
}

VoPwmIoModuleInfo::VoPwmIoModuleInfo(std::int32_t net, std::int32_t moduleNumber, DataBaseAccess database)
    : VoPwmIoWordReport("VoPwmIoModuleInfo", 48, 53, 7, net == 0 ? -118 : -120, net == 0 ? -119 : -121, moduleNumber,
                        database)
{
}

long VoPwmIoPoll::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!toBuffer) {
        DebugInfo::reportAssert(m_source, 35);
        return 0;
    }
    if (buffer == nullptr || length < 1) {
        DebugInfo::reportAssertValue(m_source, 26, static_cast<std::int32_t>(length));
        return 0;
    }
    buffer[0] = m_code;
    return 1;
}
