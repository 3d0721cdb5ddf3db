/*
 * Finds channel faults from the two-bit states of one connector table and sets up the channel
 * monitor for sixteen connectors.
 */
#include "Base/dftteventreport/modulemonitor/ModuleMonitorPwmIo.h"

#include <cstdint>
#include <vector>

namespace zel::dftteventreport::modulemonitor {

namespace {

const std::vector<std::int32_t> kPwmConnectors = {285, 287, 286, 291, 299, 284, 307, 292,
                                                  319, 300, 327, 312, 320, 335, 328, 336};

} // namespace

bool ModuleStatusPwmIo::hasChannelFault(long connectorId)
{
    auto& status = words();
    const long channel = channelOf(VoPwmIoStatusInterpreter::kConnectors, connectorId);
    // Channel 0 means that the connector is not in the table. It is tested first so that no state
    // is read for it, and the answer is then no fault.
    return channel != 0 && status.getTwoBitState(channel) != 0;
}

ModuleMonitorPwmIo::ModuleMonitorPwmIo(IDataBaseWrapper& db, std::unique_ptr<IModuleStatus> status,
                                       const ModuleMonitorSettings& settings, IDFTTEventHandler& handler,
                                       ZelStopWatch::TickSource ticks)
    : ChannelModuleMonitor(db, std::move(status), settings, handler, false, true, true, kPwmConnectors, ticks)
{
}

} // namespace zel::dftteventreport::modulemonitor
