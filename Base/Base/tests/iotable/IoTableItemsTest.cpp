#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Hw/DDScomFactory.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/database/DbLinearScaling.h"
#include "iotable/IoTableTestSupport.h"

using namespace iotest;
using zel::assert::AssertLessFailure;

TEST(IoTableItemsTest, RecordsStartUnset)
{
    const DigitalInputDbTableItem digital;
    EXPECT_EQ(-2, digital.m_lTableId);
    EXPECT_EQ(-1, digital.m_lRawItemId);
    EXPECT_EQ(-1, digital.m_lInvertItemId);
    EXPECT_EQ(-1, digital.m_lValueItemId);
    EXPECT_EQ(-1, digital.m_lOkItemId);

    const DigitalInputDbTableItem built(1217, 1, 2, 3, 4, 5);
    EXPECT_EQ(4, built.m_lOkItemId);
    EXPECT_EQ(5, built.m_lQualifier) << "the qualifier is the last argument";

    DbLinearScaling object;
    IDbLinearScaling* scaling = &object;
    const AnalogInputDbTableItem scaled(219, 1, scaling, 4, 5, -1, 0);
    EXPECT_EQ(-1, scaled.m_lGainItemId);
    EXPECT_EQ(-1, scaled.m_lOffsetItemId);
    EXPECT_EQ(scaling, scaled.m_pScaling);
    const AnalogInputDbTableItem plain(219, 1, 2, 3, 4, 5, 6, 7);
    EXPECT_EQ(nullptr, plain.m_pScaling);
    EXPECT_EQ(6, plain.m_lFilterItemId);
    EXPECT_EQ(7, plain.m_lQualifier);
}

namespace {

// A value of its own in every field the lever axis forms share, so that a
// value landing in another member shows.
LeverAxisParams distinctAxis()
{
    LeverAxisParams axis;
    axis.tableId = 601;
    axis.raw = 1;
    axis.gainPos = 2;
    axis.gainNeg = 3;
    axis.offset = 4;
    axis.value = 5;
    axis.ok = 6;
    axis.scale = -100.0;
    axis.deflection = 7;
    axis.zero = 8;
    axis.deadZone = 10;
    axis.deadZoneQualifier = 2;
    axis.calibMode = 11;
    axis.calibrated = 12;
    axis.upperLimit = 13;
    axis.lowerLimit = 14;
    axis.status = 15;
    axis.qualifier = 4;
    axis.calibQualifier = 1;
    axis.oneSided = true;
    axis.lowerReached = 30;
    axis.upperReached = 31;
    axis.minDeflection = 32;
    return axis;
}

void expectDistinctAxis(const LeverAxisDbTableItem& item)
{
    EXPECT_EQ((std::vector<std::int32_t>{601, 1, 2, 3, 4, 5, 6, 7, 8, 10, 2, 11, 12, 13, 14, 15, 4, 1, 30, 31, 32}),
              (std::vector<std::int32_t>{item.m_lTableId,
                                         item.m_lRawItemId,
                                         item.m_lGainPosItemId,
                                         item.m_lGainNegItemId,
                                         item.m_lOffsetItemId,
                                         item.m_lValueItemId,
                                         item.m_lOkItemId,
                                         item.m_lDeflectionItemId,
                                         item.m_lZeroItemId,
                                         item.m_lDeadZoneItemId,
                                         item.m_lDeadZoneQualifier,
                                         item.m_lCalibModeItemId,
                                         item.m_lCalibratedItemId,
                                         item.m_lUpperLimitItemId,
                                         item.m_lLowerLimitItemId,
                                         item.m_lStatusItemId,
                                         item.m_lQualifier,
                                         item.m_lCalibQualifier,
                                         item.m_lLowerReachedItemId,
                                         item.m_lUpperReachedItemId,
                                         item.m_lMinDeflectionItemId}));
    EXPECT_EQ(-100.0, item.m_dScale);
    EXPECT_TRUE(item.m_bOneSided);
}

} // namespace

TEST(IoTableItemsTest, LeverAxisFormsLeaveTheirOwnFieldsOut)
{
    LeverAxisStandardParams standardParams;
    standardParams.axis = distinctAxis();
    standardParams.zeroZone = 9;
    standardParams.resolveId = 54;
    const LeverAxisDbTableItem standard = LeverAxisDbTableItem::makeStandard(standardParams);
    expectDistinctAxis(standard);
    EXPECT_EQ(-1, standard.m_lLinkedObjectId);
    EXPECT_EQ(-1, standard.m_lFactorItemId);
    EXPECT_EQ(0, standard.m_lFactorQualifier);
    EXPECT_EQ(54, standard.m_lResolveId);
    EXPECT_EQ(9, standard.m_lZeroZoneItemId);

    LeverAxisFullParams fullParams;
    fullParams.axis = distinctAxis();
    fullParams.zeroZone = 9;
    fullParams.linkedObject = 20;
    fullParams.factorItem = 21;
    fullParams.factorQualifier = 3;
    const LeverAxisDbTableItem full = LeverAxisDbTableItem::makeFull(fullParams);
    expectDistinctAxis(full);
    EXPECT_EQ(-1, full.m_lResolveId);
    EXPECT_EQ(9, full.m_lZeroZoneItemId);
    EXPECT_EQ(20, full.m_lLinkedObjectId);
    EXPECT_EQ(21, full.m_lFactorItemId);
    EXPECT_EQ(3, full.m_lFactorQualifier);

    const LeverAxisDbTableItem shortAxis = LeverAxisDbTableItem::makeShort(distinctAxis());
    expectDistinctAxis(shortAxis);
    EXPECT_EQ(-1, shortAxis.m_lZeroZoneItemId);
    EXPECT_EQ(-1, shortAxis.m_lResolveId);
    EXPECT_EQ(-1, shortAxis.m_lLinkedObjectId);
    EXPECT_EQ(-1, shortAxis.m_lFactorItemId);

    // A form's values left out keep the record's defaults.
    const LeverAxisDbTableItem unset;
    const LeverAxisDbTableItem fromDefaults = LeverAxisDbTableItem::makeFull(LeverAxisFullParams());
    EXPECT_EQ(unset.m_lTableId, fromDefaults.m_lTableId);
    EXPECT_EQ(unset.m_dScale, fromDefaults.m_dScale);
    EXPECT_EQ(unset.m_lRawItemId, fromDefaults.m_lRawItemId);
    EXPECT_EQ(unset.m_lFactorQualifier, fromDefaults.m_lFactorQualifier);

    TableFixture f;
    f.point(VoDecT2LeverAxis, 601, 1, 0, 20);
    f.table.addLeverAxis(standardParams);
    LeverAxisDbTableItem found;
    ASSERT_TRUE(f.table.findLeverAxis(VoDecT2LeverAxis, 20, found, f.parent(1, 160, 0)));
    EXPECT_EQ(54, found.m_lResolveId);
    EXPECT_EQ(9, found.m_lZeroZoneItemId);
}

TEST(IoTableItemsTest, SerialChannelsStoreThePortIndex)
{
    FailedChecks asserts;
    TableFixture f;
    f.point(VoDecT2SComType, 70, 0, 0, 30);
    f.point(VoDecT2SComType, 71, 0, 0, 31);
    f.table.addSerialChannel(70, 17, 9600, 2, 3, 500);  // a platform line nobody entered
    f.table.addSerialChannel(71, 21, 1200, 1, 1, 0);    // a forwarding line the factory makes
    EXPECT_EQ(1u, asserts.files().size());

    SComTableItem channel;
    ASSERT_TRUE(f.table.findSerialChannel(VoDecT2SComType, 30, channel, f.parent(0, 160, 0)));
    EXPECT_EQ(16, channel.m_lPort);
    EXPECT_EQ(9600, channel.m_lBaudRate);
    EXPECT_EQ(2, channel.m_lStopBits);
    EXPECT_EQ(500, channel.m_lTimeoutMs);
    EXPECT_EQ(nullptr, channel.m_pSerialPort);
    ASSERT_TRUE(f.table.findSerialChannel(VoDecT2SComType, 31, channel, f.parent(0, 160, 0)));
    EXPECT_EQ(20, channel.m_lPort);
    EXPECT_EQ(DDScomFactory::instance()->getPort(20), channel.m_pSerialPort);
    EXPECT_NE(nullptr, channel.m_pSerialPort);
}

TEST(IoTableItemsTest, InitRecordDefaultsAreWhatModulesWithoutARecordSend)
{
    const DecT2InitItem decT2;
    EXPECT_EQ((std::vector<std::int32_t>{0, 0, 0, 0, 0, 100, 200}),
              (std::vector<std::int32_t>{decT2.m_lSend1, decT2.m_lSend2, decT2.m_lSend3, decT2.m_lSend4,
                                         decT2.m_lSend5, decT2.m_lSend6, decT2.m_lSend7}));
    EXPECT_EQ(22, decT2.m_lSync2E);
    const IoT2InitItem ioT2;
    EXPECT_EQ((std::vector<std::int32_t>{0, 1, 0, 1, 0, 1, 0}),
              (std::vector<std::int32_t>{ioT2.m_lSync1, ioT2.m_lSync2, ioT2.m_lSync3, ioT2.m_lSync4, ioT2.m_lSync5,
                                         ioT2.m_lSync6, ioT2.m_lSync7}));
    EXPECT_EQ(10, ioT2.m_cDiop1Byte);
    const ResolverInitItem resolver;
    EXPECT_TRUE(resolver.m_bNoWrap);
    EXPECT_EQ(36000, resolver.m_lWrapRange);
    EXPECT_EQ(18000, resolver.m_lWrapThreshold);
    EXPECT_EQ(1000, DecoderInitItem().m_lValue5);
    EXPECT_EQ(50, MuInitItem().m_lSendValue);
    EXPECT_EQ(100, IoDccmInitItem().m_lValue);
    EXPECT_EQ(22, DecT3InitItem().m_lSync2C);
}

TEST(IoTableItemsTest, ChannelGettersGiveTheDefaultsOfUnsetEntries)
{
    struct Case {
        const char* what;
        std::int32_t (*get)(std::uint32_t, std::int32_t);
        std::uint32_t channel;
        std::int32_t mode;
        std::int32_t expected;
    };
    static zel::io::PowIoInitItem pow;
    static zel::io::PwmIoInitItem pwm;
    static zel::io::MmiIoInitItem mmi;
    pow = zel::io::PowIoInitItem();
    pow.m_groupValues.set(1, 200);
    pow.m_groupParams.set(1, 7);
    pwm = zel::io::PwmIoInitItem();
    mmi = zel::io::MmiIoInitItem(1, 240);
    const std::vector<Case> cases = {
        {"power output, mode 3", [](std::uint32_t c, std::int32_t m) { return pow.getOutputValue(c, m); }, 2, 3, 100},
        {"power output, mode 1", [](std::uint32_t c, std::int32_t m) { return pow.getOutputValue(c, m); }, 2, 1, 0},
        {"power channel, mode 3", [](std::uint32_t c, std::int32_t m) { return pow.getChannelValue(c, m); }, 0, 3,
         140},
        {"power channel, mode 6", [](std::uint32_t c, std::int32_t m) { return pow.getChannelValue(c, m); }, 3, 6,
         480},
        {"power channel set", [](std::uint32_t c, std::int32_t m) { return pow.getChannelValue(c, m); }, 1, 5, 200},
        {"power param unset", [](std::uint32_t c, std::int32_t m) { return pow.getChannelParam(c, m); }, 0, 4, 10},
        {"power param set", [](std::uint32_t c, std::int32_t m) { return pow.getChannelParam(c, m); }, 1, 4, 7},
        {"power param, mode 2", [](std::uint32_t c, std::int32_t m) { return pow.getChannelParam(c, m); }, 1, 2, 0},
        {"PWM channel 15, mode 4", [](std::uint32_t c, std::int32_t m) { return pwm.getChannelValue(c, m); }, 15, 4,
         480},
        {"PWM channel, mode 5", [](std::uint32_t c, std::int32_t m) { return pwm.getChannelValue(c, m); }, 15, 5, 0},
        {"PWM param 15, mode 4", [](std::uint32_t c, std::int32_t m) { return pwm.getChannelParam(c, m); }, 15, 4,
         10},
        {"MMI channel, mode 3", [](std::uint32_t c, std::int32_t m) { return mmi.getChannelValue(c, m); }, 3, 3, 140},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, c.get(c.channel, c.mode)) << c.what;
    }
    EXPECT_EQ(240, mmi.m_lModule);
    EXPECT_EQ(4, mmi.m_channelValues.getSize());
    EXPECT_EQ(16, pwm.m_channelParams.getSize());
}

TEST(IoTableItemsTest, AChannelOutsideTheRecordIsAWrongChannel)
{
    const zel::io::PowIoInitItem pow;
    const zel::io::PwmIoInitItem pwm;
    const zel::io::MmiIoInitItem mmi;
    try {
        pow.getOutputValue(8, 3);
        FAIL() << "no failure";
    } catch (const AssertLessFailure<unsigned int>& e) {
        const std::string text = e.what();
        EXPECT_NE(std::string::npos, text.find("'Wrong channel' must be strictly less than 8: 8."))
            << text;
    }
    EXPECT_THROW(pow.getChannelValue(4, 3), AssertLessFailure<unsigned int>);
    EXPECT_THROW(pow.getChannelParam(static_cast<std::uint32_t>(-1), 3), AssertLessFailure<unsigned int>);
    EXPECT_THROW(pwm.getChannelValue(16, 3), AssertLessFailure<unsigned int>);
    EXPECT_THROW(mmi.getChannelParam(4, 3), AssertLessFailure<unsigned int>);
}
