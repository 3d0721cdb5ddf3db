#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasicTest/FailedChecks.h"
#include "iotable/IoTableTestSupport.h"

using namespace iotest;
using zel::assert::AssertIndexWithinBoundsFailure;

namespace {

std::string failureText(const std::exception& e)
{
    return e.what();
}

} // namespace

// Which units see a point: its unit, configuration and machine-type sets
// against the unit's bit, the unit's configuration and the machine type.
TEST(IoTableLookupTest, APointExistsOnTheUnitsItsSetsAllow)
{
    struct Case {
        const char* what;
        std::uint64_t unitMask;  // 0: ALL
        std::uint64_t configMask;  // 0: ALL
        std::uint64_t machineMask;  // 0: ALL
        std::uint64_t unitConfig;  // configuration of every unit
        std::uint64_t machineType;  // 0: ALL
        std::vector<bool> onUnits;  // units 0..6
    };
    const std::vector<Case> cases = {
        {"all sets", 0, 0, 0, 0, 0, {true, true, true, true, false, false, false}},
        {"unit 1 only", 2, 0, 0, 0, 0, {false, true, false, false, false, false, false}},
        {"units 0 and 3", 9, 0, 0, 0, 0, {true, false, false, true, false, false, false}},
        {"configuration not set on the units", 0, 4, 0, 0, 0, {false, false, false, false, false, false, false}},
        {"configuration met", 0, 4, 0, 6, 0, {true, true, true, true, false, false, false}},
        {"configuration missed", 0, 8, 0, 6, 0, {false, false, false, false, false, false, false}},
        {"machine type met", 0, 0, 3, 0, 2, {true, true, true, true, false, false, false}},
        {"machine type missed", 0, 0, 1, 0, 2, {false, false, false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        TableFixture f;
        for (std::int32_t unit = 0; unit < 7; ++unit) {
            f.table.setUnitConfiguration(BitMask128(c.unitConfig), unit);
        }
        if (c.machineType != 0) {
            f.table.setMachineType(BitMask128(c.machineType));
        }
        f.point(VoIoT2DigitalIn, 7, 0, 2, 40, c.unitMask ? units(c.unitMask) : kAll,
                c.configMask ? BitMask128(c.configMask) : kAll, "B1",
                c.machineMask ? BitMask128(c.machineMask) : kAll);
        for (std::int32_t unit = 0; unit < 7; ++unit) {
            std::int32_t tableId = -5;
            const bool found = f.table.findTableId(VoIoT2DigitalIn, 40, tableId, f.parent(0, 172, unit));
            EXPECT_EQ(c.onUnits[unit], found) << c.what << ", unit " << unit;
            EXPECT_EQ(found ? 7 : -5, tableId) << c.what << ", unit " << unit;
        }
    }
}

TEST(IoTableLookupTest, APointIsFoundByItsChannelTypeConnectorNetAndModule)
{
    TableFixture f;
    f.point(VoIoT2AnalogIn12Bit, 10, 0, 2, 40);
    f.point(VoIoT2AnalogIn12Bit, 11, 0, 3, 40);
    f.point(VoIoT2AnalogIn12Bit, 12, 1, 2, 40);
    f.point(VoIoT2AnalogIn10Bit, 13, 0, 2, 40);
    f.point(VoIoT2AnalogIn12Bit, 14, 0, 2, 41);
    struct Case {
        IoType type;
        std::int32_t connector;
        std::int32_t net;
        std::int32_t module;
        std::int32_t tableId;  // -1: none
    };
    const std::vector<Case> cases = {
        {VoIoT2AnalogIn12Bit, 40, 0, 172, 10}, {VoIoT2AnalogIn12Bit, 40, 0, 173, 11},
        {VoIoT2AnalogIn12Bit, 40, 1, 172, 12}, {VoIoT2AnalogIn10Bit, 40, 0, 172, 13},
        {VoIoT2AnalogIn12Bit, 41, 0, 172, 14}, {VoIoT2AnalogIn12Bit, 42, 0, 172, -1},
        {VoIoT2AnalogIn12Bit, 40, 0, 174, -1}, {VoIoT2DigitalIn, 40, 0, 172, -1},
    };
    for (const Case& c : cases) {
        std::int32_t tableId = -1;
        EXPECT_EQ(c.tableId != -1, f.table.hasPoint(c.type, c.connector, f.parent(c.net, c.module, 0)));
        f.table.findTableId(c.type, c.connector, tableId, f.parent(c.net, c.module, 0));
        EXPECT_EQ(c.tableId, tableId) << c.type << "/" << c.connector << "/" << c.net << "/" << c.module;
    }
}

TEST(IoTableLookupTest, TheFirstOfRepeatedPointsWinsAndRepeatsAreReportedByNet)
{
    FailedChecks asserts;
    TableFixture f;
    f.point(VoDecT2DigitalIn, 5, 0, 0, 92);
    f.point(VoDecT2DigitalIn, 6, 0, 0, 92);
    f.point(VoDecT2DigitalIn, 0, 0, 0, 92);
    f.point(VoDecT2DigitalIn, 8, 1, 0, 92);
    f.point(VoDecT2DigitalIn, 9, 1, 0, 92);
    f.point(VoDecT2DigitalIn, 10, 1, 0, 92);

    std::int32_t tableId = 0;
    ASSERT_TRUE(f.table.findTableId(VoDecT2DigitalIn, 92, tableId, f.parent(0, 160, 0)));
    EXPECT_EQ(5, tableId);
    ASSERT_EQ(1u, asserts.files().size());
    EXPECT_EQ("IoTableLookups.cpp(Multiple table ID matches)", asserts.files()[0]);

    asserts.clear();
    ASSERT_TRUE(f.table.findTableId(VoDecT2DigitalIn, 92, tableId, f.parent(1, 160, 0)));
    EXPECT_EQ(8, tableId);
    EXPECT_EQ((std::vector<std::string>{"IoTableLookups.cpp(8)", "IoTableLookups.cpp(8)"}), asserts.files());
}

TEST(IoTableLookupTest, AParentWithoutAUsableUnitIsRefused)
{
    FailedChecks asserts;
    TableFixture f;
    f.point(VoIoT2DigitalIn, 7, 0, 2, 40);
    IoSignalParent parent = f.parent(0, 172, 3);

    // 7 would be refused by every look-up: it is reported and not stored.
    f.table.setParentUnit(7, parent);
    EXPECT_EQ(3, parent.unit);
    EXPECT_EQ(1u, asserts.files().size());
    EXPECT_TRUE(f.table.hasPoint(VoIoT2DigitalIn, 40, parent));
    f.table.setParentUnit(6, parent);
    EXPECT_EQ(6, parent.unit);
    f.table.setParentUnit(-1, parent);
    EXPECT_EQ(-1, parent.unit);
    f.table.setParentUnit(-2, parent);
    EXPECT_EQ(-1, parent.unit);
    EXPECT_EQ(2u, asserts.files().size());

    try {
        f.table.hasPoint(VoIoT2DigitalIn, 40, parent);
        FAIL() << "no failure";
    } catch (const AssertIndexWithinBoundsFailure<HwUnitNo>& e) {
        EXPECT_NE(std::string::npos, failureText(e).find("An IO Signal must have a parent"));
        EXPECT_EQ(-1, e.getValue());
    }
    DigitalInputDbTableItem record;
    EXPECT_THROW(f.table.findDigitalInput(VoIoT2DigitalIn, 40, record, parent),
                 AssertIndexWithinBoundsFailure<HwUnitNo>);
    EXPECT_THROW(f.table.getPoint(7, 7), AssertIndexWithinBoundsFailure<HwUnitNo>);
    EXPECT_THROW(f.table.getChannelTypeAt(40, -1), AssertIndexWithinBoundsFailure<HwUnitNo>);
    EXPECT_THROW(f.table.setUnitConfiguration(BitMask128(1), 7), AssertIndexWithinBoundsFailure<HwUnitNo>);
}

TEST(IoTableLookupTest, RecordLookupsCopyTheRecordOfThePointOrLeaveTheCallersRecord)
{
    TableFixture f;
    f.point(VoIoT2AnalogIn12Bit, 219, 0, 2, 40);
    f.point(VoIoT2AnalogIn12Bit, 220, 0, 2, 41);  // no record
    f.table.addAnalogInput(218, 1, 2, 3, 4, 5, -1, 0);
    f.table.addAnalogInput(219, 11, 12, 13, 14, 15, -1, 2);
    f.table.addAnalogInput(221, 21, 22, 23, 24, 25, -1, 0);
    const IoSignalParent parent = f.parent(0, 172, 0);

    AnalogInputDbTableItem found;
    ASSERT_TRUE(f.table.findAnalogInput(VoIoT2AnalogIn12Bit, 40, found, parent));
    EXPECT_EQ(219, found.m_lTableId);
    EXPECT_EQ(14, found.m_lValueItemId);
    EXPECT_EQ(2, found.m_lQualifier);

    // A point without a record and a connector without a point both leave
    // the caller's record as it was: a channel must not bind another
    // point's items.
    for (std::int32_t connector : {41, 42}) {
        AnalogInputDbTableItem untouched;
        EXPECT_FALSE(f.table.findAnalogInput(VoIoT2AnalogIn12Bit, connector, untouched, parent)) << connector;
        EXPECT_EQ(-2, untouched.m_lTableId) << connector;
        EXPECT_EQ(-1, untouched.m_lValueItemId) << connector;
    }
}

TEST(IoTableLookupTest, OutputsTakeTheTablesSupervisionAndMaxAge)
{
    TableFixture f(true);
    f.point(VoIoT2DigitalOut, 30, 0, 2, 50);
    f.point(VoIoT2DigOutAsAnalog, 31, 0, 2, 51);
    OutputDbTableItem* first = f.table.addOutput(30, 100, 101, 0, 102);
    f.table.setOutputMaxAge(500);
    OutputAnalogDbTableItem* analog = f.table.addAnalogOutput(31, 110, 111, 112, 113, 114, 1, 115);
    EXPECT_EQ(250, first->m_lMaxAgeMs);
    EXPECT_EQ(500, analog->m_lMaxAgeMs);
    EXPECT_TRUE(first->m_bSupervised);
    first->m_bSupervised = false;

    const IoSignalParent parent = f.parent(0, 172, 0);
    OutputDbTableItem output;
    ASSERT_TRUE(f.table.findOutput(VoIoT2DigitalOut, 50, output, parent));
    EXPECT_FALSE(output.m_bSupervised);
    EXPECT_EQ(100, output.m_lRequestItemId);
    EXPECT_EQ(101, output.m_lOkItemId);
    EXPECT_EQ(102, output.m_lForceItemId);
    OutputAnalogDbTableItem ramp;
    ASSERT_TRUE(f.table.findAnalogOutput(VoIoT2DigOutAsAnalog, 51, ramp, parent));
    EXPECT_TRUE(ramp.m_bSupervised);
    EXPECT_EQ(112, ramp.m_lRampUpTimeItemId);
    EXPECT_EQ(113, ramp.m_lRampDownTimeItemId);
    EXPECT_EQ(114, ramp.m_lRampedValueItemId);
    EXPECT_EQ(1, ramp.m_lQualifier);

    TableFixture unsupervised(false);
    EXPECT_FALSE(unsupervised.table.addOutput(1, 2, 3, 0, -1)->m_bSupervised);
}

TEST(IoTableLookupTest, TheItemIndexMapsItemAndQualifierToTheLatestTableId)
{
    TableFixture f;
    IoPointParams first = TableFixture::pointParams(VoIoT2DigitalIn, 40, 0, 2, 40);
    first.marking = "B40";
    first.attribute1 = 41;
    first.attribute2 = 42;
    f.table.addPoint(first);
    IoPointParams second = TableFixture::pointParams(VoIoT2DigitalIn, 41, 0, 2, 41);
    second.marking = "B41";
    second.attribute1 = 51;
    second.attribute2 = 52;
    f.table.addPoint(second);
    f.table.addDigitalInput(40, 1, 2, 500, 3, 0);
    f.table.addDigitalInput(41, 1, 2, 500, 3, 1);
    f.table.addOutput(40, 600, 3, 0, -1);
    f.table.addOutput(41, 600, 3, 0, -1);  // the same key: the later wins

    EXPECT_EQ(-1, f.table.getAttribute1ByIdent(DataBaseIdent(500, 0, 0))) << "before the index is built";
    f.table.buildItemIndex();
    EXPECT_EQ(41, f.table.getAttribute1ByIdent(DataBaseIdent(500, 0, 0)));
    EXPECT_EQ(52, f.table.getAttribute2ByIdent(DataBaseIdent(500, 1, 1)));
    EXPECT_EQ(51, f.table.getAttribute1ByIdent(DataBaseIdent(600, 0, 0)));
    EXPECT_EQ(-1, f.table.getAttribute1ByIdent(DataBaseIdent(500, 0, 2)));
    EXPECT_EQ(-1, f.table.getAttribute1(40, 5)) << "no point on unit 5";
    EXPECT_STREQ("B41", f.table.getMarkingByIdent(DataBaseIdent(600, 0, 0)));

    f.table.addDigitalInput(40, 1, 2, 700, 3, 0);
    EXPECT_EQ(-1, f.table.getAttribute1ByIdent(DataBaseIdent(700, 0, 0)));
    f.table.buildItemIndex();
    EXPECT_EQ(41, f.table.getAttribute1ByIdent(DataBaseIdent(700, 0, 0)));
    EXPECT_EQ(41, f.table.getAttribute1ByIdent(DataBaseIdent(500, 0, 0)));
}

TEST(IoTableLookupTest, IoObjectsAreKeptForThisNodeAndCountedPerNet)
{
    FailedChecks asserts;
    TableFixture f;
    iotest::NetOnlyIoObject a(0, f.table);
    iotest::NetOnlyIoObject b(1, f.table);
    iotest::NetOnlyIoObject c(0, f.table);
    iotest::NetOnlyIoObject elsewhere(1, f.table);
    f.table.addIoObject(&a, kAll, kAll, kAll);
    f.table.addIoObject(&b, kAll, units(1), kAll);
    f.table.addIoObject(&elsewhere, kAll, units(2), kAll);  // unit 1; this node is unit 0
    f.table.addIoObject(&c, kAll, kAll, kAll);
    f.table.addIoObjectB(&b, kAll, kAll, kAll);

    EXPECT_EQ(2, f.table.countIoObjects(0));
    EXPECT_EQ(1, f.table.countIoObjects(1));
    EXPECT_EQ(&a, f.table.getIoObject(0, 0));
    EXPECT_EQ(&c, f.table.getIoObject(0, 1));
    EXPECT_EQ(&b, f.table.getIoObject(1, 0));
    EXPECT_TRUE(asserts.files().empty());
    EXPECT_EQ(nullptr, f.table.getIoObject(1, 1));
    EXPECT_EQ(1u, asserts.files().size());
    EXPECT_EQ(0, f.table.countIoObjectsB(0));
    EXPECT_EQ(&b, f.table.getIoObjectB(1, 0));
}

TEST(IoTableLookupTest, ChannelTypesBelongToTheirModuleTypes)
{
    FailedChecks asserts;
    TableFixture f;
    const std::vector<std::pair<std::int32_t, std::int32_t>> cases = {
        {0, 3},   {2, 3},   {3, 11},  {10, 11}, {23, 11}, {11, 12}, {22, 12}, {30, 12}, {33, 12}, {26, 0},
        {29, 0},  {34, 21}, {39, 21}, {40, 30}, {49, 30}, {50, 31}, {56, 31}, {57, 32}, {64, 32}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.second, f.table.getModuleTypeOfChannel(static_cast<IoType>(c.first))) << c.first;
    }
    EXPECT_TRUE(asserts.files().empty());
    for (std::int32_t type : {24, 25, 65, -1}) {
        EXPECT_EQ(-1, f.table.getModuleTypeOfChannel(static_cast<IoType>(type))) << type;
    }
    EXPECT_EQ(4u, asserts.files().size());

    asserts.clear();
    f.point(VoIoT2DigitalIn, 1, 0, 2, 40);
    f.point(VoDecT2SComType, 2, 0, 2, 41);
    f.point(VoIoT2AnalogIn12Bit, 3, 0, 2, 42, units(8));
    f.point(VoIoT2AnalogIn12Bit, 4, 0, 3, 42);
    ZelList<IoTableItem*> points;
    ASSERT_TRUE(f.table.collectModulePoints(0, 2, IO_MODULE_IOT2, points));
    ASSERT_EQ(2, points.count());
    EXPECT_EQ(1, (*points.begin())->m_lTableId);
    EXPECT_EQ(1u, asserts.files().size()) << "the serial channel has no module type";
    EXPECT_FALSE(f.table.collectModulePoints(0, 2, IO_MODULE_DECT3, points));
}

TEST(IoTableLookupTest, InitRecordsAreFoundByNetAndModule)
{
    TableFixture f;
    IoT2InitItem ioT2;
    ioT2.m_lModule = 172;
    ioT2.m_lDiop2Value = 41;
    f.table.initRecords().add(ioT2);
    ResolverInitItem channel;
    channel.m_lNet = 1;
    channel.m_lModule = 30;
    channel.m_lChannel = 33;
    channel.m_bNoWrap = false;
    channel.m_lWrapThreshold = 30000;
    f.table.initRecords().add(channel);
    zel::io::PwmIoInitItem pwm(1, 231);
    pwm.m_channelValues.set(3, 77);
    f.table.initRecords().add(pwm);

    IoT2InitItem foundIoT2;
    ASSERT_TRUE(f.table.initRecords().find(0, 172, foundIoT2));
    EXPECT_EQ(41, foundIoT2.m_lDiop2Value);
    ResolverInitItem foundChannel;
    EXPECT_FALSE(f.table.findResolverInit(1, 30, foundChannel, 0));
    EXPECT_TRUE(foundChannel.m_bNoWrap) << "a miss leaves the default record";
    ASSERT_TRUE(f.table.findResolverInit(1, 30, foundChannel, 33));
    EXPECT_EQ(30000, foundChannel.m_lWrapThreshold);
    zel::io::PwmIoInitItem foundPwm;
    ASSERT_TRUE(f.table.initRecords().find(1, 231, foundPwm));
    EXPECT_EQ(77, foundPwm.getChannelValue(3, 3));

    IoT2InitItem other;
    other.m_lModule = 5;
    EXPECT_FALSE(f.table.initRecords().find(0, 173, other));
    EXPECT_EQ(5, other.m_lModule);
    EXPECT_EQ(-1, other.m_lDiop2Value);
    CommonInitItem common;
    EXPECT_FALSE(f.table.initRecords().find(0, 172, common));
    EXPECT_TRUE(common.m_bStopOnEmergency);
    EXPECT_FALSE(f.table.isCommonInitFlag());
    f.table.setCommonInitFlag();
    EXPECT_TRUE(f.table.isCommonInitFlag());
}

TEST(IoTableLookupTest, LinksAreTranslatedThroughTheConnectorMaps)
{
    FailedChecks asserts;
    TableFixture f;
    IoPointLink link;
    link.key = 7;
    link.flags[0] = 1;
    link.flags[1] = 2;
    link.values[0] = 10;
    link.values[1] = 11;
    link.values[2] = 12;
    link.values[3] = 13;
    IoPointParams encoder = TableFixture::pointParams(VoIoT2Encoder, 1, 0, 2, 106);
    encoder.linkA = &link;
    encoder.linkB = &link;
    f.table.addPoint(encoder);
    link.key = 99;
    IoPointParams pwm = TableFixture::pointParams(VoIoT2PWMDouble, 2, 0, 2, 19);
    pwm.linkB = &link;
    f.table.addPoint(pwm);
    const IoSignalParent parent = f.parent(0, 172, 0);

    std::int32_t value = 0;
    IoLinkInfo info;
    ASSERT_TRUE(f.table.findLinkA(VoIoT2Encoder, 106, value, info, parent));
    EXPECT_EQ(13, value);
    EXPECT_EQ(1, info.ownChannel);
    EXPECT_EQ(4, info.linkChannel);
    EXPECT_EQ(12, info.values[2]);
    EXPECT_EQ(2, info.flags[1]);
    asserts.clear();
    value = 0;
    EXPECT_FALSE(f.table.findLinkBValue(VoIoT2Encoder, 106, value, parent)) << "106 is no PWM connector";
    EXPECT_EQ(1u, asserts.files().size());
    EXPECT_FALSE(f.table.findLinkBAltValue(VoIoT2PWMDouble, 19, value, parent)) << "key 99 has no channel";
    EXPECT_FALSE(f.table.findLinkA(VoIoT2PWMDouble, 19, value, info, parent)) << "no link A, no report";
    EXPECT_EQ(2u, asserts.files().size());
}

TEST(IoTableLookupTest, OptionsModesAndChannelTypesOfConnectors)
{
    TableFixture f;
    IoPointParams input = TableFixture::pointParams(VoIoT2AnalogIn12Bit, 1, 0, 2, 40);
    input.unitMask = units(2);
    input.marking = "B7";
    input.analogMode = 2;
    input.modeParameter = 60;
    input.channelOptions = BitMask128(2);
    f.table.addPoint(input);
    BitMask128 options;
    EXPECT_FALSE(f.table.getChannelOptions(VoIoT2AnalogIn12Bit, 40, options, f.parent(0, 172, 0)));
    ASSERT_TRUE(f.table.getChannelOptions(VoIoT2AnalogIn12Bit, 40, options, f.parent(0, 172, -1)));
    EXPECT_TRUE(options.hasSecondBits(2));
    EXPECT_EQ(2, f.table.getAnalogMode(40, f.parent(0, 172, 1)));
    EXPECT_EQ(60, f.table.getModeParameter(2, 40, f.parent(0, 172, 1)));
    EXPECT_EQ(0, f.table.getModeParameter(1, 40, f.parent(0, 172, 1)));
    EXPECT_EQ(0, f.table.getAnalogMode(40, f.parent(0, 172, 0)));
    EXPECT_EQ(VoIoT2AnalogIn12Bit, f.table.getChannelTypeAt(40, 2));
    EXPECT_EQ(IO_TYPE_NONE, f.table.getChannelTypeAt(41, 2));
    EXPECT_STREQ("B7", f.table.getMarkingAt(40, 2));
    EXPECT_STREQ("", f.table.getMarkingAt(40, 3));
    EXPECT_EQ(nullptr, f.table.getPoint(1, 0));
    ASSERT_NE(nullptr, f.table.getPoint(1, 1));
    EXPECT_EQ(1081, f.table.getPoint(1, 1)->m_lAttribute3);
}

// Without a unit the options skip the point's unit set, but unit 0's
// configuration and the machine type still decide.
TEST(IoTableLookupTest, OptionsWithoutAUnitTakeUnitZerosConfigurationAndTheMachineType)
{
    struct Case {
        const char* what;
        std::uint64_t unitZeroConfig;
        std::uint64_t machineType;  // 0: ALL
        bool found;
    };
    const Case cases[] = {
        {"configuration and machine type met", 4, 0, true},
        {"only another unit's configuration met", 0, 0, false},
        {"machine type missed", 4, 2, false},
    };
    for (const Case& c : cases) {
        TableFixture f;
        f.table.setUnitConfiguration(BitMask128(4), 1);
        f.table.setUnitConfiguration(BitMask128(c.unitZeroConfig), 0);
        if (c.machineType != 0) {
            f.table.setMachineType(BitMask128(c.machineType));
        }
        f.point(VoIoT2AnalogIn12Bit, 1, 0, 2, 40, units(2), BitMask128(4), "B7", BitMask128(1));
        BitMask128 options;
        EXPECT_EQ(c.found, f.table.getChannelOptions(VoIoT2AnalogIn12Bit, 40, options, f.parent(0, 172, -1)))
            << c.what;
    }
}

TEST(IoTableLookupTest, AZeroMachineTypeIsRefused)
{
    FailedChecks asserts;
    TableFixture f;
    f.table.setMachineType(BitMask128(4));
    f.table.setMachineType(BitMask128::NONE);
    EXPECT_EQ((std::vector<std::string>{"IoTableImpl.cpp(Zero is not a legal machine type)"}), asserts.files());
    f.point(VoIoT2DigitalIn, 7, 0, 2, 40, kAll, kAll, "", BitMask128(4));
    EXPECT_TRUE(f.table.hasPoint(VoIoT2DigitalIn, 40, f.parent(0, 172, 0)));
}
