#include "IoFsm/VoPowIoParts.h"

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

std::int32_t powIoOwnIndex() { return ModuleInfoProvider::instance()->getModuleInfo()->getModuleIndex(); }

std::int32_t powIoElement(std::int32_t moduleNumber)
{
    return ModuleInfoProvider::instance()->getModuleInfo()->getModuleIndexOf(moduleNumber);
}

IoSignalParent powIoParent(zel::io::IIoTable& table, std::int32_t unit, std::int32_t net, std::int32_t moduleNumber)
{
    IoSignalParent parent;
    table.setParentUnit(unit, parent);
    table.makeParent(net, moduleNumber, parent);
    return parent;
}

const IoType kPowIoPwmTypes[4] = {VoPowIoTruePWM, VoPowIoCurrentPWM_1, VoPowIoCurrentPWM_2, VoPowIoCurrentPWM_3};
const IoType kPowIoHBridgeTypes[3] = {VoPowIoHBridge_1_4_A, VoPowIoHBridge_2_7_A, VoPowIoHBridge_4_0_A};

} // namespace

VoPowIoOut1::VoPowIoOut1(std::int32_t net, std::int32_t moduleNumber, bool master, zel::io::IIoTable& table,
                         const ProcessIdent& process, DataBaseAccess database)
    : m_analog(iot2items::make<AoutItem, kChannels>(database)),
      m_digital(iot2items::make<DigoutItem, kChannels>(database)), m_used(false)
{
    const std::int32_t own = powIoOwnIndex();
    for (std::int32_t unit : getDecOutputUnits(net, master)) {
        const IoSignalParent parent = powIoParent(table, unit, net, moduleNumber);
        for (int k = 0; k < kChannels; ++k) {
            OutputAnalogDbTableItem power;
            if ((!m_analog[k].isConfigured() || unit == own) &&
                zel::iofsm::findProportionalOutput(table, VoPowIoPowerPWM, powio::kPowerChannels[k], power, parent)) {
                m_analog[k].configure(process, power, unit);
                m_used = true;
            }
            OutputDbTableItem digital;
            if ((!m_digital[k].isConfigured() || unit == own) &&
                table.findOutput(VoPowIoDigitalOut, powio::kPowerChannels[k], digital, parent)) {
                m_digital[k].configure(process, digital, unit);
                m_used = true;
            }
        }
    }
}

VoPowIoOut1::~VoPowIoOut1() = default;

long VoPowIoOut1::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!toBuffer) {
        DebugInfo::reportAssert("VoPowIoOut1", 152);
        return 0;
    }
    if (buffer == nullptr || length < kLength) {
        DebugInfo::reportAssertValue("VoPowIoOut1", 128, static_cast<std::int32_t>(length));
        return 0;
    }
    std::memset(buffer, 0, kLength);
    for (int k = 0; k < kChannels; ++k) {
        std::int32_t raw = 0;
        if (m_analog[k].isConfigured()) {
            raw = static_cast<std::int32_t>(std::min(std::trunc(m_analog[k].absValue()), 200.0));
        }
        if (m_digital[k].isConfigured()) {
            raw = m_digital[k].value() ? 1 : 0;
        }
        buffer[k] = static_cast<unsigned char>(raw);
    }
    return kLength;
}

void VoPowIoOut1::update()
{
    for (int k = 0; k < kChannels; ++k) {
        m_digital[k].update();
        m_analog[k].update();
    }
}

void VoPowIoOut1::feedback(bool written, const VoPowIoStatusInterpreter& status)
{
    for (int k = 0; k < kChannels; ++k) {
        const bool ok = written && status.getTwoBitState(k + 1) == 0;
        m_digital[k].setFeedback(ok);
        m_analog[k].setFeedback(ok ? 1.0 : 0.0);
    }
}

void VoPowIoOut1::setSupervision(bool on)
{
    for (int k = 0; k < kChannels; ++k) {
        m_digital[k].setSupervision(on);
        m_analog[k].setSupervision(on);
    }
}

VoPowIoOut2::VoPowIoOut2(std::int32_t net, std::int32_t moduleNumber, bool master, zel::io::IIoTable& table,
                         const ProcessIdent& process, DataBaseAccess database)
    : m_analog(iot2items::make<AoutItem, kChannels>(database)),
      m_digital(iot2items::make<DigoutItem, kChannels>(database)), m_hBridge(database), m_raw{0, 0, 0, 0},
      m_mode{0, 0, 0, 0}, m_hBridgeKind(0), m_toggle(false), m_used(false)
{
    const std::int32_t own = powIoOwnIndex();
    for (std::int32_t unit : getDecOutputUnits(net, master)) {
        const IoSignalParent parent = powIoParent(table, unit, net, moduleNumber);
        for (int k = 0; k < kChannels; ++k) {
            if (!m_analog[k].isConfigured() || unit == own) {
                for (int t = 0; t < 4; ++t) {
                    OutputAnalogDbTableItem entry;
                    if (zel::iofsm::findProportionalOutput(table, kPowIoPwmTypes[t], powio::kPwmChannels[k], entry,
                                                           parent)) {
                        m_analog[k].configure(process, entry, unit);
                        m_mode[k] = 3 + t;
                        m_used = true;
                        break;
                    }
                }
            }
            OutputDbTableItem digital;
            if ((!m_digital[k].isConfigured() || unit == own) &&
                table.findOutput(VoPowIoDigitalOut, powio::kPwmChannels[k], digital, parent)) {
                m_digital[k].configure(process, digital, unit);
                m_mode[k] = 2;
                m_used = true;
            }
        }
        if (!m_hBridge.isConfigured() || unit == own) {
            for (int t = 0; t < 3; ++t) {
                OutputAnalogDbTableItem entry;
                if (zel::iofsm::findProportionalOutput(table, kPowIoHBridgeTypes[t], powio::kHBridgeChannel, entry,
                                                       parent)) {
                    m_hBridge.configure(process, entry, unit);
                    m_hBridgeKind = 1 + t;
                    m_used = true;
                    break;
                }
            }
        }
    }
}

VoPowIoOut2::~VoPowIoOut2() = default;

long VoPowIoOut2::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!toBuffer) {
        DebugInfo::reportAssert("VoPowIoOut2", 309);
        return 0;
    }
    if (buffer == nullptr || length < kLength) {
        DebugInfo::reportAssertValue("VoPowIoOut2", 223, static_cast<std::int32_t>(length));
        return 0;
    }
    std::memset(buffer, 0, static_cast<std::size_t>(std::min<long>(length, 8)));
    m_toggle = !m_toggle;
    powio::Out2 out;
    for (int k = 0; k < kChannels; ++k) {
        m_raw[k] = pwmio::outputRaw(m_analog[k], m_digital[k], m_mode[k], 6, m_raw[k], "VoPowIoOut2", 260);
        out.pwm[k] = m_raw[k];
    }
    if (m_hBridge.isConfigured() && m_hBridgeKind >= 1 && m_hBridgeKind <= 3) {
        out.hBridgeMagnitude = std::min<std::int32_t>(m_hBridge.absInt() * 10, 1000);
        out.hBridgeNotNegative = !m_hBridge.isNegative();
    }
    out.toggle = m_toggle;
    powio::putOut2(out, buffer);
    return kLength;
}

void VoPowIoOut2::update()
{
    for (int k = 0; k < kChannels; ++k) {
        m_digital[k].update();
        m_analog[k].update();
    }
    m_hBridge.update();
}

void VoPowIoOut2::feedback(bool written, const VoPowIoStatusInterpreter& status)
{
    for (int k = 0; k < kChannels; ++k) {
        const bool ok = written && status.getSecondGroupState(k + 1) == 0;
        m_digital[k].setFeedback(ok);
        m_analog[k].setFeedback(ok ? 1.0 : 0.0);
    }
    m_hBridge.setFeedback(written && !status.isBit24Set() ? 1.0 : 0.0);
}

void VoPowIoOut2::setSupervision(bool on)
{
    for (int k = 0; k < kChannels; ++k) {
        m_digital[k].setSupervision(on);
        m_analog[k].setSupervision(on);
    }
    m_hBridge.setSupervision(on);
}

VoPowIoDigin::VoPowIoDigin(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table,
                           const ProcessIdent& process, DataBaseAccess database)
    : m_items(iot2items::make<DiginItem, kInputs>(database)), m_used(false)
{
    const IoSignalParent parent = powIoParent(table, powIoOwnIndex(), net, moduleNumber);
    for (int i = 0; i < kInputs; ++i) {
        const std::int32_t channel = i < 8 ? powio::kPowerChannels[i] : powio::kPwmChannels[i - 8];
        DigitalInputDbTableItem entry;
        if (table.findDigitalInput(VoPowIoDigitalIn, channel, entry, parent)) {
            m_items[i].configure(process, entry);
            m_used = true;
        }
    }
}

VoPowIoDigin::~VoPowIoDigin() = default;

long VoPowIoDigin::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (toBuffer || buffer == nullptr || length < kLength) {
        DebugInfo::reportAssertValue("VoPowIoDigin", 63, static_cast<std::int32_t>(length));
        return 0;
    }
    for (int i = 0; i < kInputs; ++i) {
        m_items[i].setRaw(frameBit(buffer, i));
    }
    return kLength;
}

void VoPowIoDigin::update()
{
    for (DiginItem& item : m_items) {
        item.update();
    }
}

void VoPowIoDigin::onParameterChange(DbParamOrder& order)
{
    for (DiginItem& item : m_items) {
        item.onParameterChange(order);
    }
}

void VoPowIoDigin::setStatus(bool ok)
{
    for (DiginItem& item : m_items) {
        item.setStatus(ok);
    }
}

VoPowIoStatus::VoPowIoStatus(std::int32_t net, std::int32_t moduleNumber, DataBaseAccess database)
    : m_database(database), m_ident(net == 0 ? -65 : -66, DataBaseIdent::kOwnUnit, powIoElement(moduleNumber))
{
    initExclusions(net == 1, powIoElement(moduleNumber),
                   ModuleInfoProvider::instance()->getModuleInfo()->getModuleNumber());
}

long VoPowIoStatus::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (toBuffer) {
        DebugInfo::reportAssert("VoPowIoStatus", 46);
        return 0;
    }
    if (buffer == nullptr || length < kLength) {
        DebugInfo::reportAssertValue("VoPowIoStatus", 41, static_cast<std::int32_t>(length));
        return 0;
    }
    m_status = static_cast<std::uint32_t>(buffer[1]) | (static_cast<std::uint32_t>(buffer[2]) << 8) |
               (static_cast<std::uint32_t>(buffer[3]) << 16) | (static_cast<std::uint32_t>(buffer[4]) << 24);
    m_database.setDWord(m_ident, m_status);
    return kLength;
}

VoPowIoModuleStatus::VoPowIoModuleStatus(std::int32_t net, std::int32_t moduleNumber, DataBaseAccess database)
    : VoPwmIoWordReport("VoPowIoModuleStatus", 42, 47, 7, net == 0 ? -103 : -105, net == 0 ? -104 : -106,
                        moduleNumber, database)
{
}

VoPowIoModuleInfo::VoPowIoModuleInfo(std::int32_t net, std::int32_t moduleNumber, DataBaseAccess database)
    : VoPwmIoWordReport("VoPowIoModuleInfo", 48, 53, 7, net == 0 ? -108 : -110, net == 0 ? -109 : -111, moduleNumber,
                        database)
{
}
