// ReportWaiting: whether the failed-check reports made on the calling
// thread may wait for the assert sender to hand them on (DebugInfo).
//
// Every thread may, unless it says otherwise for itself. A thread that must
// never block, as a bus's receive task, forbids it once at its start: an
// assert sender that cannot hand such a report on at once drops it.
#ifndef ZELBASIC_REPORTWAITING_H
#define ZELBASIC_REPORTWAITING_H

class ReportWaiting {
public:
    static void setAllowedOnThisThread(bool allowed);
    static bool isAllowedOnThisThread();
};

#endif
