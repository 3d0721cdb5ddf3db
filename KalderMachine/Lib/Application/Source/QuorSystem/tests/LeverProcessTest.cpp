// The lever process as the real process 42 over the machine's database:
// driven by the change orders of its items and by timer mails, each step
// closed by a mail of an unknown id, whose failed check shows that the
// process has handled everything before it.
#include "KMQuorSystem/LeverProcess.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "Base/items/BaseDbTable.h"
#include "Hw/os_shell_tasks.h"
#include "MiscTest/ConfigItemWriter.h"
#include "MiscTest/MachineCycleRig.h"
#include "RBInterface/RigDataPointIds.h"
#include "RigCommon/RigCommonDbItemIds.h"
#include "ZelBasic/AssertSenderBase.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/MailServer.h"
#include "ZelGeneral/process/ProcessMap.h"
#include "ZelGeneral/timer/ZelTimerMail.h"

namespace {

// The failed checks reported, as their texts.
class AssertWaiter : public AssertSenderBase {
public:
    AssertWaiter() { DebugInfo::setAssertSender(this); }
    ~AssertWaiter() override { DebugInfo::setAssertSender(nullptr); }
    AssertWaiter(const AssertWaiter&) = delete;
    AssertWaiter& operator=(const AssertWaiter&) = delete;
    void send(const char* text, std::int32_t) override
    {
        // The reporting thread calls this while the test thread may be waiting, so the list is
        // changed under the lock and the waiter is woken for each text.
        std::lock_guard<std::mutex> guard(m_lock);
        m_texts.emplace_back(text);
        m_changed.notify_all();
    }
    // Waits for a text that contains the part; the texts before it are
    // returned (without it), or empty with a failure after 10 s.
    std::vector<std::string> waitFor(const std::string& part)
    {
        std::unique_lock<std::mutex> lock(m_lock);
        std::vector<std::string> before;
        // The predicate runs with the lock held and also consumes texts: the match and all before
        // it are removed, later ones stay. From "a", "LeverProcess(7001)", "b" the caller gets
        // "a", and "b" remains for the next wait.
        const bool seen = m_changed.wait_for(lock, std::chrono::seconds(10), [&] {
            for (std::size_t i = 0; i < m_texts.size(); ++i) {
                if (m_texts[i].find(part) != std::string::npos) {
                    before.assign(m_texts.begin(), m_texts.begin() + static_cast<long>(i));
                    m_texts.erase(m_texts.begin(), m_texts.begin() + static_cast<long>(i) + 1);
                    return true;
                }
            }
            return false;
        });
        // Whatever is still in the list goes into the failure message, so a timeout shows which
        // checks were reported instead.
        std::string all;
        for (const std::string& text : m_texts) {
            all += text + "; ";
        }
        EXPECT_TRUE(seen) << part << " among " << all;
        // After a timeout this is empty, just as when nothing was reported before the match; only
        // the failed expectation above tells the two apart.
        return before;
    }

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::vector<std::string> m_texts;
};

// The program's database with the machine's items for two displays (eight
// lever elements), and the two processes in the process map.
DataBaseAccess& leverDatabase()
{
    // The initialiser runs once however often the function is called, so the two process map
    // entries are added a single time. The fixture's constructor calls it, which puts them in
    // place before a LeverProcess is built.
    static DataBaseAccess* const s_access = [] {
        DataBaseAccess* access = kmtest::buildMachineDatabase("LeverProcessTest", true);
        ProcessMap::instance()->add(ProcessMapEntry(LeverProcess::kProcessId, 0, "LeverProcess"));
        ProcessMap::instance()->add(
            ProcessMapEntry(LeverAllocationProcess::kProcessId, 0, "LeverAllocationProcess"));
        return access;
    }();
    return *s_access;
}

DataBaseIdent element(std::int32_t id, std::int32_t index)
{
    return DataBaseIdent(id, DataBaseIdent::kOwnUnitAtConstruction, index);
}

// An object that lives to the end of the program: the lever process, which
// runs until then, keeps references to its options and the system
// configuration, and its timer still ticks after the case has ended.
template <typename T>
T& keptForTheProgram()
{
    // There is one object per type, not per call: a second call with the same T returns the same
    // object with the settings made so far.
    static T* const s_object = new T();
    return *s_object;
}

// One lever process per test program run (every case runs alone).
class LeverProcessTest : public ::testing::Test {
protected:
    LeverProcessTest() : m_db(leverDatabase()) {}

    void start(bool secondPanel, bool useMwd)
    {
        // The options and the displays are set before the process is constructed with them. The
        // closing settle() returns only when the started process has handled its first mail.
        misctest::setConfigItem(conf.options(), KMConf1::USE_MWD, useMwd ? 1 : 0);
        misctest::setConfigItem(system, SystemConfiguration::DISP_1, 1);
        misctest::setConfigItem(system, SystemConfiguration::DISP_2, secondPanel ? 1 : 0);
        process = new LeverProcess(conf, system);
        OSH_start();
        settle();
    }
    // Every mail before has been handled once this returns; the failed
    // checks reported meanwhile are returned.
    std::vector<std::string> settle()
    {
        // Each call uses a new number, the first being 7001, so a text left over from an earlier
        // barrier cannot end the wait. The closing bracket in the searched text keeps 7001 from
        // matching a longer number.
        ZelMail mail;
        mail.setMessageId(++m_barrier);
        MailServer::instance()->send(ProcessIdent(LeverProcess::kProcessId), mail);
        return asserts.waitFor("LeverProcess(" + std::to_string(m_barrier) + ")");
    }
    void tick()
    {
        // The timer mail is sent by hand, so a case need not wait for the process's own timer. The
        // failed checks that settle() returns are dropped here; a case that wants them calls
        // settle() itself.
        ZelTimerMail timer;
        timer.setTimerId(LeverProcess::kTimerId);
        ZelMail mail;
        timer.toMail(mail);
        MailServer::instance()->send(ProcessIdent(LeverProcess::kProcessId), mail);
        settle();
    }
    void setBool(std::int32_t id, std::int32_t index, bool value) { m_db.setBool(element(id, index), value); }
    void setLong(std::int32_t id, std::int32_t index, std::int32_t value) { m_db.setLong(element(id, index), value); }
    void setFloat(std::int32_t id, std::int32_t index, float value) { m_db.setFloat(element(id, index), value); }
    bool getBool(std::int32_t id, std::int32_t index)
    {
        // The read's success flag is not looked at, so a failed read shows only through the value
        // returned.
        bool ok = false;
        return m_db.getBool(element(id, index), ok);
    }
    std::int32_t getLong(std::int32_t id, std::int32_t index)
    {
        bool ok = false;
        return m_db.getLong(element(id, index), ok);
    }
    // Panel p's levers centred, its digital lever released.
    void centre(std::int32_t panel)
    {
        // The analog lever items have four elements per panel, of which three are used here: 0 to
        // 2 for panel 0 and 4 to 6 for panel 1.
        for (std::int32_t lever = 0; lever < 3; ++lever) {
            for (std::int32_t id : {DBI_LEV_V__X, DBI_LEV_V__Y, DBI_LEV_V__Z}) {
                setFloat(id, 4 * panel + lever, 0.0f);
            }
            setBool(DBI_LEV_MP_V__X, 4 * panel + lever, true);
            setBool(DBI_LEV_MP_V__Y, 4 * panel + lever, true);
        }
    }

    AssertWaiter asserts;
    kalder::KMConf& conf = keptForTheProgram<kalder::KMConf>();
    SystemConfiguration& system = keptForTheProgram<SystemConfiguration>();
    LeverProcess* process = nullptr;

private:
    DataBaseAccess m_db;
    std::int32_t m_barrier = 7000;
};

} // namespace

TEST_F(LeverProcessTest, DigitalLeverCodes)
{
    start(false, false);
    // Each direction has a code in its axis item and a bit of its own in the lever word: right 1,
    // left 2, up 4, down 8. The button is bit 0x10.
    const struct {
        std::int32_t input;
        std::int32_t coded;
        std::int32_t code;
        std::int32_t word;
    } rows[] = {
        {DBI_DIGLEV_V___RIGHT, DBI_DIGLEV_Y, 1, 1},
        {DBI_DIGLEV_V____LEFT, DBI_DIGLEV_Y, 2, 2},
        {DBI_DIGLEV_V______UP, DBI_DIGLEV_X, 1, 4},
        {DBI_DIGLEV_V____DOWN, DBI_DIGLEV_X, 2, 8},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.input);
        setBool(DBI_DIGLEV_V__BUTTON, 1, true);
        settle();
        EXPECT_EQ(1, getLong(DBI_DIGLEV_BUTTON, 1));
        EXPECT_EQ(0x10, getLong(DBI_DIGITAL_LEVER, 1) & 0x10);
        // A direction change rewrites the whole word without the button bit, although the button
        // is still held: for right the word goes from 0x10 to 1.
        setBool(row.input, 1, true);
        settle();
        EXPECT_EQ(row.code, getLong(row.coded, 1));
        EXPECT_EQ(row.word, getLong(DBI_DIGITAL_LEVER, 1));
        setBool(DBI_DIGLEV_V__BUTTON, 1, true);
        // Letting go and pressing again gives the button input a fresh change, which adds its bit
        // to the direction already in the word: 1 becomes 0x11 for right.
        setBool(DBI_DIGLEV_V__BUTTON, 1, false);
        setBool(DBI_DIGLEV_V__BUTTON, 1, true);
        settle();
        EXPECT_EQ(row.word | 0x10, getLong(DBI_DIGITAL_LEVER, 1));
        // A release writes the whole word, the button bit too.
        setBool(row.input, 1, false);
        settle();
        EXPECT_EQ(0, getLong(row.coded, 1));
        EXPECT_EQ(0, getLong(DBI_DIGITAL_LEVER, 1));
        setBool(DBI_DIGLEV_V__BUTTON, 1, false);
        settle();
        EXPECT_EQ(0, getLong(DBI_DIGLEV_BUTTON, 1));
    }
}

TEST_F(LeverProcessTest, CalibrationOfEachPanel)
{
    start(true, false);
    for (std::int32_t panel : {0, 1}) {
        for (std::int32_t lever = 0; lever < 3; ++lever) {
            for (std::int32_t id : {DBI_LEV_IC_X, DBI_LEV_IC_Y, DBI_LEV_IC_Z}) {
                // The flag is checked before each of the nine writes, so it may turn true only
                // with the last axis of the panel's last lever.
                EXPECT_FALSE(getBool(DBI_PANEL_IS_CALIBRATED, panel));
                setBool(id, 4 * panel + lever, true);
                settle();
            }
        }
        EXPECT_TRUE(getBool(DBI_PANEL_IS_CALIBRATED, panel));
    }
    // Element 2 is lever 2 of panel 0. One axis losing its calibration is enough to clear that
    // panel, while panel 1 keeps its flag.
    setBool(DBI_LEV_IC_Y, 2, false);
    settle();
    EXPECT_FALSE(getBool(DBI_PANEL_IS_CALIBRATED, 0));
    EXPECT_TRUE(getBool(DBI_PANEL_IS_CALIBRATED, 1));
}

TEST_F(LeverProcessTest, CentringBoundsAndEachPanelOnItsOwn)
{
    start(true, false);
    centre(0);
    centre(1);
    // The bound is 0.00001 in both directions and counts as centred itself: 0.00001 and -0.00001
    // pass, 0.000011 and -0.000011 do not.
    const struct {
        std::int32_t id;
        float value;
        bool centred;
    } rows[] = {
        {DBI_LEV_V__X, 0.00001f, true},   {DBI_LEV_V__Y, -0.00001f, true}, {DBI_LEV_V__Z, 0.000011f, false},
        {DBI_LEV_V__X, -0.000011f, false}, {DBI_LEV_V__Y, 0.5f, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.id) + " " + std::to_string(row.value));
        setFloat(row.id, 2, row.value);
        tick();
        EXPECT_EQ(row.centred, getBool(DBI_LEV_OP_IS_CENTERED, 0));
        // Panel 1 answers for its own levers only.
        EXPECT_TRUE(getBool(DBI_LEV_OP_IS_CENTERED, 1));
        // Putting the axis back to zero leaves the next row with a single deflected axis.
        setFloat(row.id, 2, 0.0f);
    }
    // Element 5 is lever 1 of panel 1 (4 * 1 + 1). Its deflections are all zero, so the cleared
    // DBI_LEV_MP_V__Y flag alone takes the panel out of centre.
    setBool(DBI_LEV_MP_V__Y, 5, false);
    tick();
    EXPECT_TRUE(getBool(DBI_LEV_OP_IS_CENTERED, 0));
    EXPECT_FALSE(getBool(DBI_LEV_OP_IS_CENTERED, 1));
    // The flag is restored first, so that the digital lever is the only cause left. Digital levers
    // are numbered differently: element 3 counts for panel 1, where an analog element 3 would lie
    // in panel 0's range.
    setBool(DBI_LEV_MP_V__Y, 5, true);
    setBool(DBI_DIGLEV_V____DOWN, 3, true);
    tick();
    EXPECT_FALSE(getBool(DBI_LEV_OP_IS_CENTERED, 1));
}

TEST_F(LeverProcessTest, StatusTextCodesAndThePanelStatus)
{
    // Where bit 0x01 comes with a second bit, the second one decides: 0x03 gives 1, 0x05 gives 2,
    // 0x09 gives 3, 0x11 gives 4 and 0x21 gives 5. Alone, 0x01 gives 0. Code 6 stands for 0 and
    // for the unlisted 0x40.
    const struct {
        std::int32_t status;
        std::int32_t text;
    } codes[] = {{0x21, 5}, {0x03, 1}, {0x05, 2}, {0x09, 3}, {0x11, 4}, {0x01, 0}, {0, 6}, {0x40, 6}};
    for (const auto& code : codes) {
        EXPECT_EQ(code.text, LeverProcess::statusTextCode(code.status)) << code.status;
    }
    start(false, false);
    // Lever 1 gets different bits on two axes, and its Y axis stays 0 and so reads as text 6. The
    // lever's status is the OR of its axes, 0x01 | 0x20 = 0x21, and its text is derived from that
    // sum as 5.
    setLong(DBI_LEV_ST_X, 1, 0x01);
    setLong(DBI_LEV_ST_Z, 1, 0x20);
    setLong(DBI_LEV_ST_Y, 2, 0x104);
    tick();
    EXPECT_EQ(0, getLong(DBI_LEV_ST_TEXT_X, 1));
    EXPECT_EQ(6, getLong(DBI_LEV_ST_TEXT_Y, 1));
    EXPECT_EQ(5, getLong(DBI_LEV_ST_TEXT_Z, 1));
    EXPECT_EQ(0x21, getLong(DBI_LEV_STATUS, 1));
    EXPECT_EQ(5, getLong(DBI_LEV_STATUS_TEXT, 1));
    EXPECT_EQ(0x104, getLong(DBI_LEV_STATUS, 2));
    EXPECT_TRUE(getBool(DBI_LEV_OP_HAS_ERROR, 0));
    // The panel status has one byte per lever, lever 0 lowest, and takes only the low byte of
    // each: 0x00, then 0x21, then 0x04 from 0x104. The 0x100 bit of lever 2 is cut off and does
    // not spill into a higher byte.
    EXPECT_EQ(0x042100, getLong(DBI_LEV_OP_STATUS, 0));
    for (std::int32_t e : {1, 2}) {
        for (std::int32_t id : {DBI_LEV_ST_X, DBI_LEV_ST_Y, DBI_LEV_ST_Z}) {
            setLong(id, e, 0);
        }
    }
    tick();
    EXPECT_FALSE(getBool(DBI_LEV_OP_HAS_ERROR, 0));
    EXPECT_EQ(0, getLong(DBI_LEV_OP_STATUS, 0));
}

TEST_F(LeverProcessTest, MwdLeverFlagsOfTheAllocatedPanel)
{
    start(true, true);
    centre(0);
    centre(1);
    // X and Y of all three levers on both panels are marked calibrated, since a lever without
    // calibration would not be counted. Z is left out, and the flags checked below work without
    // it.
    for (std::int32_t e : {0, 1, 2, 4, 5, 6}) {
        setBool(DBI_LEV_IC_X, e, true);
        setBool(DBI_LEV_IC_Y, e, true);
    }
    // Lever 0 drives the pipe flag and lever 2 the jog flag, so leaving the middle on lever 0 must
    // set the first and not the second.
    setBool(DBI_LEV_MP_V__X, 0, false);
    tick();
    EXPECT_TRUE(getBool(DBI_MWD_PIPE_LEVER_MOVED, 0));
    EXPECT_FALSE(getBool(DBI_MWD_JOG_LEVER_MOVED, 0));
    // Lever 1 is not looked at; an uncalibrated lever never counts as moved.
    setBool(DBI_LEV_MP_V__X, 0, true);
    setBool(DBI_LEV_MP_V__X, 1, false);
    setBool(DBI_LEV_MP_V__Y, 2, false);
    // Lever 2 is out of the middle as well, and only the missing Y calibration keeps the jog flag
    // false.
    setBool(DBI_LEV_IC_Y, 2, false);
    tick();
    EXPECT_FALSE(getBool(DBI_MWD_PIPE_LEVER_MOVED, 0));
    EXPECT_FALSE(getBool(DBI_MWD_JOG_LEVER_MOVED, 0));
    // Panel 1 takes the machine: its levers count.
    setBool(DBI_LEV_MP_V__Y, 6, false);
    setLong(BaseDbTable::DBI_ALLOC_BY_OP_NO, 0, 1);
    tick();
    EXPECT_FALSE(getBool(DBI_MWD_PIPE_LEVER_MOVED, 0));
    EXPECT_TRUE(getBool(DBI_MWD_JOG_LEVER_MOVED, 0));
    setLong(BaseDbTable::DBI_ALLOC_BY_OP_NO, 0, -2);
}

TEST_F(LeverProcessTest, WithoutMwdTheFlagsAreNeverWritten)
{
    // The flag starts as true, so a process that wrote false to it would be noticed.
    setBool(DBI_MWD_PIPE_LEVER_MOVED, 0, true);
    start(false, false);
    setBool(DBI_LEV_IC_X, 0, true);
    setBool(DBI_LEV_IC_Y, 0, true);
    tick();
    EXPECT_TRUE(getBool(DBI_MWD_PIPE_LEVER_MOVED, 0));
    setBool(DBI_MWD_PIPE_LEVER_MOVED, 0, false);
}

TEST_F(LeverProcessTest, ConnectionsOfThePresentPanelsCopyTheAllocatedLevers)
{
    start(true, false);
    const LeverAllocationConnectionList& connections = process->getConnections();
    ASSERT_EQ(2 * LeverProcess::kConnectionsPerPanel, connections.count());
    // The panels are listed in order, so with two of them the tail belongs to panel 1: source
    // element 1, used for allocation 1.
    const LeverAllocationConnection& last = connections.getTail()->value;
    EXPECT_EQ(DBI_CONNECTED_LEVER_ERROR, last.target.id);
    EXPECT_EQ(DBI_LEV_OP_STATUS, last.source.id);
    EXPECT_EQ(1, last.source.index);
    EXPECT_EQ(1, last.allocation);

    setLong(BaseDbTable::DBI_ALLOC_BY_OP_NO, 0, 1);
    settle();
    // The allocation process takes the panel's levers on its own thread:
    // the deflection is written again until it has been copied.
    bool copied = false;
    // The barrier covers the lever process only, not the allocation process, so the copy has to be
    // polled: up to 50 attempts of 200 ms, about 10 s in all.
    for (int attempt = 0; attempt < 50 && !copied; ++attempt) {
        // Each attempt writes a new value (42, 43 and so on), so every write is a real change and
        // a match belongs to this attempt. The source is element 6, lever 2 of panel 1, and it
        // arrives in element 2 of the connected lever.
        setFloat(DBI_LEV_V__Y, 6, 42.0f + static_cast<float>(attempt));
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
        while (!copied && std::chrono::steady_clock::now() < until) {
            bool ok = false;
            // Comparing floats for equality works here because these small whole numbers are
            // represented exactly.
            copied = DataBaseAccess().getFloat(element(DBI_LEVER_V_Y, 2), ok) == 42.0f + static_cast<float>(attempt);
            std::this_thread::yield();
        }
    }
    EXPECT_TRUE(copied);
    setLong(BaseDbTable::DBI_ALLOC_BY_OP_NO, 0, -2);
}

TEST_F(LeverProcessTest, OnePanelOnlyAndUnknownOrders)
{
    start(false, false);
    EXPECT_EQ(LeverProcess::kConnectionsPerPanel, process->getConnections().count());
    // These elements belong to the second panel, which is not configured. Their changes must be
    // accepted without a failed check and have no effect: DBI_DIGLEV_Y stays 0 at element 3,
    // whereas a right input at element 1 would make it 1.
    setBool(DBI_LEV_IC_X, 4, true);
    setBool(DBI_LEV_IC_Y, 4, true);
    setBool(DBI_LEV_IC_Z, 4, true);
    setBool(DBI_DIGLEV_V___RIGHT, 3, true);
    EXPECT_TRUE(settle().empty());
    EXPECT_EQ(0, getLong(DBI_DIGLEV_Y, 3));

    DbParamOrder order;
    // The order names an item the process does not handle, and it is mailed directly instead of
    // being caused by a database write.
    order.initShort(DBI_DRILLING_ACTIVE, -1, 1, 0, 2, 0, 0);
    ZelMail mail;
    order.toMail(mail);
    MailServer::instance()->send(ProcessIdent(LeverProcess::kProcessId), mail);
    // The barrier's own text is not part of the result, so exactly one entry remains, the one for
    // the unknown order. The size is asserted because the first entry is read next.
    const std::vector<std::string> reported = settle();
    ASSERT_EQ(1u, reported.size());
    EXPECT_NE(std::string::npos, reported[0].find("Un-handled Ident (" + std::to_string(DBI_DRILLING_ACTIVE) + ")"))
        << reported[0];
}
