#include "IoFsm/VoPowIoInit.h"

#include <cstring>

#include "Base/database/SystemConfigurationProvider.h"
#include "Base/iomodules/FrameBits.h"
#include "Base/iotable/IIoTable.h"
#include "IoFsm/VoPowIoParts.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasic/ZelList.h"

namespace {

struct PowIoModeMatch {
    IoType type;
    std::int32_t mode;
};
const PowIoModeMatch kPowIoPowerModes[] = {{VoPowIoPowerPWM, 3}, {VoPowIoDigitalIn, 1}, {VoPowIoDigitalOut, 2}};
const PowIoModeMatch kPowIoPwmModes[] = {{VoPowIoTruePWM, 3},      {VoPowIoDigitalIn, 1},
                                         {VoPowIoDigitalOut, 2},   {VoPowIoCurrentPWM_1, 4},
                                         {VoPowIoCurrentPWM_2, 5}, {VoPowIoCurrentPWM_3, 6}};
const PowIoModeMatch kPowIoHBridgeKinds[] = {
    {VoPowIoHBridge_1_4_A, 1}, {VoPowIoHBridge_2_7_A, 2}, {VoPowIoHBridge_4_0_A, 3}};

template <std::size_t N>
std::int32_t powIoFirstMode(zel::io::IIoTable& table, const PowIoModeMatch (&matches)[N], std::int32_t channel,
                            const IoSignalParent& parent)
{
    for (const PowIoModeMatch& match : matches) {
        std::int32_t tableId = 0;
        if (table.findTableId(match.type, channel, tableId, parent)) {
            return match.mode;
        }
    }
    return 0;
}

void powIoTakeMode(std::int32_t& mode, std::int32_t found, std::int32_t line)
{
    if (found == 0) {
        return;
    }
    if (mode == 0) {
        mode = found;
    } else if (mode != found) {
        DebugInfo::reportAssertValue("VoPowIoInit", line, found);
    }
}

} // namespace

VoPowIoInit::VoPowIoInit(std::int32_t net, std::int32_t moduleNumber, bool master, zel::io::IIoTable& table)
    : m_record(net, moduleNumber), m_powerMode{}, m_pwmMode{}, m_hBridgeKind(0)
{
    if (net == 1) {
        collect(table, net, moduleNumber, ModuleInfoProvider::instance()->getModuleInfo()->getModuleIndex());
    } else if (net == 0) {
        if (master) {
            ZelList<HwUnitNo> active;
            SystemConfigurationProvider::instance()->getConfiguration().getActiveBoomUnits(active);
            for (HwUnitNo unit : active) {
                collect(table, net, moduleNumber, unit);
            }
        }
    } else {
        DebugInfo::reportAssertValue("VoPowIoInit", 61, net);
    }
}

void VoPowIoInit::collect(zel::io::IIoTable& table, std::int32_t net, std::int32_t moduleNumber, std::int32_t unit)
{
    IoSignalParent parent;
    table.setParentUnit(unit, parent);
    table.makeParent(net, moduleNumber, parent);
    for (int k = 0; k < powio::kPowerOutputs; ++k) {
        powIoTakeMode(m_powerMode[k], powIoFirstMode(table, kPowIoPowerModes, powio::kPowerChannels[k], parent), 80);
    }
    for (int k = 0; k < powio::kPwmOutputs; ++k) {
        powIoTakeMode(m_pwmMode[k], powIoFirstMode(table, kPowIoPwmModes, powio::kPwmChannels[k], parent), 96);
    }
    powIoTakeMode(m_hBridgeKind, powIoFirstMode(table, kPowIoHBridgeKinds, powio::kHBridgeChannel, parent), 112);
    zel::io::PowIoInitItem record;
    if (table.findPowIoInit(net, moduleNumber, record)) {
        m_record = record;
    }
}

long VoPowIoInit::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!toBuffer) {
        DebugInfo::reportAssert("VoPowIoInit", 258);
        return 0;
    }
    if (buffer == nullptr || length < kLength) {
        DebugInfo::reportAssertValue("VoPowIoInit", 194, static_cast<std::int32_t>(length));
        return 0;
    }
    std::memset(buffer, 0, kLength);
    powio::Modes modes;
    for (int k = 0; k < powio::kPowerOutputs; ++k) {
        modes.power[k] = m_powerMode[k];
        buffer[powio::kOutputValueByte + k] =
            lowByte(m_record.getOutputValue(static_cast<std::uint32_t>(k), m_powerMode[k]));
    }
    for (int k = 0; k < powio::kPwmOutputs; ++k) {
        modes.pwm[k] = m_pwmMode[k];
        buffer[powio::kPwmValueByte + 2 * k] = lowByte(static_cast<std::int32_t>(
            static_cast<std::uint32_t>(m_record.getChannelValue(static_cast<std::uint32_t>(k), m_pwmMode[k])) / 4U));
        buffer[powio::kPwmValueByte + 2 * k + 1] =
            lowByte(m_record.getChannelParam(static_cast<std::uint32_t>(k), m_pwmMode[k]));
    }
    modes.hBridge = m_hBridgeKind;
    modes.digitalInTransmission = m_record.m_lModeB;
    modes.statusTransmission = m_record.m_lModeA;
    powio::putModes(modes, buffer);
    const std::int32_t periods[4] = {m_record.m_lTime1, m_record.m_lTime2, m_record.m_lTime4, m_record.m_lTime3};
    for (int i = 0; i < 4; ++i) {
        buffer[powio::kDigitalInPeriodByte + i] = periodByte(periods[i]);
    }
    const std::int32_t sync[5] = {m_record.m_lOption1, m_record.m_lOption2, m_record.m_lOption3, m_record.m_lOption4,
                                  m_record.m_lOption5};
    for (int i = 0; i < 5; ++i) {
        buffer[powio::kSyncValueByte + i] = lowByte(sync[i]);
    }
    return kLength;
}
