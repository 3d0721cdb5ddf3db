// The process-wide timer scheduler and timer factory, created on first use
// under the singleton mutex and kept until the process ends. The scheduler's
// task runs from the first use on, whether that comes before or after the OS
// shell has started (OSH_start); timer mails go through the program's mail
// server.
#ifndef ZELGENERAL_TIMER_TIMERSCHEDULERACCESS_H
#define ZELGENERAL_TIMER_TIMERSCHEDULERACCESS_H

namespace zel::thread {

class TimerScheduler;
class TimerSchedulerTask;
class IZelTimerFactory;

struct TimerSchedulerPair {
    TimerScheduler* scheduler;
    TimerSchedulerTask* task;
};

TimerSchedulerPair getTimerScheduler();
IZelTimerFactory* getTimerFactory();

} // namespace zel::thread

#endif
