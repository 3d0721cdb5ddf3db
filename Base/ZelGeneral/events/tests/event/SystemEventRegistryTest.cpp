// The process-wide registry set-up, each scenario in a process of its own
// (initialize works once per process): the proxy before initialize, the
// refusals, a factory that fails, the hand-over of what was kept, and a
// hand-over that fails half-way.
#include "ZelGeneral/event/SystemEventRegistry.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/Exceptions.h"
#include "ZelGeneral/event/IEventRegistryFactory.h"
#include "event/TestEvents.h"
#include "event/detail/RegistryTestSupport.h"

namespace {

using namespace registrytest;
using zel::events::IEventRegistry;
using zel::events::SystemEventRegistry;
using RegistryCalls = std::vector<std::string>;

// Fails as often as told, then makes the recording registry (which the
// program then owns).
class TestFactory : public zel::events::IEventRegistryFactory {
public:
    explicit TestFactory(int failures, const std::string& throwOn = "") : m_failures(failures), m_throwOn(throwOn) {}
    IEventRegistry* create() override
    {
        if (m_failures > 0) {
            --m_failures;
            throw std::runtime_error("no network yet");
        }
        made = new RecordingRegistry();
        made->throwOn = m_throwOn;
        return made;
    }
    RecordingRegistry* made = nullptr;

private:
    int m_failures;
    std::string m_throwOn;
};

// The text of what the call threw; "none" when it returned.
template <class Call>
std::string thrown(Call call)
{
    try {
        call();
    } catch (const zel::exception::IllegalStateException& e) {
        return e.getText();
    } catch (const zel::assert::AssertNotNullFailure& e) {
        return "null " + e.getVariableName();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "none";
}

int fail(int code, const std::string& text)
{
    std::fprintf(stderr, "check %d: %s\n", code, text.c_str());
    return code;
}

int setUpScenario()
{
    IEventRegistry* proxy = SystemEventRegistry::instance();
    if (proxy == nullptr || proxy != SystemEventRegistry::instance()) {
        return fail(1, "no single proxy");
    }
    registrytest::RecordingDispatcher receiver;
    const boost::shared_ptr<TestSubscription> sub = subscription({typeid(eventtest::EvA)}, zel::events::nullDomain());
    proxy->subscribe(sub, &receiver);

    std::string text = thrown([] { SystemEventRegistry::getRegistry(); });
    if (text != "Not initialized") {
        return fail(2, text);
    }
    text = thrown([] { SystemEventRegistry::initialize(boost::shared_ptr<zel::events::IEventRegistryFactory>()); });
    const std::string lookUp = thrown([] { SystemEventRegistry::instance()->getLocalDispatcher(); });
    if (text != "null spFactory" || lookUp != "Not initialized") {
        return fail(3, text);
    }

    const boost::shared_ptr<TestFactory> factory = boost::make_shared<TestFactory>(1);
    SystemEventRegistry::initialize(factory);
    text = thrown([] { SystemEventRegistry::instance()->getLocalDispatcher(); });
    if (text != "no network yet" || factory->made != nullptr) {
        return fail(4, text);
    }
    zel::events::IEventDispatcher* local = SystemEventRegistry::instance()->getLocalDispatcher();
    if (factory->made == nullptr || local != &factory->made->dispatcher ||
        factory->made->calls != RegistryCalls{"subscribe", "local"} || SystemEventRegistry::getRegistry() != factory->made) {
        return fail(5, "registry not made or queue not replayed");
    }
    text = thrown([] { SystemEventRegistry::initialize(boost::make_shared<TestFactory>(0)); });
    if (text != "Already initialized" || SystemEventRegistry::getRegistry() != factory->made) {
        return fail(6, text);
    }
    proxy->unsubscribe(sub);
    if (factory->made->calls != RegistryCalls{"subscribe", "local", "unsubscribe"}) {
        return fail(7, "not forwarded");
    }
    return 0;
}

int failedHandOverScenario()
{
    registrytest::RecordingDispatcher receiver;
    const boost::shared_ptr<TestSubscription> sub = subscription({typeid(eventtest::EvA)}, zel::events::nullDomain());
    IEventRegistry* proxy = SystemEventRegistry::instance();
    proxy->subscribe(sub, &receiver);
    proxy->unsubscribe(sub);
    const boost::shared_ptr<TestFactory> factory = boost::make_shared<TestFactory>(0, "subscribe");
    SystemEventRegistry::initialize(factory);
    const std::string text = thrown([] { SystemEventRegistry::getRegistry(); });
    if (text != "refused subscribe") {
        return fail(1, text);
    }
    // The next request hands over what is left instead of leaving the proxy
    // collecting for ever.
    proxy->subscribe(sub, &receiver);
    if (SystemEventRegistry::getRegistry() != factory->made ||
        factory->made->calls != RegistryCalls{"unsubscribe", "subscribe"}) {
        return fail(2, "rest not handed over");
    }
    proxy->unsubscribe(sub);
    return factory->made->calls.size() == 3 ? 0 : fail(3, "not forwarded afterwards");
}

TEST(SystemEventRegistryTest, SetUpOnceAndMadeOnFirstLookUp)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::_Exit(setUpScenario()), ::testing::ExitedWithCode(0), "");
}

TEST(SystemEventRegistryTest, FailedHandOverIsTakenUpByTheNextRequest)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::_Exit(failedHandOverScenario()), ::testing::ExitedWithCode(0), "");
}

} // namespace
