// The length sensor's start-up and supervision on a simulated CAN net: the
// SDO configuration and NMT start frames as a second party on the net sees
// them, the time-outs on a manual tick count, the state items, and event 60
// shared by the sensors.
#include "PeripheralDevices/LengthSensorControl.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

#include "DrillTest/DrillTestDatabase.h"
#include "DrillTest/RecordingEventReport.h"
#include "Hw/DDCanNet.h"
#include "Hw/os_shell_mailbox.h"
#include "HwTest/TestSpaces.h"
#include "RBInterface/RigDataPointIds.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/can/ICan.h"
#include "ZelGeneral/can/UnitStatusClient.h"
#include "ZelGeneralTest/ManualClocks.h"

namespace {

using Report = rb::test::RecordingEventReport;

// The rig's node numbers of the two sensor modules on net 1, as the
// hardware module table gives them: the frames carry the node, not the
// module number.
class SensorModuleInfo : public zel::DefaultModuleInfo {
public:
    static constexpr std::int32_t kLengthNode = 50;
    static constexpr std::int32_t kTraverseNode = 21;

    // Module 82 gives node 50 and module 75 gives node 21, on net 1 only; any other pair gives 0.
    std::int32_t getNodeNumber(std::int32_t net, std::int32_t module) const override
    {
        if (net != 1) {
            return 0;
        }
        return module == 82 ? kLengthNode : module == 75 ? kTraverseNode : 0;
    }
    // Must hold the same pairs as getNodeNumber(). For another net it returns false and leaves the
    // map untouched.
    bool getNodeNumbers(std::int32_t net, ZelMap<std::int32_t, std::int32_t>& map) const override
    {
        if (net != 1) {
            return false;
        }
        map.reserve(2);
        map.insert(82, kLengthNode);
        map.insert(75, kTraverseNode);
        return true;
    }
};

// This program's bus objects live in a namespace of their own, removed at
// its end; the net maps the sensor modules to their nodes.
class LengthSensorBus {
public:
    // The bus is set up on the first call and once per process, as a function-local static. The
    // fixture calls this while initializing its peer, so the net exists before the peer joins it.
    static const std::string& netName()
    {
        static LengthSensorBus bus;
        return bus.m_net;
    }

private:
    // The environment variable and the module table are set before canInit(), so that the net is
    // created in this program's namespace with the node mapping in place. The process id keeps
    // test programs running at the same time apart.
    LengthSensorBus() : m_space("kalder-len-" + std::to_string(::getpid())), m_net("LenNet")
    {
        hwtest::noteTestSpace(m_space);
        ::setenv("TREVO_NAMESPACE", m_space.c_str(), 1);
        ModuleInfoProvider::instance()->setModuleInfo(&m_moduleInfo);
        canInit(m_net.c_str(), 1, "", DDCanConfiguration{{3, 9, 4, 3}});
    }
    ~LengthSensorBus()
    {
        // The provider was given the address of m_moduleInfo, so it is withdrawn before that
        // member is destroyed.
        ModuleInfoProvider::instance()->setModuleInfo(nullptr);
        hwtest::removeSpaceObjects(m_space);
    }

    SensorModuleInfo m_moduleInfo;
    std::string m_space;
    std::string m_net;
};

// The initializer is positional: each identifier lands in the Items member at the same place, so
// the order here must follow that struct, read row by row.
const LengthSensorControl::Items kLengthItems = {
    DBI_LENGTH_SENS_BASE_HAS_INIT, DBI_LENGTH_SENS_SDO_RECEIVED, DBI_LENGTH_SENS_SDO_LENGTH,
    DBI_LENGTH_SENS_SDO_DATA,      DBI_LENGTH_SENS_CALIBRATION,  DBI_INP_OK_LENGTH_SENS,
    DBI_INP_V_LENGTH_SENS,         DBI_LENGTH_SENS_STATE,        DBI_LENGTH_SENS_STATE_STR_ID,
    DBI_INP_L_LENGTH_SENS,         DBI_INP_R_LENGTH_SENS,
};

class LengthSensorControlTest : public ::testing::Test {
protected:
    LengthSensorControlTest()
        : db(rb::test::DrillTestDatabase::access()), peer(LengthSensorBus::netName().c_str(), 9, "",
                                                          DDCanConfiguration{{3, 9, 4, 3}})
    {
        // The database is obtained through access() and not built per test, so the items the
        // control reacts to are put back to a known start here. Calibration starts as true so that
        // a test can see the control clear it.
        ManualTickCount::set(1000);
        setBool(DBI_LENGTH_SENS_BASE_HAS_INIT, false);
        setBool(DBI_LENGTH_SENS_SDO_RECEIVED, false);
        setBool(DBI_INP_OK_LENGTH_SENS, false);
        setBool(DBI_LENGTH_SENS_CALIBRATION, true);
    }

    DataBaseIdent own(std::int32_t id, std::int32_t element = 0)
    {
        return DataBaseIdent(id, DataBaseIdent::kOwnUnitAtConstruction, element);
    }
    void setBool(std::int32_t id, bool value) { db.setBool(own(id), value); }
    // The ok flag is dropped, so a failed read shows up only through the value returned.
    bool getBool(std::int32_t id)
    {
        bool ok = false;
        return db.getBool(own(id), ok);
    }
    std::int32_t getLong(std::int32_t id)
    {
        bool ok = false;
        return db.getLong(own(id), ok);
    }
    // Plays the part of the IO base delivering an answer. The received flag is set last, so length
    // and bytes are complete when the control sees it. Bytes of an earlier, longer reply stay in
    // the items; the length tells how many count.
    void reply(const std::vector<std::int32_t>& bytes)
    {
        db.setLong(own(DBI_LENGTH_SENS_SDO_LENGTH), static_cast<std::int32_t>(bytes.size()));
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            db.setLong(own(DBI_LENGTH_SENS_SDO_DATA, static_cast<std::int32_t>(i)), bytes[i]);
        }
        setBool(DBI_LENGTH_SENS_SDO_RECEIVED, true);
    }
    // The argument is the module number, despite its name: 82 appears on the net as node 50. Time
    // comes from the manual tick count, so time-outs pass only when a test advances it.
    std::unique_ptr<LengthSensorControl> make(std::int32_t node = 82)
    {
        return std::make_unique<LengthSensorControl>(&report, 1, node, kLengthItems, 62, 63, &ManualTickCount::ticks);
    }
    // The next frame the control sent, within five seconds.
    DDCanFrame nextFrame()
    {
        // Zeroed, because after a time-out the test goes on with this frame. Its id is then 0,
        // just as in an NMT frame, so it is the comparison of the bytes that tells the two apart.
        DDCanFrame frame{};
        EXPECT_TRUE(OSH_receiveMailTimeout(peer.mailbox(), &frame, 5000)) << "no frame on the net";
        return frame;
    }
    // Copies only the bytes the frame declares, so comparing the result checks the length as well.
    static std::vector<std::uint8_t> bytesOf(const DDCanFrame& frame)
    {
        return std::vector<std::uint8_t>(frame.data, frame.data + frame.length);
    }
    // Takes the frame out of the mailbox, so the following nextFrame() sees whatever was sent
    // after the request. The expected id is 0x600 + 50 = 0x632.
    void expectSdoRequest()
    {
        const DDCanFrame frame = nextFrame();
        EXPECT_EQ(0x600u + SensorModuleInfo::kLengthNode, frame.id) << "SDO request to the sensor's node";
        EXPECT_EQ((std::vector<std::uint8_t>{0x22, 0x00, 0x18, 0x02, 0x01, 0x00, 0x00, 0x00}), bytesOf(frame));
    }
    // Brings the control to state 14: configured, started, input OK.
    void bringUp(LengthSensorControl& control)
    {
        setBool(DBI_LENGTH_SENS_BASE_HAS_INIT, true);
        // The first update leads to state 1, and only the second sends the request and enters
        // state 2.
        control.update();
        control.update();
        expectSdoRequest();
        reply({0x60, 0x00, 0x18, 0x02, 0, 0, 0, 0});
        control.update();
        setBool(DBI_INP_OK_LENGTH_SENS, true);
        control.update();
        // Removes the NMT start frame. The peer lives as long as the fixture, so a second
        // bringUp() in the same test would otherwise read this frame in place of its SDO request.
        nextFrame();
        control.update();
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_EQ(14, control.getState());
    }
    // Keeps just the reports of the lost event, in their order, so other events do not disturb the
    // comparisons.
    std::vector<Report::Report> lostEventReports()
    {
        std::vector<Report::Report> found;
        for (const Report::Report& r : report.reports()) {
            if (r.eventId == LengthSensorControl::kLostEvent) {
                found.push_back(r);
            }
        }
        return found;
    }

    DataBaseAccess& db;
    Report report;
    DDCanNet peer;
};

} // namespace

TEST_F(LengthSensorControlTest, WaitsForTheIoBaseWithoutReporting)
{
    auto control = make();
    for (int cycle = 0; cycle < 5; ++cycle) {
        control->update();
    }
    EXPECT_EQ(0, getLong(DBI_LENGTH_SENS_STATE));
    EXPECT_EQ(2560, getLong(DBI_LENGTH_SENS_STATE_STR_ID));
    EXPECT_TRUE(report.reports().empty());
    EXPECT_EQ(0, OSH_getMailCount(peer.mailbox()));
}

TEST_F(LengthSensorControlTest, ConfiguresByServiceDataThenStartsTheNode)
{
    auto control = make();
    setBool(DBI_LENGTH_SENS_BASE_HAS_INIT, true);
    control->update();
    EXPECT_EQ(1, getLong(DBI_LENGTH_SENS_STATE));
    EXPECT_EQ(2563, getLong(DBI_LENGTH_SENS_STATE_STR_ID));
    control->update();
    expectSdoRequest();
    EXPECT_EQ(2, getLong(DBI_LENGTH_SENS_STATE));

    // A wrong reply neither ends the wait nor triggers a new request: the next frame read below is
    // already the NMT start.
    reply({0x80, 0x00, 0x18, 0x02});
    control->update();
    EXPECT_EQ(2, control->getState()) << "an abort reply is no confirmation";
    EXPECT_FALSE(getBool(DBI_LENGTH_SENS_SDO_RECEIVED)) << "the wrong reply is cleared";

    reply({0x60, 0x00, 0x18, 0x02, 0, 0, 0, 0});
    control->update();
    EXPECT_EQ(13, getLong(DBI_LENGTH_SENS_STATE));
    // The text id is not the state plus one fixed offset: 1 and 3 give 2563 and 2565, but 13 and
    // 15 give 2580 and 2582.
    EXPECT_EQ(2580, getLong(DBI_LENGTH_SENS_STATE_STR_ID));
    control->update();
    const DDCanFrame nmt = nextFrame();
    EXPECT_EQ(0u, nmt.id);
    EXPECT_EQ((std::vector<std::uint8_t>{0x01, SensorModuleInfo::kLengthNode}), bytesOf(nmt));
    EXPECT_FALSE(getBool(DBI_LENGTH_SENS_CALIBRATION));
    // State 14 is entered along with the start frame, although the input's OK item is still false
    // here.
    EXPECT_EQ(14, getLong(DBI_LENGTH_SENS_STATE));
    EXPECT_EQ(0, OSH_getMailCount(peer.mailbox())) << "one NMT frame";
    EXPECT_TRUE(lostEventReports().empty());
}

TEST_F(LengthSensorControlTest, NoReplyMakesTheSensorLostAndRetries)
{
    auto control = make();
    UnitStatusClient units;
    setBool(DBI_LENGTH_SENS_BASE_HAS_INIT, true);
    control->update();
    control->update();
    expectSdoRequest();
    // The request went out at tick 1000. At 3500 exactly 2500 ms have passed and the control still
    // waits; the limit must be exceeded, which happens at 3501.
    ManualTickCount::pass(2500);
    control->update();
    EXPECT_EQ(2, control->getState()) << "2500 ms is not yet past the time-out";
    ManualTickCount::pass(1);
    control->update();
    EXPECT_EQ(3, getLong(DBI_LENGTH_SENS_STATE));
    EXPECT_EQ(2565, getLong(DBI_LENGTH_SENS_STATE_STR_ID));
    EXPECT_EQ(std::vector<Report::Report>{Report::stateReport(60, true)}, lostEventReports());
    EXPECT_TRUE(units.hasEmergencyError(control->getUnitId()));

    // The lost state lasts for another time-out before the sequence restarts at 1, and the update
    // after that sends the request again.
    ManualTickCount::pass(2501);
    control->update();
    EXPECT_EQ(1, control->getState());
    control->update();
    expectSdoRequest();

    // Three bytes are enough for a confirmation. It clears the event and the emergency error at
    // state 13, before the node is started.
    reply({0x60, 0x00, 0x18});
    control->update();
    EXPECT_EQ(13, control->getState());
    EXPECT_EQ((std::vector<Report::Report>{Report::stateReport(60, true), Report::stateReport(60, false)}),
              lostEventReports());
    EXPECT_FALSE(units.hasEmergencyError(control->getUnitId()));
}

TEST_F(LengthSensorControlTest, InputLostLongerThanTheTimeOutRestartsTheSequence)
{
    struct Case {
        std::uint32_t lostMs;
        std::int32_t stateAfter;
        bool reported;
    };
    for (const Case& c : {Case{2400, 14, false}, Case{2600, 1, true}}) {
        SCOPED_TRACE(c.lostMs);
        // Both cases share one fixture, so the reports of the previous case have to go first.
        report.clear();
        auto control = make();
        bringUp(*control);
        setBool(DBI_INP_OK_LENGTH_SENS, false);
        control->update();
        EXPECT_EQ(15, getLong(DBI_LENGTH_SENS_STATE));
        EXPECT_EQ(2582, getLong(DBI_LENGTH_SENS_STATE_STR_ID));
        ManualTickCount::pass(c.lostMs);
        // Only the short case gets its input back, and before the update, so it returns to 14
        // unreported. After 2600 ms without input the control reports the loss and goes straight
        // to state 1.
        if (c.lostMs < LengthSensorControl::kTimeoutMs) {
            setBool(DBI_INP_OK_LENGTH_SENS, true);
        }
        control->update();
        EXPECT_EQ(c.stateAfter, control->getState());
        EXPECT_EQ(c.reported, !lostEventReports().empty());
        EXPECT_EQ(!c.reported, control->isOk());
    }
}

TEST_F(LengthSensorControlTest, TheLostEventStaysWhileAnySensorIsLost)
{
    // Two sensors on other nodes that see the same items, so both are lost
    // and come back in the same cycle.
    auto first = make(82);
    auto second = make(75);
    setBool(DBI_LENGTH_SENS_BASE_HAS_INIT, true);
    // Two updates bring both controls to state 2, each waiting for its reply since the same tick.
    for (int cycle = 0; cycle < 2; ++cycle) {
        first->update();
        second->update();
    }
    ManualTickCount::pass(2501);
    first->update();
    EXPECT_EQ(std::vector<Report::Report>{Report::stateReport(60, true)}, lostEventReports());
    second->update();
    EXPECT_EQ(1u, lostEventReports().size()) << "the event is active already";
    EXPECT_FALSE(first->isOk());
    EXPECT_FALSE(second->isOk());

    ManualTickCount::pass(2501);
    first->update();
    second->update();
    first->update();
    second->update();
    // One reply serves both controls: accepting it leaves the received flag set, so the second
    // control finds it in its own update. Until then the second is still lost and holds the event.
    reply({0x60, 0x00, 0x18});
    first->update();
    EXPECT_TRUE(first->isOk());
    EXPECT_EQ(1u, lostEventReports().size()) << "one sensor back while the other is lost clears nothing";
    second->update();
    EXPECT_EQ((std::vector<Report::Report>{Report::stateReport(60, true), Report::stateReport(60, false)}),
              lostEventReports());
}

TEST_F(LengthSensorControlTest, LatchTakesTheRawValue)
{
    auto control = make();
    // Two different values, so that the result can come only from the copy. No update() is needed
    // before latching.
    db.setLong(own(DBI_INP_R_LENGTH_SENS), 123456);
    db.setLong(own(DBI_INP_L_LENGTH_SENS), 0);
    control->latchRawValue();
    EXPECT_EQ(123456, getLong(DBI_INP_L_LENGTH_SENS));
}
