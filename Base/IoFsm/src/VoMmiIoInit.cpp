#include "IoFsm/VoMmiIoInit.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "Base/database/SystemConfigurationProvider.h"
#include "Base/iomodules/FrameBits.h"
#include "Base/iotable/IIoTable.h"
#include "IoFsm/VoMmiIoParts.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasic/ZelList.h"

namespace {

struct MmiIoModeMatch {
    IoType type;
    std::int32_t mode;
};
const MmiIoModeMatch kMmiIoDioModes[] = {{VoMmiIoDigitalIn, 1}, {VoMmiIoDigitalOut, 2}};
const MmiIoModeMatch kMmiIoEdioModes[] = {
    {VoMmiIoDigitalIn, 1}, {VoMmiIoDigitalOut, 2}, {VoMmiIoCounter, 3}, {VoMmiIoEncoder, 4}};
const MmiIoModeMatch kMmiIoAinModes[] = {{VoMmiIoCurrentAnalogIn, 1}, {VoMmiIoVoltageAnalogIn, 2}};
const MmiIoModeMatch kMmiIoAinDinModes[] = {
    {VoMmiIoCurrentAnalogIn, 1}, {VoMmiIoVoltageAnalogIn, 2}, {VoMmiIoDigitalIn, 3}};
const MmiIoModeMatch kMmiIoPwmModes[] = {
    {VoMmiIoTruePWM, 3}, {VoMmiIoCurrentPWM, 4}, {VoMmiIoDigitalIn, 1}, {VoMmiIoDigitalOut, 2}};

template <std::size_t N>
std::int32_t mmiIoFirstMode(zel::io::IIoTable& table, const MmiIoModeMatch (&matches)[N], std::int32_t channel,
                            const IoSignalParent& parent)
{
    for (const MmiIoModeMatch& match : matches) {
        std::int32_t tableId = 0;
        if (table.findTableId(match.type, channel, tableId, parent)) {
            return match.mode;
        }
    }
    return 0;
}

void mmiIoTakeMode(std::int32_t& mode, std::int32_t found, std::int32_t line)
{
    if (found == 0) {
        return;
    }
    if (mode == 0) {
        mode = found;
    } else if (mode != found) {
        DebugInfo::reportAssertValue("VoMmiIoInit", line, found);
    }
}

} // namespace

VoMmiIoInit::VoMmiIoInit(std::int32_t net, std::int32_t moduleNumber, bool master, zel::io::IIoTable& table)
    : m_record(net, moduleNumber), m_dioMode{}, m_edioMode{}, m_pwmMode{}, m_ainMode{}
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
        DebugInfo::reportAssertValue("VoMmiIoInit", 63, net);
    }
}

void VoMmiIoInit::collect(zel::io::IIoTable& table, std::int32_t net, std::int32_t moduleNumber, std::int32_t unit)
{
    IoSignalParent parent;
    table.setParentUnit(unit, parent);
    table.makeParent(net, moduleNumber, parent);
    for (int k = 0; k < mmiio::kDioChannelCount; ++k) {
        mmiIoTakeMode(m_dioMode[k], mmiIoFirstMode(table, kMmiIoDioModes, mmiio::kDioChannels[k], parent), 82);
    }
    for (int k = 0; k < mmiio::kEdioChannelCount; ++k) {
        mmiIoTakeMode(m_edioMode[k], mmiIoFirstMode(table, kMmiIoEdioModes, mmiio::kEdioChannels[k], parent), 100);
    }
    for (int k = 0; k < mmiio::kFirstAinAsDigitalIn; ++k) {
        mmiIoTakeMode(m_ainMode[k], mmiIoFirstMode(table, kMmiIoAinModes, mmiio::kAinChannels[k], parent), 118);
    }
    for (int k = mmiio::kFirstAinAsDigitalIn; k < mmiio::kAinChannelCount; ++k) {
        mmiIoTakeMode(m_ainMode[k], mmiIoFirstMode(table, kMmiIoAinDinModes, mmiio::kAinChannels[k], parent), 136);
    }
    for (int k = 0; k < mmiio::kPwmChannelCount; ++k) {
        mmiIoTakeMode(m_pwmMode[k], mmiIoFirstMode(table, kMmiIoPwmModes, mmiio::kPwmChannels[k], parent), 154);
    }
    zel::io::MmiIoInitItem record;
    if (table.findMmiIoInit(net, moduleNumber, record)) {
        m_record = record;
    }
}

long VoMmiIoInit::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!toBuffer) {
        DebugInfo::reportAssert("VoMmiIoInit", 382);
        return 0;
    }
    if (buffer == nullptr || length < kLength) {
        DebugInfo::reportAssertValue("VoMmiIoInit", 273, static_cast<std::int32_t>(length));
        return 0;
    }
    std::memset(buffer, 0, kLength);
    mmiio::Modes modes;
    std::copy(std::begin(m_dioMode), std::end(m_dioMode), modes.dio);
    std::copy(std::begin(m_edioMode), std::end(m_edioMode), modes.edio);
    std::copy(std::begin(m_ainMode), std::end(m_ainMode), modes.ain);
    std::copy(std::begin(m_pwmMode), std::end(m_pwmMode), modes.pwm);
    modes.initFlag = m_record.m_bInitFlag;
    modes.analogTransmission = m_record.m_lModeB;
    modes.statusTransmission = m_record.m_lModeC;
    modes.digitalTransmission = m_record.m_lModeA;
    mmiio::putModes(modes, buffer);
    for (int k = 0; k < mmiio::kPwmChannelCount; ++k) {
        const std::uint32_t channel = static_cast<std::uint32_t>(k);
        buffer[mmiio::kPwmValueByte + 2 * k] = lowByte(
            static_cast<std::int32_t>(static_cast<std::uint32_t>(m_record.getChannelValue(channel, m_pwmMode[k])) / 4U));
        buffer[mmiio::kPwmValueByte + 2 * k + 1] = lowByte(m_record.getChannelParam(channel, m_pwmMode[k]));
    }
    const std::int32_t periods[5] = {m_record.m_lTime1, m_record.m_lTime2, m_record.m_lTime3, m_record.m_lTime5,
                                     m_record.m_lTime4};
    for (int i = 0; i < 5; ++i) {
        buffer[mmiio::kAnalogPeriodByte + i] = periodByte(periods[i]);
    }
    const std::int32_t sync[7] = {m_record.m_lOption1, m_record.m_lOption3, m_record.m_lOption2, m_record.m_lOption4,
                                  m_record.m_lOption5, m_record.m_lOption6, m_record.m_lOption7};
    for (int i = 0; i < 7; ++i) {
        buffer[mmiio::kSyncValueByte + i] = lowByte(sync[i]);
    }
    return kLength;
}
