// App's MU module objects and key decoding and the simulated operator units
// on the simulated bus, variant by variant: the unit's lever, jog dial,
// key and status frames give App the values the unit was given, and App's
// LED frames light the unit's LEDs App set. Both sides' items are in the
// simulator's one test database.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Base/io/IIoModuleOwner.h"
#include "Base/iomodules/MuLayout.h"
#include "Base/keys/KeyFrameProcess.h"
#include "HelvikBase/MuDatabaseItems.h"
#include "HelvikBase/MuDataItems.h"
#include "HelvikBase/Net.h"
#include "HelvikBase/OperatorUnits.h"
#include "IoFsm/VoMuModule.h"
#include "IoFsmTest/IoFsmTestSupport.h"
#include "IoFsmTest/MuModuleOwner.h"
#include "ModuleTestSupport.h"
#include "ZelGeneral/can/MuTypeTable.h"
#include "ZelGeneral/database/DataBaseAccess.h"

namespace {

// A variant: the simulated unit 0 of its module type (module 90, node 0x3A
// for type 13, module 91, node 0x3B for type 22) and App's module 91.
struct Variant {
    const char* name;
    MuType type;
    std::int32_t typeCode;
    std::uint32_t node;
    const mu::LeverFrame* levers;
    bool jogDial;
};

const Variant kVariants[] = {
    {"Mu", VoMuType, mu::kModuleType, 0x3A, &mu::kMuLevers, false},
    {"Mu3", VoMu3Type, mu::kModuleType, 0x3A, &mu::kMu3Levers, false},
    {"SafeMu", VoSafeMuType, mu::kT2ModuleType, 0x3B, &mu::kSdeMuLevers, true},
    {"SdeMu", VoSdeMuType, mu::kT2ModuleType, 0x3B, &mu::kSdeMuLevers, true},
};

DataBaseIdent simulated(const char* name, std::int32_t index) { return muElement(muItemId(name), index); }

bool simulatedBool(const char* name, std::int32_t index)
{
    bool ok = false;
    return DataBaseAccess().getBool(simulated(name, index), ok);
}

std::int32_t simulatedWord(const char* name)
{
    bool ok = false;
    return DataBaseAccess().getWord(simulated(name, 0), ok);
}

// The keys the simulated unit is given: the first, one in the middle, the
// last of the unit's, and on SafeMu and SdeMu the 4-way selector's third
// position.
std::vector<int> keysOf(const Variant& variant)
{
    const int keys = mu::keyFrame(variant.type).keys;
    std::vector<int> pressed = {0, 13, keys - 1};
    if (variant.jogDial) {
        pressed.push_back(mu::kSelectorFirstKey + 2);
    }
    return pressed;
}

// The LEDs App lights: the first, one between (in the second LED byte
// where the unit has one), the last of the unit's.
std::vector<int> ledsOf(const Variant& variant)
{
    const int leds = variant.type == VoMuType    ? mu::kMuLeds
                     : variant.type == VoMu3Type ? mu::kMu3Leds
                                                 : mu::kSdeMuLeds;
    return {0, leds > 9 ? 9 : 2, leds - 1};
}

// App's module 91 (unit 1 in the state machine fixture's module
// information) over the simulator's database; the fixture is made after
// the simulated unit took its module information.
class AppMu : public IIoModuleOwner {
public:
    static constexpr std::int32_t kModule = fsmtest::MuModuleOwner::kModule;
    static constexpr std::int32_t kUnit = fsmtest::MuModuleOwner::kUnit;

    explicit AppMu(std::int32_t moduleType) : module(createMuModuleOfType(moduleType, this, 0, kModule, fsm.table)) {}

    ProcessIdent getProcessIdent() const override { return ProcessIdent(-11); }
    void postToSelf(const Message&) override {}
    void canSend(const CanMail& mail) override { sent.push_back(mail); }

    DataBaseIdent item(std::int32_t id, std::int32_t element = kUnit) const
    {
        return DataBaseIdent(id, DataBaseIdent::kOwnUnit, element);
    }
    std::int32_t readLong(std::int32_t id, std::int32_t element = kUnit) const
    {
        bool ok = false;
        return DataBaseAccess().getLong(item(id, element), ok);
    }
    std::uint32_t readDWord(std::int32_t id) const
    {
        std::uint32_t value = 0;
        int error = 0;
        DataBaseAccess().getDWord(item(id), value, error);
        return value;
    }
    std::uint32_t readWord(std::int32_t id) const
    {
        std::uint16_t value = 0;
        int error = 0;
        DataBaseAccess().getWord(item(id), value, error);
        return value;
    }
    std::int32_t lever(int index) const { return readLong(kMuLeverData, kUnit * 8 + index); }

    fsmtest::FsmFixture fsm;
    std::vector<CanMail> sent;
    std::unique_ptr<IOBase> module;
};

class MuAgreementTest : public ::testing::TestWithParam<Variant> {
protected:
    MuAgreementTest()
    {
        createMuItems();
        fsmtest::addMuItems(*DataBaseTable::instance());
        helviktest::startDataBase();
        MuTypeTable::instance().set(0, GetParam().type, 0, false);
        MuTypeTable::instance().set(AppMu::kUnit, GetParam().type, 0, false);
    }
    ~MuAgreementTest() override
    {
        for (int unit = 0; unit < MuTypeTable::kModules; ++unit) {
            MuTypeTable::instance().set(unit, VoMuType, 0, false);
        }
    }

    // Net 0 with the simulated unit, after its boot-up frame.
    void startUnit()
    {
        list.addTail(0);
        NetUnits units;
        (GetParam().typeCode == mu::kModuleType ? units.unitsMu : units.unitsMuT2) = &list;
        Net& net = bus.install(new Net(nullptr, 0, units));
        OperatorUnit* unit = nullptr;
        ASSERT_TRUE(net.findMu(GetParam().typeCode, 0, unit));
        char bootUp[16];
        std::snprintf(bootUp, sizeof bootUp, "%03X: 05", static_cast<unsigned>(0x700 + GetParam().node));
        EXPECT_EQ(bootUp, bus.next());
        bus.run({unit});
    }
    // The unit's frames after the first NMT and a SYNC, as mails.
    std::vector<CanMail> framesAfterSync()
    {
        bus.firstNmt();
        bus.send(0x80);
        std::vector<CanMail> mails;
        DDCanFrame frame{};
        for (std::uint32_t wait = 800; bus.app.next(frame, wait); wait = 300) {
            CanMail mail(CanMailHeader(0, static_cast<std::uint16_t>(frame.id >> 7), false, AppMu::kModule));
            mail.length = frame.length;
            std::copy(frame.data, frame.data + 8, mail.data);
            mails.push_back(mail);
        }
        return mails;
    }

    ZelList<HwUnitNo> list;
    helviktest::Checks checks;
    helviktest::ModuleBus& bus = helviktest::ModuleBus::keptForTheProcess();
};

TEST_P(MuAgreementTest, AppReadsTheInputsTheSimulatedUnitWasGiven)
{
    const Variant& variant = GetParam();
    startUnit();
    DataBaseAccess db;
    for (int lever = 0; lever < 8; ++lever) {
        db.setLong(simulated("MU_JOYSTICK", lever), 25 * lever - 90);
    }
    db.setWord(simulated("MU_STATUS_DATA", 0), 0x15);
    db.setBool(simulated("MU_JOYSTICK_BUTTONS", 1), true);
    db.setBool(simulated("MU_JOYSTICK_BUTTONS", 6), true);
    for (int key : keysOf(variant)) {
        db.setBool(simulated("MU_KEYS", key), true);
    }
    // Beyond the key bits of the unit's frame.
    db.setBool(simulated("MU_KEYS", variant.type == VoMuType ? mu::kMuKeyBits : mu::keyFrame(variant.type).keys), true);
    db.setLong(simulated("MU_4WAY_SELECTOR", 0), 2);
    db.setLong(simulated("MU_JOG_DIAL", 0), 1234);
    db.setLong(simulated("MU_MESSAGE_COUNTER", 0), 100);
    db.setWord(simulated("MU_STATUS_BITS", 0), 0x81);
    db.setWord(simulated("MU_SUPPLY_VOLTAGE", 0), 0x78);
    db.setWord(simulated("MU_CODE_VERSION_HIGH", 0), 2);
    db.setWord(simulated("MU_CODE_VERSION_LOW", 0), 7);
    db.setWord(simulated("MU_LAYOUT_ID_HIGH", 0), 0x05);
    db.setWord(simulated("MU_LAYOUT_ID_LOW", 0), 0xE8);
    db.setWord(simulated("MU_FAULT_CODE", 0), 0x33);
    const std::vector<CanMail> frames = framesAfterSync();

    AppMu app(variant.typeCode);
    ASSERT_NE(nullptr, app.module);
    app.module->startCycle();
    int keyFrames = 0;
    for (const CanMail& frame : frames) {
        if (frame.functionCode == mu::kKeysFunction) {
            ++keyFrames;
            std::uint32_t words[2] = {};
            ASSERT_TRUE(KeyFrameProcess::decodeWords(KeyFrameProcess::kMu, variant.type, frame, words[0], words[1]))
                << frame.length;
            std::uint32_t expected[2] = {};
            for (int key : keysOf(variant)) {
                expected[key / 32] |= 1U << (key % 32);
            }
            EXPECT_EQ(expected[0], words[0]);
            EXPECT_EQ(expected[1], words[1]);
            // Every bit of the frame is a key App reads.
            for (int bit = 8 * mu::kFirstKeyByte; bit < 8 * frame.length; ++bit) {
                const int key = bit - 8 * mu::kFirstKeyByte;
                const bool set = ((frame.data[bit / 8] >> (bit % 8)) & 1U) != 0;
                EXPECT_EQ(key < mu::keyFrame(variant.type).keys && ((expected[key / 32] >> (key % 32)) & 1U) != 0,
                          set)
                    << "key " << key;
            }
        } else if (frame.functionCode == mu::kLeverFunction || frame.functionCode == mu::kStatusFunction) {
            CanMail mail(frame);
            app.module->onPdo(mail);
        }
    }
    EXPECT_EQ(1, keyFrames);
    EXPECT_TRUE(app.module->isInputComplete());
    for (int lever = 0; lever < variant.levers->levers; ++lever) {
        EXPECT_EQ(25 * lever - 90, app.lever(lever)) << lever;
    }
    EXPECT_EQ(0x15U, app.readWord(kMuStatusData));
    EXPECT_EQ(variant.levers->buttons ? 0x42U : 0U, app.readDWord(kMuLeverButtonData));
    if (variant.jogDial) {
        for (int lever = mu::kJogDialFirstLever; lever < mu::kJogDialFirstLever + mu::kJogDialLevers; ++lever) {
            EXPECT_EQ(25 * lever - 90, app.lever(lever)) << lever;
        }
        EXPECT_EQ(1234, app.readLong(kMuJogDial));
        EXPECT_EQ(100, app.readLong(kMuMessageCounter));
    }
    if (variant.type == VoSafeMuType) {
        EXPECT_EQ(0x07027881U, app.readDWord(kSafeMuStatus1));
        EXPECT_EQ(0x3305E8U, app.readDWord(kSafeMuStatus2));
    } else {
        EXPECT_EQ(0x07027881U, app.readDWord(kMuStatusStatus));
        EXPECT_EQ(variant.type == VoSdeMuType ? 0x05E8U : 0U, app.readWord(kMuStatusLayoutId));
    }
    EXPECT_EQ(0U, checks.count());
}

TEST_P(MuAgreementTest, TheSimulatedUnitLightsTheLedsAppSet)
{
    const Variant& variant = GetParam();
    startUnit();
    framesAfterSync();

    AppMu app(variant.typeCode);
    ASSERT_NE(nullptr, app.module);
    std::uint32_t words[2] = {};
    for (int led : ledsOf(variant)) {
        words[led / 32] |= 1U << (led % 32);
    }
    DataBaseAccess db;
    db.setDWord(app.item(kMuLedData), words[0]);
    db.setDWord(app.item(kMuLedData, AppMu::kUnit + 4), words[1]);
    db.setBool(app.item(kMuVehicleReady), true);
    db.setBool(app.item(kMuUseCloseOnLinkRelayMode), true);
    db.setLong(app.item(kOuShutdownTime), 60);
    app.module->writeOutputs();
    ASSERT_EQ(1U, app.sent.size());
    const CanMail& leds = app.sent[0];
    EXPECT_EQ(mu::kLedFunction, leds.functionCode);
    bus.send((mu::kLedFunction << 7) + variant.node, std::vector<std::uint8_t>(leds.data, leds.data + leds.length));

    const std::vector<int> lit = ledsOf(variant);
    // The unit writes the LEDs, then an MU3's flags and shutdown time: the
    // last item written tells that the whole frame was taken.
    const bool mu3 = variant.type == VoMu3Type;
    ASSERT_TRUE(helviktest::eventually(
        [&] { return mu3 ? simulatedWord("MU_SHUTDOWN_TIME") != 0 : simulatedBool("MU_LEDS", lit.back()); }));
    for (int led = 0; led <= lit.back(); ++led) {
        const bool on = std::find(lit.begin(), lit.end(), led) != lit.end();
        EXPECT_EQ(on, simulatedBool("MU_LEDS", led)) << led;
    }
    if (mu3) {
        EXPECT_EQ(mu::kVehicleReadyFlag | mu::kCloseOnLinkRelayModeFlag, simulatedWord("MU_FLAGS"));
        EXPECT_EQ(60, simulatedWord("MU_SHUTDOWN_TIME"));
    }
    EXPECT_EQ(0U, checks.count());
}

INSTANTIATE_TEST_SUITE_P(Variants, MuAgreementTest, ::testing::ValuesIn(kVariants),
                         [](const ::testing::TestParamInfo<Variant>& info) { return std::string(info.param.name); });

} // namespace
