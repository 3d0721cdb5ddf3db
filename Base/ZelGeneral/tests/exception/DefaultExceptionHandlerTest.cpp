#include "ZelGeneral/exception/DefaultExceptionHandler.h"

#include <gtest/gtest.h>

#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "ZelBasic/AssertSenderBase.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/database/Configuration.h"
#include "ZelGeneral/event/IEventDispatcher.h"
#include "ZelGeneral/exception/DeadThreadEvent.h"
#include "ZelGeneral/exception/DeadThreadMail.h"
#include "ZelGeneral/exception/SafetyActuationConfiguration.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/ZelProcessBase.h"
#include "process/ProcessTestSupport.h"

namespace {

// Failed checks from any thread.
class SharedChecks : public AssertSenderBase {
public:
    SharedChecks() { DebugInfo::setAssertSender(this); }
    ~SharedChecks() override { DebugInfo::setAssertSender(nullptr); }
    SharedChecks(const SharedChecks&) = delete;
    SharedChecks& operator=(const SharedChecks&) = delete;

    void send(const char* file, std::int32_t line) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_texts.push_back(std::string(file) + "@" + std::to_string(line));
    }
    std::vector<std::string> texts()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_texts;
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_texts;
};

class RecordingDispatcher : public zel::events::IEventDispatcher {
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

const zel::exception::SafetyActuationConfiguration kCatching(true, true);

class FailingProcess : public ZelProcessBase {
public:
    explicit FailingProcess(std::int32_t processId)
        : ZelProcessBase(processId, 0, 27, 16384, 4, "Failing", nullptr, true, kCatching)
    {
        subscribe(zel::exception::DeadThreadMail::kMessageId);
    }
    void run() override { throw std::runtime_error("broken gear"); }
};

class Watcher : public ZelProcessBase {
public:
    explicit Watcher(std::int32_t processId)
        : ZelProcessBase(processId, 0, 27, 16384, 4, "Watcher", nullptr, true, kCatching)
    {
        subscribe(zel::exception::DeadThreadMail::kMessageId);
    }
    void run() override {}
};

} // namespace

TEST(DefaultExceptionHandlerTest, DeadThreadIsAnnouncedAndReported)
{
    proctest::ensureShell();
    SharedChecks checks;
    RecordingDispatcher dispatcher;
    zel::exception::DefaultExceptionHandler::setLocalDispatcher(&dispatcher);
    Configuration::setCfgId(0);

    Watcher* watcher = new Watcher(proctest::localId(720));
    FailingProcess* failing = new FailingProcess(proctest::localId(721));
    failing->resume();

    ZelMail mail;
    ASSERT_TRUE(watcher->receiveTimeout(mail, 5000));
    EXPECT_EQ(zel::exception::DeadThreadMail::kMessageId, mail.getMsgId());
    zel::exception::DeadThreadMail dead;
    dead.fromMail(mail);
    EXPECT_EQ(failing->getProcessIdent(), dead.getIdent());
    EXPECT_STREQ("Failing", dead.getName().c_str());

    EXPECT_TRUE(proctest::waitFor([&] { return checks.texts().size() >= 3; }));
    zel::exception::DefaultExceptionHandler::setLocalDispatcher(nullptr);
    const std::vector<std::string> texts = checks.texts();
    ASSERT_EQ(3u, texts.size());
    EXPECT_EQ("DefaultExceptionHandler(StdE: broken gear )@45", texts[0]);
    EXPECT_EQ("DefaultExceptionHandler(Name: Failing)@46", texts[1]);
    EXPECT_EQ("DefaultExceptionHandler(PID: PId=721 HwU=-1 Inst=0)@47", texts[2]);
    EXPECT_EQ(12, Configuration::getCfgId());
    std::lock_guard<std::mutex> lock(dispatcher.mutex);
    EXPECT_EQ(std::vector<std::string>{"Failing"}, dispatcher.names);
}
