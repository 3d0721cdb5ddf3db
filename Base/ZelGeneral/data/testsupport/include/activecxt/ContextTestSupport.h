// Test helpers for active contexts: test events, an event log group that
// tells the names of its datapoints, a recorder that lets the test thread
// wait (bounded) for what happened on a context's thread, and fresh process
// ids. Contexts log through a log datapoint server of the tests
// (TestLogServer), which the log group makes sure exists.
#ifndef ZELGENERAL_TESTS_ACTIVECXT_CONTEXTTESTSUPPORT_H
#define ZELGENERAL_TESTS_ACTIVECXT_CONTEXTTESTSUPPORT_H

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ZelGeneral/activecxt/ActiveContext.h"
#include "ZelGeneral/activecxt/ActiveSyncContext.h"
#include "ZelGeneral/datapoint/Datapoint.h"
#include "ZelGeneral/datapoint/GroupConfig.h"
#include "ZelGeneral/datapoint/IGroup.h"
#include "ZelGeneral/datapoint/MultiDatapointServer.h"
#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/log/LazyDatapointServer.h"
#include "ZelGeneral/log/detail/GroupImpl.h"
#include "ZelGeneral/log/detail/LogDatapointServer.h"
#include "ZelGeneral/mail/ProcessIdent.h"
#include "ZelGeneralTest/Recorder.h"
#include "process/ProcessTestSupport.h"

namespace actxtest {

class NumberEvent : public zel::events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(NumberEvent, zel::events::Event)
public:
    explicit NumberEvent(int number, std::int32_t priority = 2) : Event(priority, 0), m_number(number) {}
    NumberEvent(const NumberEvent& other) = default;
    int getNumber() const { return m_number; }

private:
    int m_number;
};

class OtherEvent : public zel::events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(OtherEvent, zel::events::Event)
public:
    OtherEvent() : Event(2, 0) {}
    OtherEvent(const OtherEvent& other) = default;
};

inline boost::intrusive_ptr<zel::events::Event> number(int n, std::int32_t priority = 2)
{
    return boost::intrusive_ptr<zel::events::Event>(new NumberEvent(n, priority));
}

// A process id of this node not used by any earlier context of the run.
inline std::int32_t freshProcessId()
{
    static std::atomic<std::int32_t> next{3100};
    proctest::ensureShell();
    return proctest::localId(next++);
}

// A log datapoint server for the contexts under test, registered with the
// process-wide datapoint server once per run and kept to the end. It is
// built as the process's own one is (its contexts log through a lazy
// stand-in while it is made), but its contexts never run: the process's
// own server has a sync context that starts with the system and would join
// the sync group of every later test.
class TestLogServer {
public:
    static zel::log::detail::LogDatapointServer& instance()
    {
        static TestLogServer* const server = new TestLogServer();
        return *server->m_server;
    }

private:
    TestLogServer() : m_collecting(zel::datapoint::GroupConfig(ZelString("TestLogServerLog")))
    {
        auto* global = zel::datapoint::SingletonMultiDatapointServer::instance();
        global->addServer(&m_lazy);
        m_timing = std::make_unique<zel::activecxt::ActiveContext>("TestLogTiming", ProcessIdent(freshProcessId()),
                                                                   TaskPriority{50}, &m_collecting, false);
        m_sync = std::make_unique<zel::activecxt::ActiveSyncContext>("TestLogSync", ProcessIdent(freshProcessId()),
                                                                     TaskPriority{38}, &m_collecting, false);
        m_server = std::make_unique<zel::log::detail::LogDatapointServer>(m_timing.get(), m_sync.get());
        global->removeServer(&m_lazy);
        global->addServer(m_server.get());
    }

    zel::datapoint::LazyDatapointServer m_lazy;
    zel::datapoint::detail::GroupImpl<zel::datapoint::IGroup> m_collecting;
    std::unique_ptr<zel::activecxt::ActiveContext> m_timing;
    std::unique_ptr<zel::activecxt::ActiveSyncContext> m_sync;
    std::unique_ptr<zel::log::detail::LogDatapointServer> m_server;
};

inline void ensureLogServer()
{
    TestLogServer::instance();
}

// A plain datapoint group as the event log group of the contexts under
// test; contexts add and remove their datapoints on the constructing and
// destroying thread.
class RecordingLogGroup : public zel::datapoint::detail::GroupImpl<zel::datapoint::IGroup> {
public:
    RecordingLogGroup() : GroupImpl(zel::datapoint::GroupConfig(ZelString("ContextTestLog"))) { ensureLogServer(); }

    // The names of the datapoints, in the order they joined.
    std::vector<std::string> names() const
    {
        std::vector<std::string> out;
        for (std::int32_t i = 0; i < size(); ++i) {
            out.emplace_back(getElement(i)->getConfig().getName().c_str());
        }
        return out;
    }
};

// Values recorded on one thread and awaited on another (5 s at most).
using zeltest::Recorder;

} // namespace actxtest

#endif
