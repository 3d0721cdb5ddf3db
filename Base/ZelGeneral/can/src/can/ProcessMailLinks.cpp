#include "ZelGeneral/can/ProcessMailLinks.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasic/PrintHooks.h"
#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/can/CanMailbox.h"
#include "ZelGeneral/can/UnitId.h"

bool ProcessMailLinks::receiveFrame(CanMailbox& mailbox, CanMail& frame, std::uint32_t wait, std::int32_t late,
                                    const ProcessMailWaitReports& reports, std::int32_t sender) const
{
    ZelStopWatch watch(ticks);
    watch.start(true);
    if (!mailbox.receiveTimeout(frame, wait)) {
        if (sender != kNoSender && !units.isAlive(makeUnitId(sender))) {
            printHook("%s: %s is gone, its mail is dropped unfinished\n", reports.source,
                      ModuleInfoProvider::instance()->getModuleInfo()->getModuleName(sender).c_str());
            return false;
        }
        DebugInfo::reportAssertFormatted(reports.source, reports.timeoutLine, "FATAL Error: Timeout");
        return false;
    }
    const std::int32_t elapsed = watch.getTime();
    if (elapsed > late) {
        DebugInfo::reportAssertValue(reports.source, reports.lateLine, elapsed);
    }
    return true;
}
