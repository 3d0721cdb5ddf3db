#include "ZelGeneral/timer/TimerSchedulerAccess.h"

#include "ZelBasic/Singleton.h"
#include "ZelGeneral/timer/MailServerTimerMailSender.h"
#include "ZelGeneral/timer/TimerScheduler.h"
#include "ZelGeneral/timer/TimerSchedulerTask.h"
#include "ZelGeneral/timer/ZelTimerFactory.h"

namespace zel {
namespace thread {

namespace {

// Never destroyed: timers may be started and mailed until the very end.
struct ProcessTimers {
    ProcessTimers() : sender(), scheduler(sender), task(scheduler), factory(scheduler) {}

    MailServerTimerMailSender sender;
    TimerScheduler scheduler;
    TimerSchedulerTask task;
    ZelTimerFactory factory;
};

ProcessTimers& processTimers()
{
    return *Singleton<ProcessTimers>::getInstance();
}

} // namespace

TimerSchedulerPair getTimerScheduler()
{
    ProcessTimers& timers = processTimers();
    return TimerSchedulerPair{&timers.scheduler, &timers.task};
}

IZelTimerFactory* getTimerFactory()
{
    return &processTimers().factory;
}

} // namespace thread
} // namespace zel
