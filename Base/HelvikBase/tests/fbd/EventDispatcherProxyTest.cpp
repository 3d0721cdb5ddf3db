// The FBD dispatcher proxy: refuses to dispatch before the FBD context's
// dispatcher is set (so does an IoT2 module's input raised through it),
// forwards the same event object afterwards, and takes its dispatcher only
// once.
#include <gtest/gtest.h>

#include "FbdTestSupport.h"

#include <vector>

#include "HelvikBase/HelvikModuleInfo.h"
#include "HelvikBase/IoT2.h"
#include "HelvikBase/fbd/EventDispatcherProxy.h"
#include "HelvikBase/fbd/HelvikFbdInputEvents.h"
#include "ZelBasic/AssertionFailure.h"

using helvikbase::fbd::EventDispatcherProxy;
using helvikbase::fbd::HelvikFbdSetupEvent;

namespace {

TEST(EventDispatcherProxyTest, DispatchBeforeTheRealDispatcherIsAFailedCheck)
{
    EventDispatcherProxy proxy;
    const boost::intrusive_ptr<zel::events::Event> event(new HelvikFbdSetupEvent(0, 1, 2));
    EXPECT_THROW(proxy.dispatch(event), zel::assert::AssertNotNullFailure);
    EXPECT_EQ(event->getRefCount(), 1);
}

TEST(EventDispatcherProxyTest, AnIoT2InputBeforeTheFbdContextExistsIsTheNotNullFailure)
{
    helviktest::Shell shell;
    UnitNumber unit{0};
    HelvikModuleInfo info{unit, ""};
    IoT2 module(&EventDispatcherProxy::instance());
    module.start(0, 0);  // its task never runs here
    EXPECT_THROW(module.setDigitalInput(0, 1), zel::assert::AssertNotNullFailure);
}

TEST(EventDispatcherProxyTest, ForwardsToTheFirstRealDispatcherOnly)
{
    EventDispatcherProxy proxy;
    fbdtest::KeepingDispatcher first;
    fbdtest::KeepingDispatcher second;
    proxy.setTheRealEventDispatcher(&first);
    EXPECT_THROW(proxy.setTheRealEventDispatcher(&second), zel::assert::AssertNullFailure);

    const boost::intrusive_ptr<zel::events::Event> event(new HelvikFbdSetupEvent(0, 1, 2));
    proxy.dispatch(event);
    ASSERT_EQ(first.events.size(), 1u);
    EXPECT_EQ(first.events[0].get(), event.get());
    EXPECT_TRUE(second.events.empty());
}

TEST(EventDispatcherProxyTest, TheProgramHasOneProxyWithoutADispatcherAtStart)
{
    EXPECT_EQ(&EventDispatcherProxy::instance(), &EventDispatcherProxy::instance());
    EXPECT_FALSE(EventDispatcherProxy::instance().hasTheRealEventDispatcher());
}

} // namespace
