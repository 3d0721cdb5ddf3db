/*
 * Runs real active contexts under a test's control, one rig per context, with time moved only by
 * hand. The test's thread leaves functions and work under a lock, then pulses the shared sync
 * group; the context picks them up in its run phase and answers each phase with a ready mail,
 * which the master process collects. A run counter tells the test's thread that the phase has
 * really done its work. Database, tick count, timer scheduler and sync master are built once and
 * shared by all rigs of the program, so items and time changed through one rig hold for the others
 * too.
 */
#include "MiscTest/MachineCycleRig.h"

#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "DrillTest/LocalEventRegistry.h"
#include "DrillTest/TestContexts.h"
#include "KMConfiguration/KMConf.h"
#include "KMInterface/KMItemTable.h"
#include "RBInterface/RigDataPointCatalog.h"
#include "Base/items/BaseDbTable.h"
#include "Hw/NvRam.h"
#include "Hw/os_shell_tasks.h"
#include "RigCommon/RigCommonDbItems.h"
#include "RigCommonTest/RigMainModule.h"
#include "ZelBasic/BufferMemoryDevice.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/database/DataBaseTable.h"
#include "ZelGeneral/database/GlobalDataBaseFactory.h"
#include "ZelGeneral/database/StandAloneDataBase.h"
#include "ZelGeneral/activecxt/SyncEvents.h"
#include "ZelGeneral/datapoint/DbDatapointConfig.h"
#include "ZelGeneral/datapoint/GroupConfig.h"
#include "ZelGeneral/log/detail/GroupImpl.h"
#include "ZelGeneral/mail/SyncMails.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/ZelProcess.h"
#include "ZelGeneral/sync/SyncProcess.h"
#include "ZelGeneral/timer/MailServerTimerMailSender.h"
#include "ZelGeneral/timer/TimerScheduler.h"
#include "ZelGeneral/timer/ZelTimerFactory.h"
#include "ZelGeneralTest/ManualClocks.h"

namespace kmtest {

namespace {

constexpr std::int32_t kRigSyncGroup = 0;
constexpr std::int32_t kRigCycleMs = 10;

// The shell of the program's manual tick count, for the rig's timer
// scheduler (never destroyed); the count starts at 1000 at the earliest.
ManualTicks& rigTicks()
{
    static ManualTicks* const ticks = [] {
        // A count that is already higher is left alone, so time never steps back for code that has
        // read it: 400 becomes 1000, 5000 stays 5000.
        if (ManualTickCount::ticks() < 1000) {
            ManualTickCount::set(1000);
        }
        return new ManualTicks(ManualTicks::OfTickCount{});
    }();
    return *ticks;
}

// The master of sync group 0: it receives the ready mails of every sync
// process of the group. A pulse wakes every context of the group waiting
// for it, so the ready mails of the other rigs' contexts are kept for them:
// a context whose mail was lost would wait for the next phase while its rig
// pulses the one it has done already.
class RigSyncMaster : public ZelProcess {
public:
    explicit RigSyncMaster(std::int32_t processId)
        : ZelProcess(processId, ProcessSetup{TaskPriority{27}, StackSize{16384}, MailboxSize{400}},
                     "MachineRigSyncMaster", nullptr, true)
    {
    }
    // Needs no loop of its own, since the mailbox is read by whichever thread calls awaitMail.
    void run() override {}

    // Waits up to the time for a mail of the id from the sender.
    bool awaitMail(std::int32_t messageId, std::int32_t sender, std::uint32_t milliseconds)
    {
        // Held through the wait as well, so one thread at a time reads the mailbox and a mail set
        // aside is counted before the next caller looks for it.
        std::lock_guard<std::mutex> guard(m_keptLock);
        if (takeKept(messageId, sender)) {
            return true;
        }
        ZelMail mail;
        while (receiveTimeout(mail, milliseconds)) {
            const std::int32_t from = mail.getSender().getProcessId();
            if (mail.getMsgId() == messageId && from == sender) {
                return true;
            }
            // Only the number of mails per id and sender is kept, not the mail. If rig A's wait
            // draws rig B's ready mail, B's count goes from 0 to 1, and B's next wait for that id
            // takes it at once without reading the mailbox.
            ++m_kept[{mail.getMsgId(), from}];
        }
        return false;
    }

private:
    bool takeKept(std::int32_t messageId, std::int32_t sender)
    {
        const auto kept = m_kept.find({messageId, sender});
        // A used-up entry stays in the map with count 0, so finding the key is not enough.
        if (kept == m_kept.end() || kept->second == 0) {
            return false;
        }
        --kept->second;
        return true;
    }

    std::mutex m_keptLock;
    std::map<std::pair<std::int32_t, std::int32_t>, int> m_kept;
};

// What the rigs share for the whole test program.
struct RigProgram {
    // The order matters: the database comes before the contexts, and the sync group gets its
    // master and cycle time before it is started.
    RigProgram()
        : logGroup(zel::datapoint::GroupConfig(ZelString("MachineRigContexts"))),
          scheduler(clock, mailSender),
          timerFactory(scheduler)
    {
        machineDatabase();
        rb::test::LocalEventRegistry::install();
        // The contexts need the process-wide log datapoint server.
        rb::test::TestContexts::make("MachineRigLogs");
        master = new RigSyncMaster(rb::test::TestContexts::freshProcessId());
        SyncProcess::setupSyncGroup(master->getProcessIdent(), kRigSyncGroup);
        SyncProcess::setCycleTime(kRigCycleMs, kRigSyncGroup);
        SyncProcess::startSync(kRigSyncGroup);
    }

    static RigProgram& instance()
    {
        // Held by a pointer that is never deleted, so the scheduler and the master stay usable
        // until the program ends.
        static RigProgram* const program = new RigProgram();
        return *program;
    }

    zel::datapoint::detail::GroupImpl<zel::datapoint::IGroup> logGroup;
    // Clock and mail sender must stay declared above the scheduler, and the scheduler above the
    // timer factory: members are built in this order and each takes the earlier ones.
    ManualTicks& clock = rigTicks();
    zel::thread::MailServerTimerMailSender mailSender;
    zel::thread::TimerScheduler scheduler;
    zel::thread::ZelTimerFactory timerFactory;
    RigSyncMaster* master = nullptr;
};

} // namespace

DataBaseAccess* buildMachineDatabase(const char* program, bool secondDisplay)
{
    rigc::test::RigMainModule::install();
    OSH_setQuiet(true);
    if (!OSH_isInitialised()) {
        OSH_init(program, false);
    }
    DataBaseTable* table = DataBaseTable::instance();
    BaseDbTable base(*table);
    RigCommonDbItems(*table, false, 5);
    RigDataPointCatalog(*table, secondDisplay, true, true, true, true, true, true, true, true, true, true);
    // Made at the first call and kept for the program, while the device, NvRam and database below
    // are made anew by each call.
    static kalder::KMConf* const configuration = new kalder::KMConf();
    KMItemTable(*configuration, *table);
    // Room for the NV-RAM items of all four tables.
    NvRam::setMaxItems(8000);
    auto* device = new zel::memory::BufferMemoryDevice(32, 1U << 20);
    auto* nvRam = new NvRam(device);
    auto* database = new StandAloneDataBase(table, nvRam);
    GlobalDataBaseFactory::instance()->setDataBase(database);
    return new DataBaseAccess(database);
}

DataBaseAccess& machineDatabase()
{
    // Built by the first caller; later calls get the same access, so values written by one test
    // are still there for the next.
    static DataBaseAccess* const s_access = buildMachineDatabase("MachineRig", false);
    return *s_access;
}

void ItemPreset::writeTo(DataBaseAccess& db) const
{
    // One number carries all three kinds: anything but 0 is true for a bool, and a long drops the
    // fraction, so 2.9 is written as 2.
    switch (m_kind) {
    case Kind::kBool:
        db.setBool(machineItem(m_id), m_value != 0.0);
        break;
    case Kind::kLong:
        db.setLong(machineItem(m_id), static_cast<std::int32_t>(m_value));
        break;
    case Kind::kFloat:
        db.setFloat(machineItem(m_id), m_value);
        break;
    }
}

// Writes without pulsing a context, so it can be used before a rig exists; setItems is the form
// that lets the rig run after each value.
void presetItems(std::initializer_list<ItemPreset> presets)
{
    DataBaseAccess& db = machineDatabase();
    for (const ItemPreset& preset : presets) {
        preset.writeTo(db);
    }
}

// Called on the context's thread. Events other than the run phase are declined with false and
// change nothing.
bool MachineCycleRig::PhaseHandler::handle(const zel::events::Event& event)
{
    if (dynamic_cast<const zel::activecxt::RunExecuteEvent*>(&event) == nullptr) {
        return false;
    }
    std::vector<std::function<void()>> pending;
    {
        std::lock_guard<std::mutex> guard(m_rig.m_lock);
        // Taken out under the lock but called without it, so a function may itself call setCycle,
        // which takes the same lock. Functions queued meanwhile wait for the next run.
        pending.swap(m_rig.m_pending);
    }
    for (const std::function<void()>& function : pending) {
        try {
            function();
        } catch (...) {
            std::lock_guard<std::mutex> guard(m_rig.m_lock);
            // An exception must not leave the context's thread; onContext rethrows it on the
            // test's thread. The remaining functions still run, and if two throw, the later one is
            // reported.
            m_rig.m_failure = std::current_exception();
        }
    }
    std::function<void()> work;
    {
        std::lock_guard<std::mutex> guard(m_rig.m_lock);
        // Copied, so the work may replace itself through setCycle while it runs; the new work
        // starts with the next run.
        work = m_rig.m_work;
    }
    if (work) {
        work();
    }
    // Counted last: cycle takes a changed count as proof that the functions and the work are done.
    m_rig.m_runs.fetch_add(1);
    return true;
}

MachineCycleRig::MachineCycleRig() : m_db(machineDatabase()), m_handler(*this)
{
    RigProgram& program = RigProgram::instance();
    m_processId = rb::test::TestContexts::freshProcessId();
    m_context = std::make_unique<zel::activecxt::ActiveSyncContext>(
        "MachineRigContext", ProcessIdent(m_processId),
        ProcessSetup{TaskPriority{20}, zel::activecxt::ActiveSyncContext::kDefaultStackSize, MailboxSize{400}},
        &program.logGroup, false, &program.timerFactory);
    // Entered before the start, so the first run phase already reaches the handler. The cycle
    // below returns once that run has been counted.
    m_context->getEventService()->addEventHandler(&m_handler);
    m_context->start();
    cycle();
}

MachineCycleRig::~MachineCycleRig()
{
    // The work goes first, because it may use the objects that are destroyed next.
    setCycle({});
    onContext([this] {
        // Destroyed on the context's thread from the back, so an object goes before those entered
        // ahead of it, on which it may depend.
        while (!m_objects.empty()) {
            m_objects.pop_back();
        }
    });
    cycle();
    // The handler outlives the context, which hands it nothing once stopped.
    m_context.reset();
}

zel::events::IEventService* MachineCycleRig::events() const
{
    return m_context->getEventService();
}

zel::time::ITimerService* MachineCycleRig::timers() const
{
    return m_context->getTimerService();
}

zel::datapoint::IDatapointServer* MachineCycleRig::datapoints() const
{
    return m_context->getDatapointServer();
}

zel::mail::IMailService* MachineCycleRig::mails() const
{
    return m_context->getMailService();
}

ProcessIdent MachineCycleRig::ident() const
{
    return ProcessIdent(m_processId);
}

zel::datapoint::LongDatapoint* MachineCycleRig::longPoint(std::int32_t id) const
{
    // Asks the context's datapoint server at each call and gives the address of the reference it
    // returns, so the pointer is never null. The float and bool forms work alike.
    return &datapoints()->getLongDatapoint(zel::datapoint::DbDatapointConfig(DataBaseIdent::own(id)));
}

zel::datapoint::FloatDatapoint* MachineCycleRig::floatPoint(std::int32_t id) const
{
    return &datapoints()->getFloatDatapoint(zel::datapoint::DbDatapointConfig(DataBaseIdent::own(id)));
}

zel::datapoint::BoolDatapoint* MachineCycleRig::boolPoint(std::int32_t id) const
{
    return &datapoints()->getBoolDatapoint(zel::datapoint::DbDatapointConfig(DataBaseIdent::own(id)));
}

// Queues the function, lets the context run and passes on what it threw. Must be called from
// outside the context's thread, which cannot complete the phases that cycle waits for while it is
// busy waiting.
void MachineCycleRig::onContext(const std::function<void()>& function)
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_pending.push_back(function);
    }
    cycle();
    std::exception_ptr failure;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        failure = m_failure;
        // Cleared as it is taken, so a failure is not thrown again by the next call.
        m_failure = nullptr;
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

// Only stores the work, which first runs in the next cycle and then in every run until replaced;
// an empty function ends it.
void MachineCycleRig::setCycle(const std::function<void()>& work)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_work = work;
}

void MachineCycleRig::syncPhase(std::int32_t readyMailId, bool postRun)
{
    RigSyncMaster& master = *RigProgram::instance().master;
    // A pulse wakes the context only while it waits for it, and it goes
    // back to waiting just after its ready mail: the pulse sent on that mail
    // is mostly lost, so it is repeated after a short wait (2 ms, not one
    // lost pulse of 20 ms in each phase). Up to a minute: the first phase of
    // a program meets the contexts still starting, which a fully loaded test
    // machine may hold up for seconds.
    for (int attempt = 0; attempt < 30000; ++attempt) {
        if (postRun) {
            SyncProcess::triggerPostRunSync(kRigSyncGroup);
        } else {
            SyncProcess::triggerSync(kRigSyncGroup);
        }
        // The mail must come from this rig's context, as the pulse may have woken others of the
        // group.
        if (master.awaitMail(readyMailId, m_processId, 2)) {
            return;
        }
    }
    ADD_FAILURE() << "the context did not complete its phase";
}

void MachineCycleRig::cycle(int count)
{
    for (int i = 0; i < count; ++i) {
        const std::uint64_t before = m_runs.load();
        // A phase can complete without a run having been counted, so both phases are repeated
        // until the counter moves: with 7 before, the loop ends at 8. The post-run phase is
        // awaited too, so the context is through both when this returns.
        for (int round = 0; round < 100 && m_runs.load() == before; ++round) {
            syncPhase(SyncReadyMail::kMessageId, false);
            syncPhase(PostRunReadyMail::kMessageId, true);
        }
        if (m_runs.load() == before) {
            ADD_FAILURE() << "no run phase";
            // Gives up the remaining cycles as well, since each would go through its 100 rounds
            // again.
            return;
        }
    }
}

void MachineCycleRig::runScheduler()
{
    zel::thread::TimerScheduler& scheduler = RigProgram::instance().scheduler;
    for (int i = 0; i < 32; ++i) {
        scheduler.step(0);
    }
}

// Lets time pass in steps with a cycle after each, so the context sees the times between: 25 ms in
// steps of 10 gives 10, 10 and 5. A step of 0, or one longer than the whole, makes a single step.
void MachineCycleRig::advance(std::uint32_t ms, std::uint32_t stepMs)
{
    if (stepMs == 0 || stepMs > ms) {
        stepMs = ms;
    }
    std::uint32_t done = 0;
    // The body runs at least once, so advancing by 0 still steps the scheduler and cycles the
    // context.
    do {
        const std::uint32_t step = ms - done < stepMs ? ms - done : stepMs;
        // The scheduler is stepped at the old time and again at the new one, before the cycle in
        // which the context can take up the timer mails.
        runScheduler();
        ManualTickCount::pass(step);
        runScheduler();
        cycle();
        done += step;
    } while (done < ms);
}

void MachineCycleRig::publish(const boost::intrusive_ptr<zel::events::Event>& event)
{
    events()->publish(event);
    cycle();
}

void MachineCycleRig::setBool(std::int32_t id, bool value)
{
    m_db.setBool(DataBaseIdent::own(id), value);
    cycle();
}

void MachineCycleRig::setLong(std::int32_t id, std::int32_t value)
{
    m_db.setLong(DataBaseIdent::own(id), value);
    cycle();
}

void MachineCycleRig::setFloat(std::int32_t id, double value)
{
    m_db.setFloat(DataBaseIdent::own(id), value);
    cycle();
}

void MachineCycleRig::setItems(std::initializer_list<ItemPreset> values)
{
    for (const ItemPreset& value : values) {
        value.writeTo(m_db);
        // A cycle per value, so the context meets the changes one after the other in the listed
        // order, not all at once.
        cycle();
    }
}

bool MachineCycleRig::getBool(std::int32_t id)
{
    bool ok = false;
    return m_db.getBool(DataBaseIdent::own(id), ok);
}

std::int32_t MachineCycleRig::getLong(std::int32_t id)
{
    bool ok = false;
    return static_cast<std::int32_t>(m_db.getLong(DataBaseIdent::own(id), ok));
}

double MachineCycleRig::getFloat(std::int32_t id)
{
    bool ok = false;
    return m_db.getFloat(DataBaseIdent::own(id), ok);
}

} // namespace kmtest
