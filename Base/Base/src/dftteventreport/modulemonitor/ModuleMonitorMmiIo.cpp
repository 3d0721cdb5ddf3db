/*
 * Does the same for the MMI IO module, with its own connector groups and without supply
 * supervision. The voltage can still be read, but the monitor's check does not ask for it.
 */
#include "Base/dftteventreport/modulemonitor/ModuleMonitorMmiIo.h"

#include <cstdint>
#include <vector>

#include "ZelBasic/PrintHooks.h"

namespace zel::dftteventreport::modulemonitor {

namespace {

// Decides which connectors are checked; the groups in hasChannelFault must cover them, or their
// faults read as false.
const std::vector<std::int32_t> kMmiConnectors = {315, 312, 339, 336, 298, 293, 323, 335, 334, 327, 331, 319, 307, 311,
                                                  299, 303, 302, 306, 328, 326, 320, 324, 316, 310, 300, 308, 292, 304};

} // namespace

// Takes the value from the base class unchanged and prints it on each call.
double ModuleStatusMmiIo::getSupplyVoltage()
{
    const double voltage = ModuleStatusPart2Flags::getSupplyVoltage();
    printHook("ModuleStatusMmiIo::getSupplyVoltage=%f", voltage);
    return voltage;
}

bool ModuleStatusMmiIo::hasChannelFault(long connectorId)
{
    using I = VoMmiIoStatusInterpreter;
    auto& status = words();
    if (const long channel = channelOf(I::kTwoBitConnectors, connectorId)) {
        // Two bits give a state from 0 to 3, and anything but 0 counts as a fault.
        return status.getTwoBitState(channel) != 0;
    }
    if (const long channel = channelOf(I::kOneBitConnectors, connectorId)) {
        return status.getChannelBit(channel) != 0;
    }
    if (const long channel = channelOf(I::kLastConnectors, connectorId)) {
        return status.getLastChannelBit(channel) != 0;
    }
    return false;
}

ModuleMonitorMmiIo::ModuleMonitorMmiIo(IDataBaseWrapper& db, std::unique_ptr<IModuleStatus> status,
                                       const ModuleMonitorSettings& settings, IDFTTEventHandler& handler,
                                       ZelStopWatch::TickSource ticks)
    : ChannelModuleMonitor(db, std::move(status), settings, handler, false, true, true, kMmiConnectors, ticks)
{
    printHook("ModuleMonitorMmiIo::ModuleMonitorMmiIo");
}

} // namespace zel::dftteventreport::modulemonitor
