/*
 * Connects log groups and file writers with boolean database items that switch them on and off.
 * addGroup and addWriter create the object and, when a control item is given, a controller
 * subscribed to that item. A change of the item calls start or stop on the object; for a writer,
 * the end of the run also travels back and sets the item to false. Writers and controllers are
 * owned here, while groups stay with the log server and are held by plain pointer.
 */
#include "ZelGeneral/log/detail/LogServiceImpl.h"

#include "ZelGeneral/activecxt/ActiveContext.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/datapoint/DbDatapointConfig.h"
#include "ZelGeneral/datapoint/IDatapointServer.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/event/SingleEventHandler.h"
#include "ZelGeneral/log/ILogDatapointServer.h"
#include "ZelGeneral/log/ILogService.h"
#include "ZelGeneral/log/detail/WritingFinishedEvent.h"

namespace zel::log::detail {

using zel::datapoint::BoolDatapoint;
using zel::datapoint::Datapoint;
using zel::datapoint::DatapointSubscription;

namespace {

// Every change of the item, and its value once right after subscribing.
DatapointSubscription controlSubscription(zel::datapoint::IDatapointSubscriber* subscriber)
{
    return DatapointSubscription(false, true, subscriber);
}

} // namespace

// Lets a group follow its control item: true starts it, false stops it. The subscription lasts
// exactly as long as the controller, which is not copyable because the datapoint knows it by
// address.
class LogServiceImpl::LogGroupController : public zel::datapoint::IDatapointSubscriber {
public:
    LogGroupController(BoolDatapoint* control, ILogGroup* group) : m_pControlDatapoint(control), m_pGroup(group)
    {
        // Subscribed in the body, when both members are set, since the first notification uses
        // them. An item that is already true therefore starts the group without waiting for a
        // change.
        m_pControlDatapoint->subscribe(controlSubscription(this));
    }
    ~LogGroupController() override { m_pControlDatapoint->unsubscribe(this); }
    LogGroupController(const LogGroupController&) = delete;
    LogGroupController& operator=(const LogGroupController&) = delete;

    void onDatapointChanged(Datapoint&) override
    {
        // Reads the stored control datapoint instead of the argument; it is the only one this
        // controller subscribes to.
        if (m_pControlDatapoint->get()) {
            m_pGroup->start();
        } else {
            m_pGroup->stop();
        }
    }

private:
    BoolDatapoint* m_pControlDatapoint;
    ILogGroup* m_pGroup;
};

// Starts and stops a file writer by its control item and resets the item when the run ends, so the
// item also shows whether writing is still going on.
class LogServiceImpl::LogWriterController : public zel::datapoint::IDatapointSubscriber,
                                            public zel::events::SingleEventHandler<WritingFinishedEvent> {
public:
    LogWriterController(BoolDatapoint* control, LogFileWriter* writer, zel::events::IEventService* eventService)
        : m_pControlDatapoint(control), m_pWriter(writer), m_pEventService(eventService)
    {
        m_pControlDatapoint->subscribe(controlSubscription(this));
        m_pEventService->addEventHandler(this);
    }
    ~LogWriterController() override
    {
        m_pControlDatapoint->unsubscribe(this);
        m_pEventService->removeEventHandler(this);
    }
    LogWriterController(const LogWriterController&) = delete;
    LogWriterController& operator=(const LogWriterController&) = delete;

    void onDatapointChanged(Datapoint&) override
    {
        const bool on = m_pControlDatapoint->get();
        // Acts only where item and writer disagree. A repeated true during a run does not start a
        // second one, and false on an idle writer does not call stop.
        if (on && !m_pWriter->isWriting()) {
            m_pWriter->start();
        } else if (!on && m_pWriter->isWriting()) {
            m_pWriter->stop();
        }
    }

    using zel::events::SingleEventHandler<WritingFinishedEvent>::handle;
    void handle(const WritingFinishedEvent& event) override
    {
        // The event service is shared by the writers of this service, so the event is matched by
        // the writer's address.
        if (event.getWriter() == m_pWriter) {
            // Puts the item back so that the next true is a change and starts a new run. When this
            // false comes back through onDatapointChanged, the writer has already cleared its busy
            // flag, so stop is not called.
            m_pControlDatapoint->set(false);
        }
    }

private:
    BoolDatapoint* m_pControlDatapoint;
    LogFileWriter* m_pWriter;
    zel::events::IEventService* m_pEventService;
};

LogServiceImpl::LogServiceImpl(std::shared_ptr<zel::activecxt::ActiveContext> context, ILogDatapointServer* server,
                               zel::thread::IWorkerThreadPool* pool)
    : m_pActiveContext(std::move(context)),
      m_pLogDatapointServer(server),
      m_pWorkerThreadPool(pool),
      m_writers(),
      m_groupControllers(),
      m_writerControllers()
{
}

LogServiceImpl::~LogServiceImpl() = default;

BoolDatapoint& LogServiceImpl::controlDatapoint(const DataBaseIdent& controlItem)
{
    return m_pActiveContext->getDatapointServer()->getBoolDatapoint(zel::datapoint::DbDatapointConfig(controlItem));
}

ILogGroup* LogServiceImpl::addGroup(const zel::datapoint::GroupConfig& config, const DataBaseIdent& controlItem)
{
    // The server's interface returns an IGroup, but LogDatapointServer builds its groups as
    // ILogGroup objects, so the cast recovers the interface with start and stop.
    auto* group = dynamic_cast<ILogGroup*>(m_pLogDatapointServer->getGroup(config));
    // Without a control item no database datapoint is requested, and starting and stopping the
    // group is left to the caller.
    if (controlItem == ILogService::noControlItem()) {
        return group;
    }
    m_groupControllers.push_back(std::make_shared<LogGroupController>(&controlDatapoint(controlItem), group));
    return group;
}

ILogWriter* LogServiceImpl::addWriter(const boost::shared_ptr<IFileWriter>& fileWriter,
                                      const DataBaseIdent& controlItem)
{
    auto writer =
        std::make_shared<LogFileWriter>(fileWriter, m_pWorkerThreadPool, m_pActiveContext->getEventService());
    // Stored before a controller is made: the controller gets only the plain pointer and may start
    // the writer at once, so m_writers has to hold it by then.
    m_writers.push_back(writer);
    if (controlItem == ILogService::noControlItem()) {
        return writer.get();
    }
    m_writerControllers.push_back(std::make_shared<LogWriterController>(
        &controlDatapoint(controlItem), writer.get(), m_pActiveContext->getEventService()));
    return writer.get();
}

} // namespace zel::log::detail
