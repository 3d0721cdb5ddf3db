// The J1939 parameter tables and identifiers, the message builder, and the
// engine simulator on a real 29-bit bus read by a peer; the engine's timers
// are driven by calling onTimer (the engine makes the timers 1 and 2).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "BusTestSupport.h"
#include "HelvikBase/HelvikModuleInfo.h"
#include "HelvikBase/Nets.h"
#include "HelvikRig/ECMCustomIo.h"
#include "HelvikRig/J1939CanMailSimBuilder.h"
#include "HelvikRig/J1939ParameterInfo.h"
#include "HelvikTestSupport.h"
#include "RigNetTest.h"
#include "TestDataBase.h"
#include "ZelGeneral/can/CanNetTable.h"

namespace {

using J1939Frame = std::pair<std::uint32_t, std::vector<std::uint8_t>>;

TEST(J1939TablesTest, RowsAndIdentifiers)
{
    helviktest::Shell shell;
    J1939ParameterTables tables;
    const DTCParameterInfo rpm = tables.getParameterInfo(J1939_EEC1, j1939id::kEngineSpeed);
    EXPECT_DOUBLE_EQ(0.125, rpm.scale);
    EXPECT_DOUBLE_EQ(0.0, rpm.offset);
    EXPECT_EQ(3, rpm.startByte);
    EXPECT_EQ(2, rpm.byteLength);
    EXPECT_EQ(J1939_EEC1, rpm.message);
    const DTCParameterInfo marked = tables.getParameterInfo(66, 0x8104);
    EXPECT_EQ(1, marked.marker);
    EXPECT_EQ(66, marked.message);

    helviktest::Checks checks;
    const DTCParameterInfo missing = tables.getParameterInfo(18, 0x802B);
    EXPECT_DOUBLE_EQ(0.0, missing.scale);
    EXPECT_EQ(-1, missing.message);
    EXPECT_EQ(1u, checks.count());
    tables.getParameterInfo(68, 0x8000);
    EXPECT_EQ(3u, checks.count());

    struct Case {
        std::int32_t message;
        std::uint32_t id;
    };
    const Case cases[] = {{J1939_EEC1, 0x0CF00400}, {J1939_REQUEST, 0x18EAFF00}, {J1939_TSC1, 0x0C00FF00},
                          {65, 0x18EFFF00},         {49, 0x18FF0000},            {J1939_DM1, 0x18FECA00}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.id, makeJ1939CanId(c.message, 0, 255)) << c.message;
    }
}

class J1939BuilderTest : public ::testing::Test {
protected:
    static ControlVariable* control(const J1939CanMailSimBuilder::ControlStruct& c)
    {
        return c.value != nullptr ? static_cast<ControlVariable*>(c.value) : c.bits;
    }
    helviktest::Shell shell;
};

TEST_F(J1939BuilderTest, ValuesArePackedScaledAndClampedToTheirField)
{
    J1939CanMailSimBuilder builder(20);
    builder.addSignal(J1939_EEC1, j1939id::kEngineSpeed, "rpm", 1500, 0, 0);
    DDCanMail frame = builder.buildFrame(J1939_EEC1);
    EXPECT_EQ(0x0CF00400u, frame.id);
    EXPECT_EQ((std::vector<std::uint8_t>{0, 0, 0, 0xE0, 0x2E, 0, 0, 0}),
              std::vector<std::uint8_t>(frame.data, frame.data + frame.length));

    struct Case {
        DTCParameterInfo info;
        double value;
        std::vector<std::uint8_t> bytes;
    };
    DTCParameterInfo temperature;
    temperature.offset = -40;
    temperature.byteLength = 1;
    DTCParameterInfo plain;
    plain.byteLength = 1;
    DTCParameterInfo shifted;
    shifted.offset = -10;
    shifted.byteLength = 1;
    DTCParameterInfo hours;
    hours.scale = 0.05;
    hours.byteLength = 4;
    const Case cases[] = {
        {temperature, -40, {0x00, 0, 0, 0}},        {temperature, 0, {0x28, 0, 0, 0}},
        {temperature, 216, {0xFF, 0, 0, 0}},        {temperature, 1000, {0xFF, 0, 0, 0}},
        {plain, 2.5, {0x03, 0, 0, 0}},              {shifted, -2.5, {0x08, 0, 0, 0}},
        {plain, -3, {0x00, 0, 0, 0}},               {hours, 150000000, {0x00, 0x5E, 0xD0, 0xB2}},
        {hours, 1.0e12, {0xFF, 0xFF, 0xFF, 0xFF}},
    };
    for (const Case& c : cases) {
        J1939CanMailSimBuilder::ControlStruct control;
        ControlDouble value("v", -1.0e13, c.value, 1.0e13);
        control.value = &value;
        control.info = c.info;
        std::uint8_t data[8] = {};
        J1939CanMailSimBuilder::packSignal(data, control);
        EXPECT_EQ(c.bytes, std::vector<std::uint8_t>(data, data + 4)) << c.value;
    }
}

TEST_F(J1939BuilderTest, BitFieldsKeepTheOtherBitsAndRefuseWideValues)
{
    DTCParameterInfo field;
    field.bitLength = 2;
    field.bitPosition = 2;
    ControlLong value("f", 0, 1, 10);
    J1939CanMailSimBuilder::ControlStruct control;
    control.bits = &value;
    control.info = field;
    std::uint8_t data[8] = {0xFF};
    J1939CanMailSimBuilder::packSignal(data, control);
    EXPECT_EQ(0xF7, data[0]);
    helviktest::Checks checks;
    ControlLong wide("w", 0, 4, 10);
    control.bits = &wide;
    J1939CanMailSimBuilder::packSignal(data, control);
    EXPECT_EQ(0xF7, data[0]);
    EXPECT_EQ(1u, checks.count());
}

TEST_F(J1939BuilderTest, RangesComeFromTheEntryOnlyWhenNoneIsGiven)
{
    struct Case {
        std::uint16_t parameter;
        std::int32_t message;
        double minimum;
        double maximum;
        double expectedMinimum;
        double expectedMaximum;
    };
    const Case cases[] = {
        {j1939id::kEngineSpeed, J1939_EEC1, 0, 0, 0, 8191.875},
        {j1939id::kCoolantTemperature, J1939_ET1, 0, 0, -40, 215},
        {j1939id::kHighExhaustTemperature, J1939_DPFC1, 0, 1, 0, 1},
        {j1939id::kFilterStatus, J1939_DPFC1, 0, 0, 0, 7},
        {j1939id::kEngineHours, J1939_HOURS, 0, 0, 0, 214748364.75},
    };
    J1939ParameterTables tables;
    for (const Case& c : cases) {
        double value = 0;
        double minimum = c.minimum;
        double maximum = c.maximum;
        J1939CanMailSimBuilder::deriveRange(tables.getParameterInfo(c.message, c.parameter), value, minimum, maximum);
        EXPECT_DOUBLE_EQ(c.expectedMinimum, minimum) << c.parameter;
        EXPECT_DOUBLE_EQ(c.expectedMaximum, maximum) << c.parameter;
    }
}

TEST(ErrCodeMailTest, SlotValuesBecomeDtcBytes)
{
    helviktest::Shell shell;
    struct Case {
        double value;
        std::uint8_t variant;
        bool active;
        std::vector<std::uint8_t> dtc;
    };
    const Case cases[] = {{0, 0, false, {}},
                          {0.001, 0, false, {}},
                          {100.05, 0, true, {0x00, 0x0C, 0x85}},
                          {100.05, 1, true, {0x64, 0x00, 0x05}},
                          {100.99, 0, true, {0x00, 0x0C, 0x9F}},
                          {524287.0, 0, true, {0xFF, 0xFF, 0xE0}}};
    for (const Case& c : cases) {
        ErrCodeMail slot(3);
        EXPECT_STREQ("SPN.FMI 3", slot.control().getName());
        slot.control().setDouble(c.value);
        std::uint8_t dtc[3] = {};
        ASSERT_EQ(c.active, slot.toDtc(dtc, c.variant)) << c.value;
        if (c.active) {
            EXPECT_EQ(c.dtc, std::vector<std::uint8_t>(dtc, dtc + 3)) << c.value;
        }
    }
}

const DDCanConfiguration kJ1939NetParameters{{1, 9, 4, 3}};
constexpr std::int32_t kEcmFastTimer = 1;
constexpr std::int32_t kEcmSlowTimer = 2;

class EcmBusTest : public rigtest::RigNetTest {
protected:
    EcmBusTest()
    {
        canInitExtended(m_name.c_str(), 6, "", kJ1939NetParameters, 127);
        OSH_resumeTask(m_table.find(6)->getTaskIndex());
        Nets::instance()->setNet(6, new Net(6));
    }

    ECMCustomIo* makeEngine(std::uint8_t afterTreatment, std::uint8_t def)
    {
        auto* engine = new ECMCustomIo(6, BitMask128::ALL, 0, afterTreatment, def);
        helviktest::startDataBase();
        return engine;
    }
    template <class Kind>
    static Kind& control(ECMCustomIo& engine, const char* name)
    {
        ZelList<ControlVariable*> list;
        engine.getControlVariables(list);
        for (ControlVariable* variable : list) {
            if (ZelString(variable->getName()) == ZelString(name)) {
                return *dynamic_cast<Kind*>(variable);
            }
        }
        ADD_FAILURE() << name;
        return *dynamic_cast<Kind*>(*list.begin());
    }
    // The frames written so far, waiting at most a moment for each.
    std::vector<J1939Frame> frames(std::size_t count)
    {
        std::vector<J1939Frame> got;
        DDCanFrame frame{};
        while (got.size() < count && app.next(frame)) {
            got.push_back({frame.id, std::vector<std::uint8_t>(frame.data, frame.data + frame.length)});
        }
        return got;
    }
    std::vector<std::uint32_t> idsOf(const std::vector<J1939Frame>& list)
    {
        std::vector<std::uint32_t> ids;
        for (const J1939Frame& f : list) {
            ids.push_back(f.first);
        }
        return ids;
    }
};

TEST_F(EcmBusTest, TheMessagesGoOutOnTheirTimersWithTheirOptions)
{
    ECMCustomIo& engine = *makeEngine(0, 0);
    control<ControlDouble>(engine, "Engine rpm").setDouble(1500);
    engine.onTimer(kEcmFastTimer);
    const std::vector<J1939Frame> fast = frames(3);
    EXPECT_EQ((std::vector<std::uint32_t>{0x0CF00400, 0x0CF00300, 0x18FEE500}), idsOf(fast));
    ASSERT_EQ(3u, fast.size());
    EXPECT_EQ((std::vector<std::uint8_t>{0, 0, 0, 0xE0, 0x2E, 0, 0, 0}), fast[0].second);
    engine.onTimer(kEcmSlowTimer);
    engine.onTimer(kEcmFastTimer);
    // No fault and "Auto send faults" off: no DM1 between the groups.
    EXPECT_EQ((std::vector<std::uint32_t>{0x18FEEF00, 0x18FEF600, 0x18FEF200, 0x18FEEE00, 0x18FEF700, 0x0CF00400,
                                          0x0CF00300, 0x18FEE500}),
              idsOf(frames(8)));
    // Battery voltage 25 V in bytes 6-7 of VEP1.
    engine.onTimer(kEcmSlowTimer);
    const std::vector<J1939Frame> slow = frames(5);
    ASSERT_EQ(5u, slow.size());
    EXPECT_EQ((std::vector<std::uint8_t>{0, 0, 0, 0, 0, 0, 0xF4, 0x01}), slow[4].second);
}

TEST_F(EcmBusTest, AfterTreatmentAndDefAddTheirGroups)
{
    ECMCustomIo& engine = *makeEngine(1, 1);
    engine.onTimer(kEcmSlowTimer);
    EXPECT_EQ((std::vector<std::uint32_t>{0x18FEEF00, 0x18FEF600, 0x18FEF200, 0x18FEEE00, 0x18FEF700, 0x18FD7B00,
                                          0x18FD7C00, 0x0CFE563D, 0x18FF4E00, 0x18FF4F00, 0x18FF4800, 0x18FF0400}),
              idsOf(frames(12)));
    control<ControlLong>(engine, "Reg. status").setLong(1);
    control<ControlLong>(engine, "Filter status (0,1,2,3").setLong(5);
    engine.onTimer(kEcmSlowTimer);
    const std::vector<J1939Frame> slow = frames(12);
    ASSERT_EQ(12u, slow.size());
    EXPECT_EQ(0x54, slow[6].second[1]);
}

TEST_F(EcmBusTest, FaultsGoOutAsDm1OrAsABroadcastAnnounce)
{
    helviktest::PrintedLines& printed = helviktest::PrintedLines::instance();
    ECMCustomIo& engine = *makeEngine(0, 0);
    control<ControlBool>(engine, "Disable Analog").setBool(true);
    control<ControlBool>(engine, "Auto send faults").setBool(true);
    engine.onTimer(kEcmSlowTimer);
    EXPECT_EQ((std::vector<J1939Frame>{{0x18FECA00, {0x00, 0x00, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00}}}), frames(1));

    // One fault: a single DM1, also without "Auto send faults".
    control<ControlBool>(engine, "Auto send faults").setBool(false);
    control<ControlDouble>(engine, "SPN.FMI 4").setDouble(100.05);
    engine.onTimer(kEcmSlowTimer);
    EXPECT_EQ((std::vector<J1939Frame>{{0x18FECA00, {0x00, 0x00, 0x00, 0x0C, 0x85, 0x00, 0x00, 0x00}}}), frames(1));

    // Two: the announce, then one data frame per fast tick with auto send.
    control<ControlDouble>(engine, "SPN.FMI 7").setDouble(190.03);
    control<ControlBool>(engine, "Auto send faults").setBool(true);
    engine.onTimer(kEcmSlowTimer);
    EXPECT_EQ(1, printed.count("Send BAM"));
    engine.onTimer(kEcmFastTimer);
    engine.onTimer(kEcmFastTimer);
    engine.onTimer(kEcmFastTimer);
    EXPECT_EQ((std::vector<J1939Frame>{{0x18ECFF00, {0x20, 0x0A, 0x00, 0x02, 0xFF, 0xCA, 0xFE, 0x00}},
                                       {0x18EBFF00, {0x01, 0xFF, 0xFF, 0x00, 0x0C, 0x85, 0x80, 0x00}},
                                       {0x18EBFF00, {0x02, 0x17, 0xC3, 0x80, 0xFF, 0xFF, 0xFF, 0xFF}}}),
              frames(3));
    // Without auto send the toggle moves the transfer at the slow tick.
    control<ControlBool>(engine, "Auto send faults").setBool(false);
    engine.onTimer(kEcmSlowTimer);
    EXPECT_EQ(0x18ECFF00u, frames(1).at(0).first);
    engine.onTimer(kEcmFastTimer);
    control<ControlBool>(engine, "Toggle to send multiple fault packet").setBool(true);
    engine.onTimer(kEcmSlowTimer);
    const std::vector<J1939Frame> toggled = frames(1);
    ASSERT_EQ(1u, toggled.size());
    EXPECT_EQ(0x18EBFF00u, toggled[0].first);
    EXPECT_EQ(0x01, toggled[0].second[0]);
    EXPECT_EQ(0, app.waiting());
}

} // namespace
