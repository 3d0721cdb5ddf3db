#include "ZelGeneral/database/DefaultExceptionHandler.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/database/Configuration.h"
#include "ZelGeneral/event/DeadThreadEvent.h"
#include "ZelGeneral/event/IEventDispatcher.h"
#include "ZelGeneral/event/SystemEventRegistry.h"
#include "ZelGeneral/exception/DeadThreadMail.h"
#include "ZelGeneral/exception/SafetyActuationConfiguration.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/ZelProcessBase.h"
#include "process/ProcessTestSupport.h"
#include "support/LocalOnlyEventRegistry.h"

namespace {

class ExceptionRecordingDispatcher : public zel::events::IEventDispatcher {
public:
    void dispatch(const boost::intrusive_ptr<zel::events::Event>& event) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (const auto* dead = dynamic_cast<const zel::exception::DeadThreadEvent*>(event.get())) {
            names.push_back(dead->getThreadInfo().getName().c_str());
        }
    }
    std::mutex mutex;
    std::vector<std::string> names;
};

const zel::exception::SafetyActuationConfiguration kHandlerCatching(true, true);
const ProcessSetup kCatchingSetup{TaskPriority{27}, StackSize{16384}, MailboxSize{4}};

class FailingProcess : public ZelProcessBase {
public:
    explicit FailingProcess(std::int32_t processId)
        : ZelProcessBase(processId, 0, kCatchingSetup, "Failing", nullptr, true, kHandlerCatching)
    {
        subscribe(zel::exception::DeadThreadMail::kMessageId);
    }
    void run() override { throw std::runtime_error("broken gear"); }
};

class Watcher : public ZelProcessBase {
public:
    explicit Watcher(std::int32_t processId)
        : ZelProcessBase(processId, 0, kCatchingSetup, "Watcher", nullptr, true, kHandlerCatching)
    {
        subscribe(zel::exception::DeadThreadMail::kMessageId);
    }
    void run() override {}
};


// In a process of its own (the system event registry is set up once per
// process): a thread dies; with the registry initialized or not. Answers
// the number of the first check that failed.
int deadThreadScenario(bool withRegistry)
{
    proctest::ensureShell();
    FailedChecks checks;
    ExceptionRecordingDispatcher dispatcher;
    if (withRegistry) {
        zel::events::SystemEventRegistry::initialize(boost::make_shared<LocalOnlyEventRegistryFactory>(&dispatcher));
    }
    Configuration::setCfgId(0);

    Watcher* watcher = new Watcher(proctest::localId(720));
    FailingProcess* failing = new FailingProcess(proctest::localId(721));
    failing->resume();

    ZelMail mail;
    if (!watcher->receiveTimeout(mail, 5000) || mail.getMsgId() != zel::exception::DeadThreadMail::kMessageId) {
        return 1;
    }
    zel::exception::DeadThreadMail dead;
    dead.fromMail(mail);
    if (!(failing->getProcessIdent() == dead.getIdent()) || std::string("Failing") != dead.getName().c_str()) {
        return 2;
    }
    std::vector<std::string> expected = {"DefaultExceptionHandler(StdE: broken gear )@45",
                                         "DefaultExceptionHandler(Name: Failing)@46",
                                         "DefaultExceptionHandler(PID: PId=721 HwU=-1 Inst=0)@47"};
    if (!withRegistry) {
        // Reported, and the report goes on.
        expected.insert(expected.begin(), "");
    }
    if (!proctest::waitFor([&] { return checks.texts().size() >= expected.size(); })) {
        return 3;
    }
    const std::vector<std::string> texts = checks.texts();
    if (texts.size() != expected.size()) {
        return 4;
    }
    if (!withRegistry) {
        if (texts[0].find("No DeadThreadEvent: ") == std::string::npos ||
            texts[0].find("Not initialized") == std::string::npos) {
            std::fprintf(stderr, "first report: %s\n", texts[0].c_str());
            return 5;
        }
        expected[0] = texts[0];
    }
    if (texts != expected) {
        for (const std::string& text : texts) {
            std::fprintf(stderr, "report: %s\n", text.c_str());
        }
        return 6;
    }
    if (Configuration::getCfgId() != 12) {
        return 7;
    }
    std::lock_guard<std::mutex> lock(dispatcher.mutex);
    const std::vector<std::string> raised = {"Failing"};
    return dispatcher.names == (withRegistry ? raised : std::vector<std::string>()) ? 0 : 8;
}

TEST(DefaultExceptionHandlerTest, DeadThreadIsPublishedThroughTheSystemRegistryAndReported)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::_Exit(deadThreadScenario(true)), ::testing::ExitedWithCode(0), "");
}

TEST(DefaultExceptionHandlerTest, RegistryNotInitializedIsReportedAndTheReportGoesOn)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::_Exit(deadThreadScenario(false)), ::testing::ExitedWithCode(0), "");
}

} // namespace
