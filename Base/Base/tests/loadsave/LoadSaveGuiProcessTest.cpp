// The load/save GUI process as a real process: buttons of the load/save
// process map lead to LoadSaveMails to a worker process or to transfer
// steps, the replies set the status items, batches gather one result, and
// mails that arrive while it waits are handled after the reply.
#include "Base/loadsave/LoadSaveGuiProcess.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Base/Mail/CmdButtonMail.h"
#include "Base/Mail/FileBoxMail.h"
#include "Base/Mail/GuiPopupMail.h"
#include "Base/config/SystemConfiguration.h"
#include "Base/loadsave/ILoadSaveTransfer.h"
#include "Base/process/LoadSaveMails.h"
#include "Base/process/LoadSaveProcessMap.h"
#include "Hw/NvRam.h"
#include "ZelBasic/BufferMemoryDevice.h"
#include "ZelGeneral/can/UnitId.h"
#include "ZelGeneral/can/UnitStatusCollection.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DataBaseTable.h"
#include "ZelGeneral/database/LoadSaveMail.h"
#include "ZelGeneral/database/LoadSaveReplyMail.h"
#include "ZelGeneral/database/StandAloneDataBase.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/MailServer.h"
#include "ZelGeneral/process/ProcessMap.h"
#include "ZelGeneral/process/ProcessMapEntry.h"
#include "ZelGeneralTest/ManualClocks.h"
#include "config/ConfigTestSupport.h"
#include "keys/KeyProcessTestSupport.h"
#include "process/ProcessTestSupport.h"

namespace {

constexpr std::int32_t kSelector = -100007;      // 0: the display (module 10, this one)
constexpr std::int32_t kBoomSelector = -100013;  // 0: boom 1 (module 0), not alive
constexpr std::int32_t kParamPassOn = -164; // DBI_LS_PARAM_D

// Display 1 (module 10, type 1, index 0); boom n is module n, the CCI 7.
class LoadSaveModuleInfo : public zel::DefaultModuleInfo {
public:
    // The five answers must agree: type 1 with index 0 gives number 10 through getModuleNumberOf,
    // and getModuleIndexOf(10) gives 0 again. A change to one of them has to be made in the others
    // too.
    std::int32_t getModuleType() const override { return 1; }
    std::int32_t getModuleIndex() const override { return 0; }
    std::int32_t getModuleNumber() const override { return 10; }
    bool isModuleType1Or6() const override { return true; }
    std::int32_t getModuleIndexOrZero() const override { return 0; }
    std::int32_t getModuleNumberOf(std::int32_t type, std::int32_t index) const override
    {
        // Booms keep their index as number, displays start at 10 and type 6 is always 7, whatever
        // the index: (0, 2) is 2, (1, 2) is 12, (6, 2) is 7. Other types have no module and give
        // -1.
        return type == 0 ? index : type == 1 ? 10 + index : type == 6 ? 7 : -1;
    }
    std::int32_t getModuleIndexOf(std::int32_t number) const override
    {
        // The way back: 3 stays 3 and 12 becomes 2. The numbers 4 to 9, with the CCI's 7 among
        // them, give index 0.
        return number < 4 ? number : number >= 10 ? number - 10 : 0;
    }
};

// A process that records the mails it gets; LoadSaveMails are answered
// with the next scripted result once the test lets them go.
class RecordingWorker : public ZelProcess {
public:
    explicit RecordingWorker(std::int32_t processId)
        : ZelProcess(processId, ProcessSetup{TaskPriority{20}, StackSize{16384}, MailboxSize{20}}, "Worker", nullptr,
                     true)
    {
    }

    // Runs without end in the worker's own task. The lock is taken only after receive returns, so
    // a worker without mail never blocks answer() or take(). Entries are the message id, followed
    // for a LoadSaveMail by its command and number ("-12 1 -16") and for a pop-up by its word 1
    // ("-115 -6").
    void run() override
    {
        ZelMail mail;
        for (;;) {
            receive(mail);
            std::unique_lock<std::mutex> lock(m_mutex);
            std::string entry = std::to_string(mail.getMsgId());
            if (mail.getMsgId() == LoadSaveMail::kMessageId) {
                LoadSaveMail request;
                request.fromMail(mail);
                entry += " " + std::to_string(request.getCommand()) + " " + std::to_string(request.getNumber());
            } else if (mail.getMsgId() == GuiPopupMail::kMessageId) {
                GuiPopupMail popup;
                popup.fromMail(mail);
                entry += " " + std::to_string(popup.getWord(1));
            }
            // Logged before the wait for a result, so that a test can see the request with take()
            // while its sender is still without a reply.
            m_log.push_back(entry);
            m_changed.notify_all();
            if (mail.getMsgId() != LoadSaveMail::kMessageId) {
                continue;
            }
            // The wait gives the mutex back while it sleeps; otherwise answer() could never add
            // the result waited for. An answer given before the request came is found at once.
            m_changed.wait(lock, [&] { return !m_results.empty(); });
            LoadSaveReplyMail reply;
            reply.setResult(m_results.front());
            m_results.pop_front();
            const ProcessIdent sender = mail.getSender();
            // The reply goes out with the mutex free, so that sending it never holds up a test
            // thread in answer() or take().
            lock.unlock();
            send(sender, reply);
        }
    }
    // Results queue up and each serves one LoadSaveMail, in order. All waiters are woken because
    // run() and take() sleep on the same condition variable with different conditions.
    void answer(std::int32_t result)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_results.push_back(result);
        m_changed.notify_all();
    }
    // Waits for count entries and takes them.
    std::vector<std::string> take(std::size_t count)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // After 5 s the wait gives up and whatever has come is returned, so a missing mail shows
        // as a failed comparison and not as a hanging test. The swap takes the whole log, so
        // entries beyond count are returned too and make an exact comparison fail.
        m_changed.wait_for(lock, std::chrono::seconds(5), [&] { return m_log.size() >= count; });
        std::vector<std::string> out;
        out.swap(m_log);
        return out;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::string> m_log;
    std::deque<std::int32_t> m_results;
};

// Transfer steps with scripted results, recorded as "save <key>" and so on.
class ScriptedTransfer : public ILoadSaveTransfer {
public:
    // The three operations keep only their name and key; the other arguments are dropped, so tests
    // can check which step ran for which button but not its file.
    std::int32_t load(std::int32_t, const ProcessIdentRecord&, std::int32_t key, const ZelFileInfo&) override
    {
        return step("load", key);
    }
    std::int32_t save(std::int32_t, const ProcessIdentRecord&, std::int32_t key, const ZelFileInfo&) override
    {
        return step("save", key);
    }
    std::int32_t clear(std::int32_t, const ProcessIdentRecord&, std::int32_t key) override
    {
        return step("clear", key);
    }

    // Replaces what is left of an earlier script; the recorded steps stay.
    void script(std::deque<std::int32_t> results)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_results = std::move(results);
    }
    // Returns a copy, and unlike RecordingWorker::take() it does not empty the record: a later
    // call shows the earlier steps again.
    std::vector<std::string> steps()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_steps;
    }

private:
    std::int32_t step(const char* what, std::int32_t key)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_steps.push_back(std::string(what) + " " + std::to_string(key));
        // Without a script, or after its end, a step succeeds with 0. With {2, 0} the first step
        // gives 2, the second 0 and a third 0 again.
        const std::int32_t result = m_results.empty() ? 0 : m_results.front();
        if (!m_results.empty()) {
            m_results.pop_front();
        }
        return result;
    }

    std::mutex m_mutex;
    std::deque<std::int32_t> m_results;
    std::vector<std::string> m_steps;
};

// Next free process id. Each fixture takes three, in the order worker, boom worker, GUI process:
// 800, 801 and 802 for the first test, 803 to 805 for the next. Ids are never given back, because
// the processes of earlier tests still exist.
std::int32_t g_loadSaveProcessId = 800;

// Each test has its own processes (they live to the end of the program) and
// ends with them idle, so the configuration, the database and the map they
// used may go with the test. One display process takes the pop-ups of all.
class LoadSaveGuiProcessTest : public ConfigurationFixture {
protected:
    LoadSaveGuiProcessTest()
    {
        // Set first, since the objects built below may ask which module they run on; the
        // destructor takes it away again.
        ModuleInfoProvider::instance()->setModuleInfo(&moduleInfo());
        proctest::ensureShell();
        m_popups = &displayProcess();
        Configuration::resetStartup();
        // The file has to be there before loadConfigurations() below reads the configuration.
        writeFile("DISP_1 1\n");
        m_system = std::make_unique<SystemConfiguration>(UnitStatusClient(m_status));
        // The first 5 s in which every unit counts as alive are over.
        ManualMicros::passMs(6000);
        Configuration::loadConfigurations();
        // The status items: the tests read -100005 after a load and -100015 after a save.
        for (std::int32_t id : {-100005, -100015}) {
            m_table.addItem(DataBaseTableItem(id, "", 0, 1, 0, 1, -2147483648.0, -32.0, 2147483647.0, 0, nullptr, -1));
        }
        // The flags: -100006 goes with the load status and -100014 with the save status, while
        // -100027 is checked at the end of a batch.
        for (std::int32_t id : {-100006, -100014, -100027, kParamPassOn}) {
            m_table.addItem(DataBaseTableItem(id, "", 2, 1, 0, 1, 0.0, 1.0, 1.0, 0, nullptr, -1));
        }
        m_table.addItem(DataBaseTableItem(kSelector, "LDBI_LOAD_SAVE_UNIT", 0, 1, 0, 1, 0.0, 0.0, 5.0, 0, nullptr, -1));
        m_table.addItem(
            DataBaseTableItem(kBoomSelector, "LDBI_LS_DRILLDATA_UNIT", 0, 1, 0, 1, 0.0, 0.0, 5.0, 0, nullptr, -1));
        m_nvRam = std::make_unique<NvRam>(&m_device);
        m_db = std::make_unique<StandAloneDataBase>(&m_table, m_nvRam.get());
        m_access = std::make_unique<DataBaseAccess>(m_db.get());

        m_worker = new RecordingWorker(proctest::localId(g_loadSaveProcessId++));
        m_worker->resume();
        m_map = std::make_unique<LoadSaveProcessMap>(*m_access, *ProcessMap::instance());
        ZelVector<long> types(1, 1);
        m_map->addStorageUnit(DataBaseIdent(kSelector, -1, 0), types);
        // Button and kind of each list. All five get the same worker, so the kind makes the
        // difference: in the tests -16 and -17 reach the worker as mails, while -12 and -8 become
        // transfer steps.
        const struct {
            std::int32_t button;
            std::int32_t kind;
        } lists[] = {{-16, 4}, {-17, 5}, {-12, 1}, {-8, 0}, {-9, 3}};
        for (const auto& list : lists) {
            m_map->addProcessList(list.button, DataBaseIdent(kSelector, -1, 0), list.kind);
            LoadSaveDbData data;
            data.process = m_worker->getProcessIdent();
            m_map->addDbData(list.button, data);
        }
        // Button -13 saves on boom 1 through its own worker there.
        m_map->addStorageUnit(DataBaseIdent(kBoomSelector, -1, 0), ZelVector<long>(1, 0));
        m_map->addProcessList(-13, DataBaseIdent(kBoomSelector, -1, 0), 1);
        // No process is started under this id; it is only entered in the process map for module 0.
        // That map is a singleton that outlives the test, so the id comes from the shared counter
        // as well.
        const std::int32_t boomWorker = g_loadSaveProcessId++;
        ProcessMap::instance()->add(ProcessMapEntry(boomWorker, 0, "BoomWorker"));
        LoadSaveDbData boom;
        boom.process = ProcessIdent(boomWorker, 0, 0);
        m_map->addDbData(-13, boom);
        // Made last, because it gets pointers to the map, the transfer and the database, and
        // resumed only once all of them are filled.
        m_process = new LoadSaveGuiProcess(*m_system, m_map.get(), &m_transfer, m_db.get(),
                                           proctest::localId(g_loadSaveProcessId++));
        m_process->resume();
    }
    ~LoadSaveGuiProcessTest() override { ModuleInfoProvider::instance()->setModuleInfo(nullptr); }

    static LoadSaveModuleInfo& moduleInfo()
    {
        static LoadSaveModuleInfo* const info = new LoadSaveModuleInfo();
        return *info;
    }
    static RecordingWorker& displayProcess()
    {
        // Made on first use and then shared, since the display's process id is fixed and cannot be
        // counted up for each test as the others are.
        static RecordingWorker* const display = [] {
            RecordingWorker* process = new RecordingWorker(proctest::localId(GuiPopupMail::kDisplayProcess));
            process->resume();
            return process;
        }();
        return *display;
    }
    // Returns without waiting until the process has handled the mail. A test must therefore wait
    // for an effect, such as a worker entry or a status, before it checks anything that follows
    // from the mail.
    void post(const Message& message)
    {
        ZelMail mail;
        MailServer::instance()->send(m_process->getProcessIdent(), message.toMail(mail));
    }
    std::int32_t value(std::int32_t id)
    {
        bool ok = false;
        return m_access->getLong(DataBaseIdent(id, -1, 0), ok);
    }
    bool flag(std::int32_t id)
    {
        bool ok = false;
        return m_access->getBool(DataBaseIdent(id, -1, 0), ok);
    }
    // Status and flag must hold in the same poll. The status alone would not do, as it can still
    // be the equal value of an earlier action.
    bool waitStatus(std::int32_t id, std::int32_t status, std::int32_t finished)
    {
        return proctest::waitFor([&] { return value(id) == status && flag(finished); });
    }

    // Runs on the manual clock, so units age only when a test passes time. It stands before
    // m_system, whose client refers to it and which must go first.
    UnitStatusCollection m_status{&ManualMicros::counter, ManualMicros::kFrequency};
    std::unique_ptr<SystemConfiguration> m_system;
    // The order of the members from here on matters: the database uses the table and the NvRam,
    // the NvRam its device, the access the database and the map the access. Destruction runs
    // backwards, so each user goes before what it uses.
    DataBaseTable m_table;
    zel::memory::BufferMemoryDevice m_device{6, 4096};
    std::unique_ptr<NvRam> m_nvRam;
    std::unique_ptr<StandAloneDataBase> m_db;
    std::unique_ptr<DataBaseAccess> m_access;
    RecordingWorker* m_popups = nullptr;
    RecordingWorker* m_worker = nullptr;
    std::unique_ptr<LoadSaveProcessMap> m_map;
    // On the heap and never deleted, because the GUI process keeps the pointer and outlives the
    // fixture.
    ScriptedTransfer& m_transfer = *new ScriptedTransfer();
    LoadSaveGuiProcess* m_process = nullptr;
};

} // namespace

// Together the two tables give the way of a worker's answer to the status item: answer 5 becomes
// result 2 and status -40, answer 6 becomes 3 and -37, and answers such as 1 or 4 become 1 and
// -33. Results without a status of their own, such as 4 or -5, give 0.
TEST(LoadSaveGuiStatusTest, ResultsAndAnswersMapToTheirStatus)
{
    const std::int32_t results[][2] = {{0, -32}, {1, -33}, {7, -33}, {2, -40}, {3, -37}, {4, 0}, {-5, 0}};
    for (const auto& r : results) {
        EXPECT_EQ(r[1], LoadSaveGuiProcess::statusOf(r[0])) << r[0];
    }
    const std::int32_t answers[][2] = {{0, 0}, {5, 2}, {6, 3}, {1, 1}, {4, 1}, {7, 1}};
    for (const auto& a : answers) {
        EXPECT_EQ(a[1], LoadSaveGuiProcess::resultOfReply(a[0])) << a[0];
    }
}

TEST_F(LoadSaveGuiProcessTest, ButtonsSendLoadSaveMailsAndTheRepliesSetTheItems)
{
    post(CmdButtonMail(-16));
    EXPECT_EQ((std::vector<std::string>{"-115 -6"}), m_popups->take(1)) << "saving";
    EXPECT_EQ((std::vector<std::string>{"-12 1 -16"}), m_worker->take(1)) << "save command 1";
    // Read without waiting: the worker's entry shows that the mail has gone out, and the process
    // sets these items before it sends it.
    EXPECT_EQ(-36, value(-100015));
    EXPECT_FALSE(flag(-100014));
    m_worker->answer(5);
    EXPECT_TRUE(waitStatus(-100015, -40, -100014)) << "answer 5 is result 2";

    post(CmdButtonMail(-17));
    EXPECT_EQ((std::vector<std::string>{"-12 4 -17"}), m_worker->take(1)) << "clear command 4";
    m_worker->answer(0);
    EXPECT_EQ((std::vector<std::string>{"-115 -18"}), m_popups->take(1)) << "clearing";

    // A load by the transfer, and a save of a unit that is not alive,
    // which starts no transfer.
    m_transfer.script({2});
    // A transfer's result is taken as it is, without resultOfReply(): the scripted 2 gives -40,
    // where a worker has to answer 5 for the same status.
    post(CmdButtonMail(-8));
    EXPECT_TRUE(waitStatus(-100005, -40, -100006));
    post(CmdButtonMail(-13));
    // A unit that is not alive counts as result 1, hence -33. The steps are compared only after
    // this wait, when a save that had been started would already stand in the record.
    EXPECT_TRUE(waitStatus(-100015, -33, -100014));
    EXPECT_EQ((std::vector<std::string>{"load -8"}), m_transfer.steps());

    // Unknown buttons and the file boxes (none in this system) are dropped.
    keytest::KeyChecks checks;
    // Neither mail changes an item, so the checks reported under the map's name are counted
    // instead, one for each mail. Waiting for both also keeps the fixture alive until the process
    // is idle again.
    post(CmdButtonMail(-99));
    FileBoxMail fileBox;
    fileBox.setFileBoxNumber(3);
    post(fileBox);
    EXPECT_TRUE(proctest::waitFor([&] { return checks.count("LoadSaveProcessMap") == 2; })) << checks.joined();
}

TEST_F(LoadSaveGuiProcessTest, AButtonThatArrivesWhileWaitingFollowsTheReply)
{
    post(CmdButtonMail(-16));
    // Once the worker has the request, the GUI process is waiting for its reply, so the two
    // buttons posted next surely arrive during the wait.
    EXPECT_EQ((std::vector<std::string>{"-12 1 -16"}), m_worker->take(1));
    post(CmdButtonMail(-17));
    post(CmdButtonMail(-8));
    m_worker->answer(0);
    // The answer 0 ends the save with -32 before the kept mails have their turn, first -17 and
    // then -8.
    EXPECT_TRUE(waitStatus(-100015, -32, -100014));
    EXPECT_EQ((std::vector<std::string>{"-12 4 -17"}), m_worker->take(1)) << "the kept mail, after the reply";
    m_worker->answer(0);
    // The step is recorded while the load is still running, so its count alone does not show that
    // the process is done.
    EXPECT_TRUE(proctest::waitFor([&] { return m_transfer.steps().size() == 1; })) << "then the later one";
    EXPECT_TRUE(waitStatus(-100005, -32, -100006)) << "its load ends before the test does";
}

TEST_F(LoadSaveGuiProcessTest, ABatchGathersOneResult)
{
    m_status.setAlive(makeUnitId(10, -1), 5);
    // Saves through the transfer: the last non-zero result stays.
    m_transfer.script({2, 0});
    // Control 1 opens the batch and control 2 closes it. If the last result won, {2, 0} would end
    // as 0 and -32; the expected -40 shows that the 2 is kept.
    post(LoadSaveControlMail(1));
    post(CmdButtonMail(-12));
    post(CmdButtonMail(-12));
    post(LoadSaveControlMail(2));
    EXPECT_TRUE(waitStatus(-100015, -40, -100014));
    EXPECT_TRUE(flag(-100027));
    EXPECT_EQ((std::vector<std::string>{"save -12", "save -12"}), m_transfer.steps());

    // Saves by mail: the last result stays, 0 among them.
    post(LoadSaveControlMail(1));
    post(CmdButtonMail(-16));
    EXPECT_EQ(1u, m_worker->take(1).size());
    // The answers are 5 and then 0, so the batch ends with result 0 and -32. Under the rule of the
    // transfer batch above, the 2 from answer 5 would stay and give -40.
    m_worker->answer(5);
    post(CmdButtonMail(-16));
    EXPECT_EQ(1u, m_worker->take(1).size());
    m_worker->answer(0);
    post(LoadSaveControlMail(2));
    // The first batch left -40 here, so -32 can only come from the second one.
    EXPECT_TRUE(waitStatus(-100015, -32, -100014));
}
