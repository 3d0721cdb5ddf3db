#include "HelvikBase/Timer.h"

#include <atomic>

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/Singleton.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/timer/TimerSchedulerAccess.h"
#include "ZelGeneral/timer/ZelTimerMail.h"

namespace {

const char kTimerSource[] = "Timer";

std::atomic<std::int32_t> g_nextTimerId{1};

} // namespace

Timer* Timer::instance()
{
    return Singleton<Timer>::getInstance();
}

Timer::Timer() : Timer(*zel::thread::getTimerFactory()) {}

Timer::Timer(zel::thread::IZelTimerFactory& factory)
    : ZelProcess(kProcessId, kSetup, "TimerProcess", nullptr, false),
      m_factory(factory),
      m_timers(kCapacity),
      m_listeners(kCapacity)
{
}

void Timer::addTimer(TimerListener* listener, std::int32_t periodMs, bool continuous, std::int32_t timerId)
{
    std::shared_ptr<zel::thread::IZelTimer> timer = m_factory.create(getProcessIdent(), continuous, timerId);
    if (periodMs <= 0) {
        // The timer keeps the framework's default period.
        DebugInfo::reportAssertValue(kTimerSource, __LINE__, periodMs);
        periodMs = 10000;
    }
    timer->setPeriod(static_cast<std::uint32_t>(periodMs));
    std::lock_guard<std::mutex> lock(m_mapsMutex);
    m_listeners.insert(timerId, listener);
    m_timers.insert(timerId, timer);
}

std::shared_ptr<zel::thread::IZelTimer> Timer::timerOf(std::int32_t timerId)
{
    std::shared_ptr<zel::thread::IZelTimer> timer;
    std::lock_guard<std::mutex> lock(m_mapsMutex);
    m_timers.find(timerId, timer);
    return timer;
}

void Timer::start(std::int32_t timerId)
{
    if (const std::shared_ptr<zel::thread::IZelTimer> timer = timerOf(timerId)) {
        timer->stop();
        timer->start();
    }
}

void Timer::setPeriod(std::int32_t timerId, std::int32_t periodMs)
{
    const std::shared_ptr<zel::thread::IZelTimer> timer = timerOf(timerId);
    if (timer == nullptr) {
        return;
    }
    if (periodMs <= 0) {
        DebugInfo::reportAssertValue(kTimerSource, __LINE__, periodMs);
        return;
    }
    timer->setPeriod(static_cast<std::uint32_t>(periodMs));
}

void Timer::run()
{
    ZelMail mail;
    for (;;) {
        receive(mail);
        if (mail.getMsgId() != ZelTimerMail::kMessageId) {
            continue;
        }
        ZelTimerMail tick;
        tick.fromMail(mail);
        const std::int32_t timerId = static_cast<std::int32_t>(tick.getTimerId());
        TimerListener* listener = nullptr;
        {
            std::lock_guard<std::mutex> lock(m_mapsMutex);
            m_listeners.find(timerId, listener);
        }
        if (listener != nullptr) {
            listener->onTimer(timerId);
        }
    }
}

void TimerListener::onTimer(std::int32_t) {}

std::int32_t TimerListener::createTimer(TimerListener* listener, std::int32_t periodMs, bool continuous)
{
    const std::int32_t timerId = g_nextTimerId.fetch_add(1);
    Timer::instance()->addTimer(listener, periodMs, continuous, timerId);
    Timer::instance()->start(timerId);
    return timerId;
}

void TimerListener::startTimer(std::int32_t timerId)
{
    Timer::instance()->start(timerId);
}

void TimerListener::setTimerPeriod(std::int32_t timerId, std::int32_t periodMs)
{
    Timer::instance()->setPeriod(timerId, periodMs);
}
