/*
 * Makes active contexts for tests, each with a process id registered in the process map and all in
 * one shared datapoint group. The first make() builds the log server behind them, which itself
 * takes two process ids. The caller starts the context, and settle() then waits for its queued
 * work.
 */
#include "DrillTest/TestContexts.h"

#include <atomic>

#include "DrillTest/QuietShell.h"
#include "ZelBasic/IModuleInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/activecxt/ActiveSyncContext.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/datapoint/GroupConfig.h"
#include "ZelGeneral/datapoint/MultiDatapointServer.h"
#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/log/LazyDatapointServer.h"
#include "ZelGeneral/log/detail/GroupImpl.h"
#include "ZelGeneral/log/detail/LogDatapointServer.h"
#include "ZelGeneral/mail/ProcessIdent.h"
#include "ZelGeneral/process/ProcessMap.h"

namespace rb::test {

namespace {

using TestContextsGroup = zel::datapoint::detail::GroupImpl<zel::datapoint::IGroup>;

// The log datapoint server the contexts need, built as the program builds
// its own (its contexts log through a stand-in while it is made) but never
// started, so that no sync context joins the tests' sync groups.
class TestContextsLogServer {
public:
    static TestContextsLogServer& instance()
    {
        // Created at the first use and never deleted, so the groups outlive the contexts that
        // point to them.
        static TestContextsLogServer* const server = new TestContextsLogServer();
        return *server;
    }
    TestContextsGroup& group() { return m_contexts; }

private:
    TestContextsLogServer()
        : m_collecting(zel::datapoint::GroupConfig(ZelString("DrillTestLogServer"))),
          m_contexts(zel::datapoint::GroupConfig(ZelString("DrillTestContexts")))
    {
        auto* global = zel::datapoint::SingletonMultiDatapointServer::instance();
        // The lazy server has to be registered before the two contexts are built and is replaced
        // once the real server exists, which in turn needs both contexts.
        global->addServer(&m_lazy);
        m_timing = std::make_unique<zel::activecxt::ActiveContext>(
            "DrillTestLogTiming", ProcessIdent(TestContexts::freshProcessId()), TaskPriority{50}, &m_collecting, false);
        m_sync = std::make_unique<zel::activecxt::ActiveSyncContext>(
            "DrillTestLogSync", ProcessIdent(TestContexts::freshProcessId()), TaskPriority{38}, &m_collecting, false);
        m_server = std::make_unique<zel::log::detail::LogDatapointServer>(m_timing.get(), m_sync.get());
        global->removeServer(&m_lazy);
        global->addServer(m_server.get());
    }

    // The groups are declared before the contexts because members are built in this order and the
    // contexts take the address of m_collecting.
    zel::datapoint::LazyDatapointServer m_lazy;
    TestContextsGroup m_collecting;
    TestContextsGroup m_contexts;
    std::unique_ptr<zel::activecxt::ActiveContext> m_timing;
    std::unique_ptr<zel::activecxt::ActiveSyncContext> m_sync;
    std::unique_ptr<zel::log::detail::LogDatapointServer> m_server;
};

} // namespace

std::int32_t TestContexts::freshProcessId()
{
    // Atomic, so parallel callers get different ids. If make() is the first user, the log server's
    // contexts get 3800 and 3801 and the new context 3802.
    static std::atomic<std::int32_t> next{3800};
    rb::test::startQuietShell("DrillTest");
    const std::int32_t id = next++;
    ProcessMap* map = ProcessMap::instance();
    // An id that is already in the map keeps its entry.
    if (!map->isKnownProcess(id, 0)) {
        map->add(ProcessMapEntry(id, ModuleInfoProvider::instance()->getModuleInfo()->getModuleType(), "DrillTest"));
    }
    return id;
}

std::unique_ptr<zel::activecxt::ActiveContext> TestContexts::make(const char* name)
{
    TestContextsLogServer& logs = TestContextsLogServer::instance();
    return std::make_unique<zel::activecxt::ActiveContext>(name, ProcessIdent(freshProcessId()), TaskPriority{20},
                                                           &logs.group(), false);
}

void TestContexts::settle(zel::activecxt::ActiveContext& context)
{
    // Each round waits for an event queued behind the earlier ones. What a handler queues during
    // the first round is covered by the second, and what that queues by the third.
    for (int i = 0; i < 3; ++i) {
        context.getEventService()->dispatchAndWait(
            boost::intrusive_ptr<zel::events::Event>(new zel::events::Event(2, 0)));
    }
}

} // namespace rb::test
