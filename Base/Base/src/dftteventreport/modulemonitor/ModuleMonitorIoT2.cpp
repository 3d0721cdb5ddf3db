/*
 * Reads supply voltage, status flags and channel faults out of the status words of this IO module
 * and sets up a channel monitor for its connectors. The monitor asks by connector number, and the
 * status class translates that into a bit of the right group.
 */
#include "Base/dftteventreport/modulemonitor/ModuleMonitorIoT2.h"

#include <cstdint>
#include <vector>

namespace zel::dftteventreport::modulemonitor {

namespace {

// Each connector listed here gets its own alarm. One left out is not checked, even if
// hasChannelFault could answer for it.
const std::vector<std::int32_t> kIoConnectors = {21,  22,  29,  30,  106, 107, 6,   7,   116, 117,
                                                 122, 123, 124, 125, 108, 109, 110, 111, 112, 113,
                                                 114, 115, 118, 119, 8,   9,   120, 121, 10,  11};

} // namespace

double ModuleStatusIo::getSupplyVoltage()
{
    // The raw byte counts in steps of 0.5, so 48 gives 24.0.
    return byte1(words().m_moduleStatusPart1) * 0.5;
}

bool ModuleStatusIo::isStatusFlagA()
{
    return words().isPart1Bit21Set();
}

bool ModuleStatusIo::isStatusFlagB()
{
    return words().isPart1Bit20Set();
}

bool ModuleStatusIo::hasChannelFault(long connectorId)
{
    using I = VoIoT2StatusInterpreter;
    auto& status = words();
    // channelOf gives 0 for a connector outside the group, and the search moves on to the next
    // group. A connector in none of them counts as free of faults.
    if (const long channel = channelOf(I::kPinAConnectors, connectorId)) {
        return status.getPinABit(channel, false) != 0;
    }
    if (const long channel = channelOf(I::kPinBConnectors, connectorId)) {
        return status.getPinBBit(channel, false) != 0;
    }
    if (const long channel = channelOf(I::kGroupCConnectors, connectorId)) {
        return status.getGroupCBit(channel, false) != 0;
    }
    if (const long channel = channelOf(I::kGroupDConnectors, connectorId)) {
        return status.getGroupDBit(channel, false) != 0;
    }
    if (const long channel = channelOf(I::kGroupEConnectors, connectorId)) {
        return status.getGroupEBit(channel, false) != 0;
    }
    if (const long channel = channelOf(I::kGroupFConnectors, connectorId)) {
        return status.getGroupFBit(channel, false) != 0;
    }
    return false;
}

ModuleMonitorIo::ModuleMonitorIo(IDataBaseWrapper& db, std::unique_ptr<IModuleStatus> status,
                                 const ModuleMonitorSettings& settings, IDFTTEventHandler& handler,
                                 ZelStopWatch::TickSource ticks)
    : ChannelModuleMonitor(db, std::move(status), settings, handler, true, true, true, kIoConnectors, ticks)
{
}

} // namespace zel::dftteventreport::modulemonitor
