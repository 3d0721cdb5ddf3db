#include "VoIoModuleInit.h"

#include "Base/database/SystemConfigurationProvider.h"
#include "Base/iotable/ChannelInitItems.h"
#include "Base/iotable/IIoTable.h"
#include "IoFsm/VoSignalParent.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ZelList.h"

void voForEachConfigUnit(std::int32_t net, bool master, const char* source, std::int32_t netLine,
                         const std::function<void(std::int32_t unit)>& collect)
{
    if (net == 1) {
        collect(voOwnIndex());
    } else if (net == 0) {
        if (master) {
            ZelList<HwUnitNo> active;
            SystemConfigurationProvider::instance()->getConfiguration().getActiveBoomUnits(active);
            for (HwUnitNo unit : active) {
                collect(unit);
            }
        }
    } else {
        DebugInfo::reportAssertValue(source, netLine, net);
    }
}

void voCollectMode(std::int32_t& mode, zel::io::IIoTable& table, std::initializer_list<VoModeMatch> matches,
                   std::int32_t channel, const IoSignalParent& parent, const char* source, std::int32_t line)
{
    std::int32_t found = 0;
    for (const VoModeMatch& match : matches) {
        std::int32_t tableId = 0;
        if (table.findTableId(match.type, channel, tableId, parent)) {
            found = match.mode;
            break;
        }
    }
    if (found == 0) {
        return;
    }
    if (mode == 0) {
        mode = found;
    } else if (mode != found) {
        DebugInfo::reportAssertValue(source, line, found);
    }
}

void voPutPeriods(std::uint8_t* buffer, std::initializer_list<std::int32_t> periodsMs)
{
    for (std::int32_t ms : periodsMs) {
        *buffer++ = periodByte(ms);
    }
}

void voPutLowBytes(std::uint8_t* buffer, std::initializer_list<std::int32_t> values)
{
    for (std::int32_t value : values) {
        *buffer++ = lowByte(value);
    }
}

void voPutPeriodsAndSync(const zel::io::ChannelGroupInitItem& record, std::uint8_t* periods, std::uint8_t* sync)
{
    voPutPeriods(periods, {record.m_lTime1, record.m_lTime2, record.m_lTime3, record.m_lTime5, record.m_lTime4});
    voPutLowBytes(sync, {record.m_lOption1, record.m_lOption3, record.m_lOption2, record.m_lOption4,
                         record.m_lOption5, record.m_lOption6, record.m_lOption7});
}
