#include "ZelGeneral/timer/TimerSchedulerAccess.h"

#include "ZelBasic/Singleton.h"
#include "ZelGeneral/timer/MailServerTimerMailSender.h"
#include "ZelGeneral/timer/TimerScheduler.h"
#include "ZelGeneral/timer/TimerSchedulerTask.h"
#include "ZelGeneral/timer/ZelTimerFactory.h"

namespace zel::thread {

namespace {

// Never destroyed: timers may be started and mailed until the very end.
struct ProcessTimers {
    // The task is released at once, as the worker thread pool does with its
    // threads: the first user may come after the OS shell has started, and
    // a task held then would never run (and its full mailbox would block
    // every later caller of schedule and cancel).
    ProcessTimers() : sender(), scheduler(sender), task(scheduler), factory(scheduler) { task.start(); }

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

} // namespace zel::thread
