// The event dispatcher registry: the dispatcher of each registered
// process, replacement, the refusal of an unknown process and withdrawal.
#include <thread>

#include <gtest/gtest.h>

#include "ZelBasic/BaseException.h"
#include "ZelGeneral/event/EventDispatcherRegistry.h"
#include "event/RemoteTestSupport.h"

using remotetest::RemoteRecordingDispatcher;
using zel::events::detail::EventDispatcherRegistry;

// The whole ProcessIdent is the key: the two idents differ in their second argument alone and keep
// separate dispatchers. Registering for a known ident replaces its dispatcher without an error.
TEST(EventDispatcherRegistry, AnswersTheLatestDispatcherOfEachProcess)
{
    EventDispatcherRegistry registry;
    RemoteRecordingDispatcher a;
    RemoteRecordingDispatcher b;
    RemoteRecordingDispatcher c;
    registry.registerDispatcher(&a, ProcessIdent(10, 0, 1));
    registry.registerDispatcher(&b, ProcessIdent(10, 1, 1));
    EXPECT_EQ(&a, registry.getDispatcher(ProcessIdent(10, 0, 1)));
    EXPECT_EQ(&b, registry.getDispatcher(ProcessIdent(10, 1, 1)));
    registry.registerDispatcher(&c, ProcessIdent(10, 0, 1));
    EXPECT_EQ(&c, registry.getDispatcher(ProcessIdent(10, 0, 1)));
}

TEST(EventDispatcherRegistry, AProcessNeverRegisteredIsRefused)
{
    EventDispatcherRegistry registry;
    RemoteRecordingDispatcher a;
    registry.registerDispatcher(&a, ProcessIdent(10, 0, 1));
    try {
        // This ident differs from the registered one in its third argument alone, so a partial
        // match must not count. The refused lookup leaves the registered entry untouched.
        registry.getDispatcher(ProcessIdent(10, 0, 2));
        FAIL() << "no exception";
    } catch (const zel::exception::BaseException& e) {
        EXPECT_EQ("EventDispacher not regsitered", e.getMessage());
    }
    EXPECT_EQ(&a, registry.getDispatcher(ProcessIdent(10, 0, 1)));
}

TEST(EventDispatcherRegistry, UnregisteringRemovesOnlyTheDispatcherNamed)
{
    EventDispatcherRegistry registry;
    RemoteRecordingDispatcher old;
    RemoteRecordingDispatcher current;
    registry.registerDispatcher(&old, ProcessIdent(11));
    registry.registerDispatcher(&current, ProcessIdent(11));
    // The dispatcher is named along with the process so that an old one going away late cannot
    // remove its successor. The entry is erased only when it still holds the pointer given.
    registry.unregisterDispatcher(&old, ProcessIdent(11));
    EXPECT_EQ(&current, registry.getDispatcher(ProcessIdent(11))) << "a newer registration stays";
    registry.unregisterDispatcher(&current, ProcessIdent(11));
    EXPECT_THROW(registry.getDispatcher(ProcessIdent(11)), zel::exception::BaseException);
}

TEST(EventDispatcherRegistry, ThreadsAskingAtOnceGetTheSameInstance)
{
    // Each thread writes a slot of its own, so no lock is needed, and joining both threads before
    // the comparison makes their writes visible here.
    EventDispatcherRegistry* seen[2] = {nullptr, nullptr};
    std::thread one([&] { seen[0] = EventDispatcherRegistry::instance(); });
    std::thread two([&] { seen[1] = EventDispatcherRegistry::instance(); });
    one.join();
    two.join();
    ASSERT_NE(nullptr, seen[0]);
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(seen[0], EventDispatcherRegistry::instance());
}
