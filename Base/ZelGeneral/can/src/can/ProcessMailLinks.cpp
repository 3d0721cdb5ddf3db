#include "ZelGeneral/can/ProcessMailLinks.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/can/CanMailbox.h"

bool ProcessMailLinks::receiveFrame(CanMailbox& mailbox, CanMail& frame, std::uint32_t wait, std::int32_t late,
                                    const ProcessMailWaitReports& reports) const
{
    ZelStopWatch watch(ticks);
    watch.start(true);
    if (!mailbox.receiveTimeout(frame, wait)) {
        DebugInfo::reportAssertFormatted(reports.source, reports.timeoutLine, "FATAL Error: Timeout");
        return false;
    }
    const std::int32_t elapsed = watch.getTime();
    if (elapsed > late) {
        DebugInfo::reportAssertValue(reports.source, reports.lateLine, elapsed);
    }
    return true;
}
