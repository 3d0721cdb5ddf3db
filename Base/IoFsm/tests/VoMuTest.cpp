#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "IoFsm/VoMu.h"
#include "IoFsm/VoMuModule.h"
#include "IoFsm/VoSdeMu.h"
#include "IoFsmTest/MuModuleOwner.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/can/MuTypeTable.h"

namespace {

using namespace fsmtest;
using namespace iotest;
typedef std::vector<unsigned char> MuFrame;

// An MU unit's module over the MU items.
class MuModuleRig : public MuModuleOwner {
public:
    ~MuModuleRig()
    {
        for (int i = 0; i < MuTypeTable::kModules; ++i) {
            MuTypeTable::instance().set(i, VoMuType, 0, false);
        }
    }
};

TEST(VoMuTest, InitSendsTheSendAndSyncFramesWithTheRecordsTimeAndFlag)
{
    struct Case {
        bool record;
        bool recordFlag;
        bool commonFlag;
        MuFrame send;
    };
    const Case cases[] = {
        {false, false, false, {0x00, 0, 0, 0x32, 0x64, 0x0A}},
        {true, false, false, {0x00, 0, 0, 0x14, 0x64, 0x0A}},
        {true, true, false, {0x00, 0, 0, 0x14, 0x64, 0x8A}},
        {false, false, true, {0x00, 0, 0, 0x32, 0x64, 0x8A}},
    };
    for (const Case& c : cases) {
        MuModuleRig rig;
        if (c.record) {
            MuInitItem record;
            record.m_lNet = 0;
            record.m_lModule = MuModuleRig::kModule;
            record.m_bInitFlag = c.recordFlag;
            record.m_lSendValue = 20;
            rig.fsm.table.initRecords().add(record);
        }
        if (c.commonFlag) {
            rig.fsm.table.setCommonInitFlag();
        }
        rig.make<VoMu>().init();
        const std::vector<MuFrame> frames = rig.frames(10);
        ASSERT_EQ(2U, frames.size());
        EXPECT_EQ(c.send, frames[0]);
        EXPECT_EQ(MuFrame({0x01, 0, 1, 0, 1, 0}), frames[1]);
    }
}

TEST(VoMuTest, LeverFramesOfSubTypeZeroWriteTheUnitsLeversAndStatus)
{
    MuModuleRig rig;
    VoMu& mu = rig.make<VoMu>();
    mu.startCycle();
    rig.receive(3, {0x01, 0x05, 0x05, 0x05, 0x05, 0x3F});
    EXPECT_FALSE(mu.isInputComplete());
    EXPECT_EQ(0, rig.lever(0));
    rig.receive(3, {0x00, 0xFF, 0x01, 0x80, 0x7F, 0x41});
    EXPECT_TRUE(mu.isInputComplete());
    EXPECT_EQ(std::vector<std::int32_t>({-1, 1, -128, 127}),
              std::vector<std::int32_t>({rig.lever(0), rig.lever(1), rig.lever(2), rig.lever(3)}));
    EXPECT_EQ(0, rig.io.readLong(kMuLeverData, 0));
    EXPECT_EQ(1U, rig.word(kMuStatusData));
    mu.startCycle();
    EXPECT_FALSE(mu.isInputComplete());
}

TEST(VoMuTest, ShortFramesAreRefusedWithThePartsSourceAndWriteNothing)
{
    struct Case {
        std::uint16_t functionCode;
        MuFrame frame;
        const char* report;
    };
    const Case cases[] = {
        {3, {0x00, 0x05, 0x05, 0x05, 0x05}, "VoMuLevers(5)@45"},
        {9, {0x01, 0x02, 0x03}, "VoMuStatus(3)@39"},
        {7, {0x00}, "VoMu(1)@62"},
    };
    for (const Case& c : cases) {
        MuModuleRig rig;
        VoMu& mu = rig.make<VoMu>();
        FailedChecks checks;
        rig.receive(c.functionCode, c.frame);
        EXPECT_TRUE(checks.contains(c.report)) << c.report;
        EXPECT_FALSE(mu.isInputComplete());
        EXPECT_EQ(0, rig.lever(0));
        EXPECT_EQ(0U, rig.dword(kMuStatusStatus));
    }
}

TEST(VoMuTest, TextRepliesWithAZeroFirstByteAreWrittenOthersReported)
{
    MuModuleRig rig;
    rig.make<VoMu3>();
    rig.receive(7, {0x00, 0x07});
    EXPECT_EQ(7U, rig.word(kMuTextReply));
    FailedChecks checks;
    rig.receive(7, {0x05, 0x09});
    EXPECT_EQ(std::vector<std::string>({"VoMu3(5)@57"}), checks.texts());
    EXPECT_EQ(7U, rig.word(kMuTextReply));
}

TEST(VoMuTest, StatusFramesWriteTheStatusWordAndTheLayoutIdWhenPresent)
{
    MuModuleRig rig;
    rig.make<VoMu>();
    rig.receive(9, {0x78, 0x56, 0x34, 0x12});
    EXPECT_EQ(0x12345678U, rig.dword(kMuStatusStatus));
    EXPECT_EQ(0U, rig.word(kMuStatusLayoutId));
    rig.receive(9, {0x01, 0x00, 0x00, 0x00, 0x34, 0x12});
    EXPECT_EQ(1U, rig.dword(kMuStatusStatus));
    EXPECT_EQ(0x1234U, rig.word(kMuStatusLayoutId));
}

TEST(VoMuTest, SafeMuNeedsBothLeverFramesAndReportsItsTwoStatusWords)
{
    MuModuleRig rig;
    VoSafeMu& mu = rig.make<VoSafeMu>();
    mu.startCycle();
    rig.receive(3, {0x00, 1, 2, 3, 4, 5, 0xFA, 0x81});
    rig.receive(3, {0x00, 1, 2, 3, 4, 5, 0xFA, 0x81});
    EXPECT_FALSE(mu.isInputComplete());
    EXPECT_EQ(-6, rig.lever(5));
    EXPECT_EQ(0x81U, rig.word(kMuStatusData));
    rig.receive(3, {0x01, 0x05, 0xFB, 0x34, 0x12, 0x85});
    EXPECT_TRUE(mu.isInputComplete());
    EXPECT_EQ(5, rig.lever(6));
    EXPECT_EQ(-5, rig.lever(7));
    EXPECT_EQ(0x1234, rig.io.readLong(kMuJogDial, MuModuleRig::kUnit));
    EXPECT_EQ(5, rig.io.readLong(kMuMessageCounter, MuModuleRig::kUnit));
    rig.receive(9, {0x01, 0x00, 0x00, 0x00, 0x02, 0x03, 0x04});
    EXPECT_EQ(1U, rig.dword(kSafeMuStatus1));
    EXPECT_EQ(0x040302U, rig.dword(kSafeMuStatus2));
    mu.startCycle();
    rig.receive(3, {0x02, 1, 2, 3, 4, 5, 6, 7});
    EXPECT_FALSE(mu.isInputComplete());
}

TEST(VoMuTest, Mu3TakesEveryLeverFrameWithItsButtonByte)
{
    MuModuleRig rig;
    VoMu3& mu = rig.make<VoMu3>();
    rig.receive(3, {0x01, 0xFF, 0x02, 0x03, 0x04, 0x80, 0xFF, 0xA5});
    EXPECT_TRUE(mu.isInputComplete());
    EXPECT_EQ(1, rig.lever(0));
    EXPECT_EQ(-128, rig.lever(5));
    EXPECT_EQ(0x1FU, rig.word(kMuStatusData));
    EXPECT_EQ(0xA5U, rig.dword(kMuLeverButtonData));
}

TEST(VoMuTest, LedFramesCarryTheUnitsLedItemsAndFlags)
{
    {
        MuModuleRig rig;
        rig.setDWord(kMuLedData, 0x12ABCDEF);
        rig.make<VoMu>().writeOutputs();
        EXPECT_EQ(std::vector<MuFrame>({{0x00, 0xEF, 0xCD, 0xAB}}), rig.frames(6));
    }
    {
        MuModuleRig rig;
        rig.setDWord(kMuLedData, 0xFF);
        rig.make<VoSdeMu>().writeOutputs();
        EXPECT_EQ(std::vector<MuFrame>({{0x00, 0x1F}}), rig.frames(6));
    }
    MuModuleRig rig;
    rig.setDWord(kMuLedData, 0x12ABCDEF);
    rig.setDWord(kMuLedData, 0x1C5, 4);
    rig.setBool(kMuVehicleReady, true);
    rig.setBool(kMuUseCloseOnLinkRelayMode, true);
    rig.io.access().setLong(DataBaseIdent(kOuShutdownTime, -1, MuModuleRig::kUnit), 0x130);
    VoMu3& mu = rig.make<VoMu3>();
    mu.writeOutputs();
    EXPECT_EQ(std::vector<MuFrame>({{0x00, 0xEF, 0xCD, 0xAB, 0x12, 0xC5, 0x05, 0x30}}), rig.frames(6));
    rig.sent.clear();
    rig.setBool(kBlockOutMuTraffic, true);
    rig.setBool(kMuNetworkProblem, true);
    mu.writeOutputs();
    EXPECT_TRUE(rig.frames(6).empty());
    rig.setBool(kBlockOutMuTraffic, false);
    mu.writeOutputs();
    ASSERT_EQ(1U, rig.frames(6).size());
    EXPECT_EQ(0x07, rig.frames(6)[0][6]);
}

TEST(VoMuTest, UnexpectedFramesAndServicesAreFailedChecksWithTheClassesLines)
{
    struct Case {
        std::int32_t muType;
        const char* pdo;
        const char* sdo;
        const char* emergency;
    };
    const Case cases[] = {{VoMuType, "VoMu(5)@70", "VoMu(91)@110", "VoMu(91)@115"},
                          {VoSdeMuType, "VoSdeMu(5)@60", "VoSdeMu(91)@101", "VoSdeMu(91)@106"},
                          {VoSafeMuType, "VoSafeMu(5)@59", "VoSafeMu(91)@100", "VoSafeMu(91)@105"},
                          {VoMu3Type, "VoMu3(5)@65", "VoMu3(91)@108", "VoMu3(91)@113"}};
    for (const Case& c : cases) {
        MuModuleRig rig;
        MuTypeTable::instance().set(MuModuleRig::kUnit, static_cast<MuType>(c.muType), 0, false);
        rig.module = createMuModuleOfType(22, &rig, 0, MuModuleRig::kModule, rig.fsm.table, rig.io.access());
        ASSERT_TRUE(rig.module != nullptr);
        FailedChecks checks;
        rig.receive(5, {0x00});
        CanMail mail(CanMailHeader(0, 11, false, MuModuleRig::kModule));
        rig.module->onSdo(mail);
        rig.module->onEmergency(mail);
        EXPECT_EQ(std::vector<std::string>({c.pdo, c.sdo, c.emergency}), checks.texts());
    }
}

TEST(VoMuTest, AnMuTypeOutsideTheFourKindsMakesNoModule)
{
    MuModuleRig rig;
    MuTypeTable::instance().set(MuModuleRig::kUnit, static_cast<MuType>(4), 0, false);
    FailedChecks checks;
    EXPECT_EQ(nullptr, createMuModuleOfType(13, &rig, 0, MuModuleRig::kModule, rig.fsm.table, rig.io.access()));
    EXPECT_EQ(nullptr, createMuModuleOfType(22, &rig, 0, MuModuleRig::kModule, rig.fsm.table, rig.io.access()));
    EXPECT_EQ(std::vector<std::string>({"IOFSM(4)@613", "IOFSM(4)@657"}), checks.texts());
}

TEST(VoMuTest, PartsOffTheMainNetHaveNoElementAndOneWayPartsRefuseTheOtherWay)
{
    MuModuleRig rig;
    FailedChecks checks;
    VoMuLevers offNet(1, MuModuleRig::kModule, rig.io.access());
    EXPECT_FALSE(offNet.hasElement());
    EXPECT_TRUE(checks.contains("VoMuLevers(1)@20"));
    unsigned char frame[8] = {0x00, 0x05, 0x05, 0x05, 0x05, 0x01, 0, 0};
    EXPECT_EQ(0, offNet.serialize(frame, 6, false));
    EXPECT_EQ(0, rig.io.readLong(kMuLeverData, 1));

    VoMuStatus status(0, MuModuleRig::kModule, rig.io.access());
    VoMuLeds leds(0, MuModuleRig::kModule, rig.io.access());
    VoMuLeds offNetLeds(1, MuModuleRig::kModule, rig.io.access());
    checks.clear();
    EXPECT_EQ(0, status.serialize(frame, 8, true));
    EXPECT_EQ(0, leds.serialize(frame, 8, false));
    EXPECT_EQ(0, offNetLeds.serialize(frame, 8, true));
    EXPECT_EQ(std::vector<std::string>({"VoMuStatus@36", "VoMuLeds@40", "VoMuLeds(8)@43"}), checks.texts());

    // The two-way parts encode what they decoded.
    VoSdeMuTramLevers tram(0, MuModuleRig::kModule, rig.io.access());
    unsigned char tramFrame[6] = {0x01, 0x05, 0xFB, 0x34, 0x12, 0x05};
    unsigned char encoded[6] = {};
    ASSERT_EQ(6, tram.serialize(tramFrame, 6, false));
    ASSERT_EQ(6, tram.serialize(encoded, 6, true));
    EXPECT_EQ(MuFrame(tramFrame, tramFrame + 6), MuFrame(encoded, encoded + 6));
    VoMu3Levers levers(0, MuModuleRig::kModule, rig.io.access());
    unsigned char leverFrame[8] = {0x01, 0xFF, 0x02, 0x03, 0x04, 0x80, 0x1F, 0xA5};
    unsigned char leverEncoded[8] = {};
    ASSERT_EQ(8, levers.serialize(leverFrame, 8, false));
    ASSERT_EQ(8, levers.serialize(leverEncoded, 8, true));
    EXPECT_EQ(MuFrame(leverFrame, leverFrame + 8), MuFrame(leverEncoded, leverEncoded + 8));
}

} // namespace
