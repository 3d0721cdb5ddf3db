/*
 * Gives callers on other threads access to FBD downloads, message uploads and the version check.
 * Each public call becomes an event for the handlers, which run on one ActiveContext owned by the
 * singleton; calls that need a result wait for the event and then read it from there.
 * setProcessIdent must come before the first instance(), since the context is built from the
 * stored ident.
 */
#include "IoFbd/service/GlobalFunctionBlockDiagramService.h"

#include <atomic>

#include "IoFbd/messages/MessageEvents.h"
#include "IoFbd/messages/MessageParsers.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/Singleton.h"
#include "ZelGeneral/activecxt/ActiveContext.h"
#include "ZelGeneral/console/SystemLog.h"
#include "ZelGeneral/log/ILogGroup.h"
#include "ZelGeneral/mail/ProcessIdent.h"

namespace zel::iofbd {

namespace {

// Null until setProcessIdent stores a heap copy, which then stays for the life of the process.
std::atomic<ProcessIdent*> g_processIdent{nullptr};

const ProcessIdent& storedIdent()
{
    // Without an ident this throws, so the singleton's constructor fails before anything is
    // started and a later instance() can try again.
    ProcessIdent* ident = g_processIdent.load();
    zel::assert::assertNotNull(ident, "m_pProcessIdent", __FILE__, __LINE__);
    return *ident;
}

// The context, built once the ident is known to be there.
zel::activecxt::ActiveContext* makeContext()
{
    const ProcessIdent& ident = storedIdent();
    return new zel::activecxt::ActiveContext("FunctionBlockContext", ident, TaskPriority::kFunctionBlockContext,
                                             getSystemLog(), true);
}

} // namespace

IFunctionBlockDiagramService::~IFunctionBlockDiagramService() = default;

void GlobalFunctionBlockDiagramService::setProcessIdent(const ProcessIdent& ident)
{
    // A second ident is refused, because a context may already be running with the first.
    if (g_processIdent.load() != nullptr) {
        throw zel::assert::AssertNullFailure(__FILE__, __LINE__, "m_pProcessIdent", g_processIdent.load());
    }
    g_processIdent.store(new ProcessIdent(ident));
}

GlobalFunctionBlockDiagramService* GlobalFunctionBlockDiagramService::instance()
{
    return Singleton<GlobalFunctionBlockDiagramService>::getInstance();
}

GlobalFunctionBlockDiagramService::GlobalFunctionBlockDiagramService()
    : m_context(makeContext()),
      m_events(nullptr),
      m_downloadHandler(),
      m_uploadAdapter(),
      m_uploadHandler()
{
    m_context->start();
    m_events = m_context->getEventService();
    // The handlers come after the context because they work with its event and timer services.
    m_downloadHandler.reset(new detail::DownloadHandler<zel::can_open::ICanOpenDownloadFile>(m_events));
    IMessageEventFactory* eventFactory = globalMessageEventFactory();
    IMessageFactory* messageFactory = globalMsgFactory();
    m_uploadHandler.reset(new detail::UploadHandler(&m_uploadAdapter, m_events, m_context->getTimerService(),
                                                    messageFactory, eventFactory));
}

GlobalFunctionBlockDiagramService::~GlobalFunctionBlockDiagramService()
{
    // The upload handler deregisters from the context's event service in its destructor, so the
    // handlers must go while the context still exists.
    m_uploadHandler.reset();
    m_downloadHandler.reset();
    m_context.reset();
}

void GlobalFunctionBlockDiagramService::downloadAsync(const FbdIoAddress& address,
                                                      const boost::shared_ptr<FbdMessage>& message)
{
    // Nobody waits for this event, so a failed download is not reported to the caller.
    m_events->dispatch(boost::intrusive_ptr<zel::events::Event>(new EvDownloadMsg(address, message)));
}

void GlobalFunctionBlockDiagramService::download(const FbdIoAddress& address,
                                                 const boost::shared_ptr<FbdMessage>& message)
{
    // The local pointer keeps the event alive past the wait, so that the handler's failure mark
    // can be read from it.
    const boost::intrusive_ptr<EvDownloadMsg> event(new EvDownloadMsg(address, message));
    m_events->dispatchAndWait(event);
    if (event->getFailed() != 0) {
        throw IoDownloadException(__FILE__, __LINE__, message->getType(), address);
    }
}

void GlobalFunctionBlockDiagramService::enableUpload(const FbdIoAddress& address,
                                                     zel::events::IEventDispatcher* dispatcher)
{
    m_events->dispatch(boost::intrusive_ptr<zel::events::Event>(new EnableUploadEvent(address, dispatcher)));
}

void GlobalFunctionBlockDiagramService::disableUpload(const FbdIoAddress& address,
                                                      zel::events::IEventDispatcher* dispatcher)
{
    // The call does not wait, so its return does not mean that the dispatcher has been removed
    // yet.
    m_events->dispatch(boost::intrusive_ptr<zel::events::Event>(new DisableUploadEvent(address, dispatcher)));
}

// Blocks until the upload handler has answered. A failed upload leaves the event's version at
// 0.0.0, which differs from the expected 1.0.0, so an unreachable module gives false and no
// exception.
bool GlobalFunctionBlockDiagramService::checkVersion(const FbdIoAddress& address)
{
    const boost::intrusive_ptr<VersionRequestEvent> event(new VersionRequestEvent(address));
    m_events->dispatchAndWait(event);
    FbdVersion expected;
    expected.major = 1;
    return fbdVersionEqual(event->getVersionSlots().read(), expected);
}

} // namespace zel::iofbd
