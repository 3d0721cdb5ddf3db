#include "IoFsm/VoPwmIoInit.h"

#include <cstring>

#include "Base/database/SystemConfigurationProvider.h"
#include "Base/iomodules/FrameBits.h"
#include "Base/iotable/IIoTable.h"
#include "IoFsm/VoPwmIoParts.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasic/ZelList.h"

namespace {

struct PwmIoModeMatch {
    IoType type;
    std::int32_t mode;
};
const PwmIoModeMatch kPwmIoOutModes[] = {
    {VoPwmIoTruePWM, 3}, {VoPwmIoCurrentPWM, 4}, {VoPwmIoPWMAsDigitalIn, 1}, {VoPwmIoDigitalOut, 2}};
const PwmIoModeMatch kPwmIoAinModes[] = {
    {VoPwmIoCurrentAnalogIn, 1}, {VoPwmIoVoltageAnalogIn, 2}, {VoPwmIoAnalogInAsDigitalIn, 3}};

template <std::size_t N>
std::int32_t pwmIoFirstMode(zel::io::IIoTable& table, const PwmIoModeMatch (&matches)[N], std::int32_t channel,
                            const IoSignalParent& parent)
{
    for (const PwmIoModeMatch& match : matches) {
        std::int32_t tableId = 0;
        if (table.findTableId(match.type, channel, tableId, parent)) {
            return match.mode;
        }
    }
    return 0;
}

void pwmIoTakeMode(std::int32_t& mode, std::int32_t found, std::int32_t line)
{
    if (found == 0) {
        return;
    }
    if (mode == 0) {
        mode = found;
    } else if (mode != found) {
        DebugInfo::reportAssertValue("VoPwmIoInit", line, found);
    }
}

} // namespace

VoPwmIoInit::VoPwmIoInit(std::int32_t net, std::int32_t moduleNumber, bool master, zel::io::IIoTable& table)
    : m_record(net, moduleNumber), m_outMode{}, m_ainMode{}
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
        DebugInfo::reportAssertValue("VoPwmIoInit", 60, net);
    }
}

void VoPwmIoInit::collect(zel::io::IIoTable& table, std::int32_t net, std::int32_t moduleNumber, std::int32_t unit)
{
    IoSignalParent parent;
    table.setParentUnit(unit, parent);
    table.makeParent(net, moduleNumber, parent);
    for (int c = 0; c < pwmio::kOutputs; ++c) {
        pwmIoTakeMode(m_outMode[c], pwmIoFirstMode(table, kPwmIoOutModes, pwmio::kOutChannels[c], parent), 78);
    }
    for (int k = 0; k < pwmio::kAnalogInputs; ++k) {
        pwmIoTakeMode(m_ainMode[k], pwmIoFirstMode(table, kPwmIoAinModes, pwmio::kAinChannels[k], parent), 95);
    }
    zel::io::PwmIoInitItem record;
    if (table.findPwmIoInit(net, moduleNumber, record)) {
        m_record = record;
    }
}

long VoPwmIoInit::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!toBuffer) {
        DebugInfo::reportAssert("VoPwmIoInit", 230);
        return 0;
    }
    if (buffer == nullptr || length < kLength) {
        DebugInfo::reportAssertValue("VoPwmIoInit", 152, static_cast<std::int32_t>(length));
        return 0;
    }
    std::memset(buffer, 0, kLength);
    pwmio::Modes modes;
    for (int k = 0; k < pwmio::kAnalogInputs; ++k) {
        modes.analog[k] = m_ainMode[k];
    }
    for (int c = 0; c < pwmio::kOutputs; ++c) {
        modes.output[c] = m_outMode[c];
        buffer[pwmio::kOutValueByte + 2 * c] = lowByte(static_cast<std::int32_t>(
            static_cast<std::uint32_t>(m_record.getChannelValue(static_cast<std::uint32_t>(c), m_outMode[c])) / 4U));
        buffer[pwmio::kOutValueByte + 2 * c + 1] =
            lowByte(m_record.getChannelParam(static_cast<std::uint32_t>(c), m_outMode[c]));
    }
    modes.inputTransmission = m_record.m_lModeC;
    modes.sendSetting2 = m_record.m_lModeB;
    modes.statusTransmission = m_record.m_lModeA;
    pwmio::putModes(modes, buffer);
    const std::int32_t periods[5] = {m_record.m_lTime1, m_record.m_lTime2, m_record.m_lTime3, m_record.m_lTime5,
                                     m_record.m_lTime4};
    for (int i = 0; i < 5; ++i) {
        buffer[pwmio::kFirstPeriodByte + i] = periodByte(periods[i]);
    }
    const std::int32_t sync[7] = {m_record.m_lOption1, m_record.m_lOption3, m_record.m_lOption2, m_record.m_lOption4,
                                  m_record.m_lOption5, m_record.m_lOption6, m_record.m_lOption7};
    for (int i = 0; i < 7; ++i) {
        buffer[pwmio::kSyncValueByte + i] = lowByte(sync[i]);
    }
    return kLength;
}
