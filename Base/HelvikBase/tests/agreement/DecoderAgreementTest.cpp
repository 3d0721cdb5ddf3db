// App's decoder T2 and T3 module objects and the simulated decoders on the
// simulated bus: with App's initialisation messages taken, the simulated
// decoder's input frames give App the inputs it was set to, and it sends
// each frame kind as App's initialisation record sets.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "AgreementRig.h"
#include "Base/iomodules/DecT2Layout.h"
#include "Base/iomodules/DecT3Layout.h"
#include "HelvikBase/DecoderT2.h"
#include "HelvikBase/DecoderT3.h"
#include "HelvikBase/ModuleIdentity.h"
#include "HelvikBase/Net.h"
#include "IoFsm/VoDecT2.h"
#include "IoFsm/VoDecT3.h"
#include "ModuleTestSupport.h"

namespace {

using namespace iotest;

// An App channel bound to a simulated decoder's input.
struct BoundInput {
    std::int32_t connector;
    std::int32_t input;
    std::int32_t value;
};

// App's decoder T2 (net 1 module 161) and the simulated DecT2 unit 0
// (module 160, node 0x58) on net 0.
struct DecT2Kind {
    typedef VoDecT2 Module;
    typedef DecoderT2 Decoder;
    struct Pair : agreementtest::AgreementRig<VoDecT2> {
        Pair() : agreementtest::AgreementRig<VoDecT2>(161, {-59, -60}) {}
    };
    static constexpr std::uint32_t kMessageId = 0x558;
    static constexpr std::uint16_t kMessageFunction = dect2::kMessageFunction;
    static constexpr std::uint16_t kInputFunction = dect2::kInputFunction;
    static constexpr std::uint16_t kStatusFunction = dect2::kStatusFunction;
    static constexpr IoType kDigitalIn = VoDecT2DigitalIn;
    static constexpr IoType kAnalogIn = VoDecT2AnalogIn;
    // Inputs 0, 11 and key input 16; group 0 inputs 0 and 4, group 1 input 1.
    static std::vector<BoundInput> digitalInputs() { return {{54, 0, 1}, {65, 11, 1}, {96, 16, 1}}; }
    static std::vector<BoundInput> analogInputs() { return {{44, 0, 0x3FF}, {48, 4, 0x2A5}, {50, 6, 0x101}}; }

    static Decoder& start(helviktest::ModuleBus& bus)
    {
        ModuleIdentity::setModuleVersion(DecoderT2::kTypeCode, "2.10");
        bus.units.setUnits(UnitFamily::DecT2, -1, {0});
        DecoderT2& decoder = agreementtest::installUnitZero(bus, &NetUnits::unitsDecT2, "758: 05").get<DecoderT2>(0);
        agreementtest::runUntilAnswered(bus, decoder, kMessageId, {8, 0x1F});
        return decoder;
    }
    // The record's modes: counters and encoders, keyboard and analog
    // groups never, digital inputs on SYNC, status never.
    static void addRecord(Pair& pair)
    {
        DecT2InitItem record;
        record.m_lNet = 1;
        record.m_lModule = 161;
        record.m_lSendMode1 = 3;
        record.m_lSendMode2 = 3;
        record.m_lSendMode3 = 3;
        record.m_lSendMode4 = 2;
        record.m_lSendMode5 = 3;
        pair.fsm.table.initRecords().add(record);
    }
    static std::vector<std::string> recordsFrames() { return {"1D8: 02 01 00 00"}; }
    static constexpr const char* kRecordsFrames = "the digital inputs and nothing else";
};

// App's decoder T3 (net 1 module 191) and the simulated DecT3 unit 0
// (module 190, node 0x28) on net 0.
struct DecT3Kind {
    typedef VoDecT3 Module;
    typedef DecoderT3 Decoder;
    struct Pair : agreementtest::AgreementRig<VoDecT3> {
        Pair() : agreementtest::AgreementRig<VoDecT3>(191, {-61, -62, -63, -64}) {}
    };
    static constexpr std::uint32_t kMessageId = 0x528;
    static constexpr std::uint16_t kMessageFunction = dect3::kMessageFunction;
    static constexpr std::uint16_t kInputFunction = dect3::kInputFunction;
    static constexpr std::uint16_t kStatusFunction = dect3::kStatusFunction;
    static constexpr IoType kDigitalIn = VoDecT3DigitalIn;
    static constexpr IoType kAnalogIn = VoDecT3AnalogIn;
    // Inputs 0, 22 and 34 (on an analog channel of group 3); group 0 inputs
    // 0 and 5, group 2 input 3.
    static std::vector<BoundInput> digitalInputs() { return {{185, 0, 1}, {207, 22, 1}, {184, 34, 1}}; }
    static std::vector<BoundInput> analogInputs() { return {{161, 0, 0x3FF}, {166, 5, 0x2A5}, {176, 15, 0x101}}; }

    static Decoder& start(helviktest::ModuleBus& bus)
    {
        ModuleIdentity::setModuleVersion(DecoderT3::kTypeCode, "2.08");
        bus.units.setUnits(UnitFamily::DecT3, -1, {0});
        DecoderT3& decoder = agreementtest::installUnitZero(bus, &NetUnits::unitsDecT3, "728: 05").get<DecoderT3>(0);
        agreementtest::runUntilAnswered(bus, decoder, kMessageId, {8, 0x1F});
        return decoder;
    }
    // The record's modes: keyboard never, analog groups on SYNC, digital
    // inputs never, encoders and status never.
    static void addRecord(Pair& pair)
    {
        DecT3InitItem record;
        record.m_lNet = 1;
        record.m_lModule = 191;
        record.m_lSendMode1 = 3;
        record.m_lSendMode2 = 2;
        record.m_lSendMode3 = 3;
        record.m_lSendMode4 = 3;
        pair.fsm.table.initRecords().add(record);
    }
    static std::vector<std::string> recordsFrames() { return {"1A8: 00 55 00 00 00 00 00 01"}; }
    static constexpr const char* kRecordsFrames = "the one analog group App uses and nothing else";
};

template <typename Kind>
class DecoderAgreementTest : public ::testing::Test {
};

typedef ::testing::Types<DecT2Kind, DecT3Kind> DecoderKinds;
TYPED_TEST_SUITE(DecoderAgreementTest, DecoderKinds);

TYPED_TEST(DecoderAgreementTest, AppReadsTheInputsOfTheSimulatedDecoderItConfigured)
{
    helviktest::ModuleBus& bus = helviktest::ModuleBus::keptForTheProcess();
    auto& decoder = TypeParam::start(bus);

    typename TypeParam::Pair pair;
    const std::vector<BoundInput> digital = TypeParam::digitalInputs();
    const std::vector<BoundInput> analog = TypeParam::analogInputs();
    for (std::int32_t element = 0; element < 3; ++element) {
        pair.digitalIn(TypeParam::kDigitalIn, digital[element].connector, element);
        pair.analogIn(TypeParam::kAnalogIn, analog[element].connector, element);
    }
    auto& app = pair.make(true);
    app.init();
    agreementtest::sendToSimulated(bus, TypeParam::kMessageId, pair.sentMails(TypeParam::kMessageFunction));
    for (const BoundInput& input : digital) {
        decoder.setDigitalInput(input.input, input.value);
    }
    decoder.setDigitalInput(1, 1); // not configured by App: not sent
    for (const BoundInput& input : analog) {
        decoder.setAnalogInput(input.input, input.value);
    }
    pair.feedAfterSync(bus, {TypeParam::kInputFunction});
    EXPECT_TRUE(app.isInputComplete());
    for (std::int32_t element = 0; element < 3; ++element) {
        EXPECT_TRUE(pair.io.readBool(kRawBool, element)) << element;
        EXPECT_EQ(analog[element].value, pair.io.readLong(kRawLong, element)) << element;
    }
}

TYPED_TEST(DecoderAgreementTest, TheSimulatedDecoderSendsEachFrameKindAsAppsRecordSets)
{
    helviktest::ModuleBus& bus = helviktest::ModuleBus::keptForTheProcess();
    auto& decoder = TypeParam::start(bus);

    typename TypeParam::Pair pair;
    TypeParam::addRecord(pair);
    pair.digitalIn(TypeParam::kDigitalIn, TypeParam::digitalInputs()[0].connector, 0);
    pair.analogIn(TypeParam::kAnalogIn, TypeParam::analogInputs()[0].connector, 0);
    auto& app = pair.make(true);
    app.init();
    agreementtest::sendToSimulated(bus, TypeParam::kMessageId, pair.sentMails(TypeParam::kMessageFunction));
    decoder.setDigitalInput(0, 1);
    decoder.setAnalogInput(0, 0x155);
    EXPECT_EQ(TypeParam::recordsFrames(),
              agreementtest::framesAfterSync(bus, {TypeParam::kInputFunction, TypeParam::kStatusFunction}))
        << TypeParam::kRecordsFrames;
}

} // namespace
