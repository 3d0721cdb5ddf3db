#include "activecxt/ActiveSyncContextImpl.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/mail/ProcessIdent.h"

#include "ZelGeneral/activecxt/SyncEvents.h"

namespace zel::activecxt::detail {

namespace {

constexpr std::int32_t kSyncGroup = 0;

// The phase event of one step, an object of this context's own: the sync
// pulse runs the steps of every context of the group at once, and the
// dispatch stamps the event it is given.
template <class Phase>
boost::intrusive_ptr<zel::events::Event> phaseEvent()
{
    return boost::intrusive_ptr<zel::events::Event>(new Phase());
}

} // namespace

ActiveSyncContextImpl::ActiveSyncContextImpl(const char* name, const ProcessIdent& ident, const ProcessSetup& setup,
                                             zel::datapoint::IGroup* eventLogGroup, bool startsWithSystem,
                                             zel::thread::IZelTimerFactory* timerFactory)
    : m_thread(std::make_shared<zel::thread::ZelSyncWorkerThread>(ident.getProcessId(), ident.getInstance(), setup,
                                                                  name, kSyncGroup, !startsWithSystem)),
      m_services(*m_thread, *m_thread->getPostOffice(), ident, makeContextPool(), eventLogGroup, timerFactory),
      m_startsWithSystem(startsWithSystem)
{
}

ActiveSyncContextImpl::~ActiveSyncContextImpl()
{
    // Returns only once no phase runs; none follows.
    m_thread->cancel();
}

void ActiveSyncContextImpl::leaveToOwnThread()
{
    DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "%s",
                                     "Active sync context destroyed on its own thread; left to its sync thread.");
    m_thread->cancel();
}

void ActiveSyncContextImpl::start()
{
    if (!m_startsWithSystem) {
        m_thread->start();
    }
    m_thread->execute(this);
    m_services.markStarted();
}

void ActiveSyncContextImpl::step(const boost::intrusive_ptr<zel::events::Event>& phase)
{
    const ZelString& name = m_thread->getName();
    survive(name, [&] { m_services.getEventService()->dispatch(phase); });
    survive(name, [this] { m_services.getMailService()->processWaitingMails(); });
    // The events behind one whose handler threw are delivered in this
    // phase too.
    while (!survive(name, [this] { m_services.getEventService()->processEvents(); })) {
    }
}

void ActiveSyncContextImpl::initEntry()
{
    step(phaseEvent<InitEntryEvent>());
}

void ActiveSyncContextImpl::initExecute()
{
    step(phaseEvent<InitExecuteEvent>());
}

void ActiveSyncContextImpl::runEntry()
{
    step(phaseEvent<RunEntryEvent>());
}

void ActiveSyncContextImpl::runExecute()
{
    step(phaseEvent<RunExecuteEvent>());
}

void ActiveSyncContextImpl::postRunExecute()
{
    step(phaseEvent<PostRunExecuteEvent>());
}

} // namespace zel::activecxt::detail
