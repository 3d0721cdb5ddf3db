#include "activecxt/ActiveContextImpl.h"

#include <exception>

#include "Hw/OsEventPool.h"
#include "ZelBasic/BoostMemoryPool.h"
#include "ZelBasic/CriticalSection.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/PerformanceCounter.h"
#include "ZelBasic/Singleton.h"
#include "ZelBasic/ZelString.h"
#include "ZelGeneral/activecxt/ACMessageEndPoint.h"
#include "ZelGeneral/activecxt/ActiveContextEvents.h"
#include "ZelGeneral/activecxt/InvocationMessage.h"
#include "ZelGeneral/mail/MailEventFactory.h"
#include "ZelGeneral/process/ProcessIdent.h"
#include "ZelGeneral/timer/TimerSchedulerAccess.h"

namespace zel {
namespace activecxt {
namespace detail {

namespace {

constexpr std::size_t kPoolBlockSize = 4096;

zel::mail::IMailEventFactory* mailEventFactory()
{
    zel::mail::SingletonMailEventFactory* factory = zel::mail::SingletonMailEventFactory::instance();
    // The first creator registered for an id stays; later ones are dropped.
    factory->registerCreator(std::make_shared<TimerMailEvent::Creator>(zel::events::kDefaultEventPriority));
    return factory;
}

} // namespace

ActiveContextImpl::ActiveContextImpl(const char* name, const ProcessIdent& ident, std::int32_t priority,
                                     std::int32_t stackSize, std::int32_t mailboxSize,
                                     IStateLogGroup* eventLogGroup, bool startsWithSystem,
                                     zel::thread::IZelTimerFactory* timerFactory)
    : m_thread(std::make_shared<zel::thread::ZelWorkerThread>(ident.getProcessId(), ident.getInstance(), priority,
                                                              static_cast<std::uint32_t>(stackSize), mailboxSize,
                                                              name, !startsWithSystem)),
      m_memoryPool(std::make_shared<zel::memory::BoostMemoryPool<kPoolBlockSize>>(
          zel::thread::CriticalSection("BoostMemoryPool"))),
      m_threadOffice(new WorkerThreadPostOffice(m_thread->getMailbox(), m_thread->getProcessIdent())),
      m_filter(std::make_shared<InvocationMessageFilter>(*m_threadOffice)),
      m_eventServiceImpl(new ACEventServiceImpl(m_thread.get(), m_filter.get(),
                                                Singleton<zel::thread::SingletonOsEventPool>::getInstance(),
                                                eventLogGroup)),
      m_eventService(std::make_shared<ACEventServiceProxy>(m_eventServiceImpl.get())),
      m_mailService(std::make_shared<ACMailService>(m_eventService.get(), m_filter.get(), mailEventFactory(),
                                                    m_memoryPool.get())),
      m_timerService(),
      m_timeStampProvider(&zel::time::PerformanceCounter::instance()),
      m_messageService(),
      m_eventLogGroup(eventLogGroup),
      m_stateDatapoint(m_thread->getName().c_str()),
      m_startsWithSystem(startsWithSystem),
      m_stopping(false),
      m_loopMutex(),
      m_loopEnded(),
      m_handedOver(false),
      m_loopDone(false)
{
    m_messageService = std::make_shared<ACMessageService>(
        m_thread.get(), m_eventService.get(), std::make_shared<ACMessageEndPoint>(m_eventService.get()),
        m_timeStampProvider);
    m_timerService = std::make_shared<ACTimerService>(
        m_mailService.get(), m_eventService.get(), m_timeStampProvider, m_memoryPool.get(),
        timerFactory != nullptr ? timerFactory : zel::thread::getTimerFactory(), m_thread->getProcessIdent());
    m_eventLogGroup->add(m_stateDatapoint);
}

ActiveContextImpl::~ActiveContextImpl()
{
    stopLoop();
    m_eventServiceImpl->takeOverFromStoppedThread();
    m_eventLogGroup->remove(m_stateDatapoint);
    m_messageService.reset();
    m_timerService.reset();
    m_mailService.reset();
    m_eventService.reset();
    m_eventServiceImpl.reset();
    m_filter.reset();
    m_threadOffice.reset();
    m_thread.reset();
    m_memoryPool.reset();
}

void ActiveContextImpl::stopLoop()
{
    std::unique_lock<std::mutex> lock(m_loopMutex);
    if (!m_handedOver || m_loopDone) {
        return;
    }
    m_stopping.store(true);
    lock.unlock();
    m_filter->sendUrgent(InvocationMessage());
    m_thread->start();
    lock.lock();
    m_loopEnded.wait(lock, [this] { return m_loopDone; });
}

void ActiveContextImpl::start()
{
    if (!m_startsWithSystem) {
        m_thread->start();
    }
    {
        std::lock_guard<std::mutex> lock(m_loopMutex);
        m_thread->execute(this, nullptr);
        m_handedOver = true;
    }
    m_stateDatapoint.setValue("Started");
    m_eventService->dispatch(boost::intrusive_ptr<zel::events::Event>(new ThisActiveContextStartedEvent()));
}

namespace {

// Runs the step; an exception is reported as a failed check (the event
// service has printed and delivered handler exceptions already) and the
// answer is false.
template <class Step>
bool survive(const ZelString& name, Step step)
{
    try {
        step();
        return true;
    } catch (const std::exception& e) {
        ZEL_REPORT_ASSERT_FORMATTED("Active context %s: %s", name.c_str(), e.what());
    } catch (...) {
        ZEL_REPORT_ASSERT_FORMATTED("Active context %s: unknown exception", name.c_str());
    }
    return false;
}

} // namespace

void ActiveContextImpl::runPass()
{
    survive(m_thread->getName(), [this] { m_mailService->processMails(); });
    // The events behind one whose handler threw are delivered at once, not
    // left waiting for the next mail.
    while (!m_stopping.load() && !survive(m_thread->getName(), [this] { m_eventService->processEvents(); })) {
    }
}

void ActiveContextImpl::run()
{
    m_eventServiceImpl->bindToCurrentThread();
    while (!m_stopping.load()) {
        runPass();
    }
    std::lock_guard<std::mutex> lock(m_loopMutex);
    m_loopDone = true;
    m_loopEnded.notify_all();
}

} // namespace detail
} // namespace activecxt
} // namespace zel
