/*
 * Reads the supply voltage, a status flag and the channel faults of this module kind out of its
 * status words, and sets up the channel monitor for its twelve connectors. Faults are asked for by
 * connector id, which is turned into a channel number first.
 */
#include "Base/dftteventreport/modulemonitor/ModuleMonitorPowIo.h"

#include <cstdint>
#include <vector>

namespace zel::dftteventreport::modulemonitor {

namespace {

const std::vector<std::int32_t> kPowConnectors = {290, 301, 295, 296, 307, 313, 308, 302, 287, 289, 284, 292};

} // namespace

double ModuleStatusPowIo::getSupplyVoltage()
{
    // The byte counts tenths, so 240 gives 24.0.
    return byte0(words().m_moduleStatusPart1) / 10.0;
}

bool ModuleStatusPowIo::isStatusFlagB()
{
    return words().isBit29Set();
}

bool ModuleStatusPowIo::hasChannelFault(long connectorId)
{
    using I = VoPowIoStatusInterpreter;
    auto& status = words();
    // Channel 0 stands for no match, so the second table is tried only when the first does not
    // hold the connector.
    if (const long channel = channelOf(I::kFirstConnectors, connectorId)) {
        return status.getTwoBitState(channel) != 0;
    }
    if (const long channel = channelOf(I::kSecondConnectors, connectorId)) {
        return status.getSecondGroupState(channel) != 0;
    }
    return false;
}

ModuleMonitorPowIo::ModuleMonitorPowIo(IDataBaseWrapper& db, std::unique_ptr<IModuleStatus> status,
                                       const ModuleMonitorSettings& settings, IDFTTEventHandler& handler,
                                       ZelStopWatch::TickSource ticks)
    : ChannelModuleMonitor(db, std::move(status), settings, handler, false, false, true, kPowConnectors, ticks)
{
}

} // namespace zel::dftteventreport::modulemonitor
