/*
 * Drives three CAN adapters and the frame-packing helpers without a bus: frames go in through
 * onPdo and onSdo, and AdapterRig catches what an adapter sends and supplies the database items it
 * reads and writes. The tests call the cycle methods by hand and look at the items and the caught
 * frames after each step. Time comes from the shared counter g_now, so a time-out is reached by
 * adding to it, not by waiting. The adapters hold pointers to the rig and its database, so a test
 * that builds an adapter creates the rig first and lets it go last.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <vector>

#include "Base/io/IIoModuleOwner.h"
#include "Hw/NvRam.h"
#include "RBInterface/AbsoluteEncoder.h"
#include "RBInterface/AnalogOutBeckhoff.h"
#include "RBInterface/CanOpenMails.h"
#include "RBInterface/LengthSensorInput.h"
#include "ZelBasic/BufferMemoryDevice.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/can/CanOpenCodes.h"
#include "ZelGeneral/can/UnitStatusCollection.h"
#include "ZelGeneral/database/DataBaseTable.h"
#include "ZelGeneral/database/DbParamOrder.h"
#include "ZelGeneral/database/StandAloneDataBase.h"
#include "ZelGeneral/mail/Message.h"
#include "process/ProcessTestSupport.h"

namespace {

enum AdapterItem : std::int32_t {
    kCurrent = 900,
    // The tests never hand this id to AnalogOutBeckhoff, so its number has to be the one which
    // that class uses itself. The ids from kRaw on are passed in through the items and could be
    // moved.
    kAliveChuck = 1375,
    kRaw = 910,
    kGain,
    kPosition,
    kOffset,
    kCalibration,
    kInit,
    kBaseHasInit,
    kGui,
    kSdoReceived,
    kSdoLength,
    kSdoData,
    kOk,
    kStatusText,
    kEncoderRaw = 940,
    kEncoderPosition,
    kEncoderFactor,
    kEncoderOk,
    kEncoderPresetRequest,
    kEncoderPresetDone,
    kEncoderOffset
};

// Shared by the tests and never set back, so a test may rely on differences only, not on the start
// value of 1000.
std::atomic<std::uint32_t> g_now{1000};
std::uint32_t adapterTicks() { return g_now.load(); }

// A database with the adapters' items and an owner that keeps what is sent.
class AdapterRig : public IIoModuleOwner {
public:
    // The table has to be filled before the database is built on it. kSdoData is the one item with
    // several elements, eight of them, one for each data byte of a CAN frame.
    AdapterRig()
    {
        proctest::ensureShell();
        const struct {
            std::int32_t id;
            std::int32_t type;
            std::int32_t elements;
        } rows[] = {{kCurrent, DB_KIND_LONG, 1},      {kAliveChuck, DB_KIND_BOOL, 1}, {kRaw, DB_KIND_LONG, 1},
                    {kGain, DB_KIND_FLOAT, 1},        {kPosition, DB_KIND_FLOAT, 1},  {kOffset, DB_KIND_LONG, 1},
                    {kCalibration, DB_KIND_BOOL, 1},  {kInit, DB_KIND_BOOL, 1},       {kBaseHasInit, DB_KIND_BOOL, 1},
                    {kGui, DB_KIND_LONG, 1},          {kSdoReceived, DB_KIND_BOOL, 1}, {kSdoLength, DB_KIND_LONG, 1},
                    {kSdoData, DB_KIND_LONG, 8},      {kOk, DB_KIND_BOOL, 1},         {kStatusText, DB_KIND_LONG, 1},
                    {kEncoderRaw, DB_KIND_LONG, 1},   {kEncoderPosition, DB_KIND_FLOAT, 1},
                    {kEncoderFactor, DB_KIND_FLOAT, 1}, {kEncoderOk, DB_KIND_BOOL, 1},
                    {kEncoderPresetRequest, DB_KIND_BOOL, 1}, {kEncoderPresetDone, DB_KIND_BOOL, 1},
                    {kEncoderOffset, DB_KIND_FLOAT, 1}};
        for (const auto& row : rows) {
            table.addItem(DataBaseTableItem(row.id, "DBI_ADAPTER_TEST", row.type, 1, 0, row.elements, -1e8, 0.0,
                                            1e8, 0, nullptr, -1));
        }
        db = std::make_unique<StandAloneDataBase>(&table, &nvRam);
    }

    ProcessIdent getProcessIdent() const override { return ProcessIdent(-11); }
    void postToSelf(const Message&) override {}
    void canSend(const CanMail& mail) override { sent.push_back(mail); }

    DataBaseAccess access() { return DataBaseAccess(db.get()); }
    // Orders take their unit from an ident built here and not from the -3 itself, because they
    // must carry the unit as the ident resolved it.
    static DataBaseIdent item(std::int32_t id, std::int32_t index = 0) { return DataBaseIdent(id, -3, index); }
    std::int32_t readLong(std::int32_t id, std::int32_t index = 0)
    {
        bool ok = false;
        return access().getLong(item(id, index), ok);
    }
    bool readBool(std::int32_t id)
    {
        bool ok = false;
        return access().getBool(item(id), ok);
    }

    // Builds the sensor for module 82 with two separate ways out: mails for the bus go through
    // setProcess to canSend and land in sent, while those given to the callback land in local.
    // That split lets a test prove that a mail stayed off the bus.
    std::unique_ptr<LengthSensorInput> sensor()
    {
        LengthSensorInput::Items items;
        items.raw = kRaw;
        items.gain = kGain;
        items.position = kPosition;
        items.offset = kOffset;
        items.calibration = kCalibration;
        items.init = kInit;
        items.baseHasInit = kBaseHasInit;
        items.guiValue = kGui;
        items.sdoReceived = kSdoReceived;
        items.sdoLength = kSdoLength;
        items.sdoData = kSdoData;
        items.ok = kOk;
        items.statusText = kStatusText;
        auto made =
            std::make_unique<LengthSensorInput>(1, 82, ZelString("Len"), ZelString("B307"), 226, items, db.get(),
                                                [this](const CanMail& mail) { local.push_back(mail); });
        made->setProcess(this);
        return made;
    }
    // Builds the encoder for module 62 on the test clock. The flag picks one of two configuration
    // sequences: three requests without it, two with it.
    std::unique_ptr<AbsoluteEncoder> encoder(bool tpdo3Layout = false)
    {
        auto made = std::make_unique<AbsoluteEncoder>(1, 62, ZelString("Angle"), ZelString("B377"), tpdo3Layout, 232,
                                                      db.get(), &adapterTicks);
        made->setItems(kEncoderRaw, kEncoderPosition, kEncoderFactor, kEncoderOk, kEncoderPresetRequest,
                       kEncoderPresetDone, kEncoderOffset);
        made->setProcess(this);
        return made;
    }
    // An order of a float item, as the database sends it.
    static DbParamOrder floatOrder(std::int32_t id, float value)
    {
        // The order carries a float as its bit pattern, not as a converted number: 0.5F travels as
        // 0x3F000000. memcpy copies the bits without breaking the aliasing rules.
        std::uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        DbParamOrder order;
        order.initShort(id, item(id).unit, bits, 0, DB_KIND_FLOAT, 0, 1);
        return order;
    }
    static DbParamOrder boolOrder(std::int32_t id, bool value)
    {
        DbParamOrder order;
        order.initShort(id, item(id).unit, value ? 1U : 0U, 0, DB_KIND_BOOL, 0, 1);
        return order;
    }
    // Makes a frame as it would arrive from a module; its length is the number of bytes given. At
    // most eight bytes may be passed, the size of a CAN frame's data, since nothing here checks
    // that they fit.
    static CanMail frame(std::uint16_t code, const std::vector<std::uint8_t>& bytes, std::int32_t module = 82)
    {
        CanMail mail(CanMailHeader(1, code, false, module));
        mail.length = static_cast<std::uint16_t>(bytes.size());
        std::copy(bytes.begin(), bytes.end(), mail.data);
        return mail;
    }

    // The order of these members matters: the database points to the table and to nvRam, and nvRam
    // to the device. Members are destroyed in reverse, so the database goes before what it points
    // to.
    DataBaseTable table;
    zel::memory::BufferMemoryDevice device{6, 32768};
    NvRam nvRam{&device};
    std::unique_ptr<StandAloneDataBase> db;
    std::vector<CanMail> sent;
    std::vector<CanMail> local;
};

TEST(CanOpenMailsTest, ANodeCommandIsABroadcastToTheUnitsModuleWithTheCommandAndTheNode)
{
    // Two different numbers are at work: 62 is the unit's module and stays in the header, while
    // 0x21 is the node and goes into the second data byte.
    const CanMail mail = rb::io::nodeCommandMail(1, 62, canopen::kNmtEnterPreOperational, 0x21);
    EXPECT_EQ(1, mail.net);
    EXPECT_EQ(0, mail.functionCode);
    EXPECT_TRUE(mail.isBroadcast());
    EXPECT_EQ(62, mail.module);
    ASSERT_EQ(2, mail.length);
    EXPECT_EQ((std::vector<std::uint8_t>{0x80, 0x21}), std::vector<std::uint8_t>(mail.data, mail.data + 2));
}

TEST(CanOpenMailsTest, PackingWritesTheFrameAndLeavesTheHeaderAndTheBytesBeyondIt)
{
    CanMail mail(CanMailHeader(1, 12, false, 85));
    // The length of 6 limits what counts as sent, not what is written: all four value bytes are
    // packed, low byte first, so 0x12345678 becomes 78 56 34 12. The index 0x1017 is packed the
    // same way, as 17 10.
    rb::io::putSdoDownload(mail, 0x1017, 0, 0x12345678u, 6);
    EXPECT_EQ(6, mail.length);
    EXPECT_EQ((std::vector<std::uint8_t>{0x22, 0x17, 0x10, 0x00, 0x78, 0x56, 0x34, 0x12}),
              std::vector<std::uint8_t>(mail.data, mail.data + 8));
    // Packing a node command over the old frame replaces two bytes and the length. The header
    // keeps code 12, so turning a mail into a broadcast is left to whoever builds the header.
    rb::io::putNodeCommand(mail, canopen::kNmtStart, 7);
    EXPECT_EQ(2, mail.length);
    EXPECT_EQ((std::vector<std::uint8_t>{0x01, 0x07, 0x10, 0x00, 0x78, 0x56, 0x34, 0x12}),
              std::vector<std::uint8_t>(mail.data, mail.data + 8));
    EXPECT_EQ(12, mail.functionCode);
    EXPECT_FALSE(mail.isBroadcast());
    EXPECT_EQ(85, mail.module);
}

TEST(AnalogOutBeckhoffTest, CurrentsMapOntoTheRawRangeAndUndrivenChannelsSendZero)
{
    // Between 4000 and 20000 the values fit current * 32767 / 20000 with the fraction cut off:
    // 10000 gives 16383.5, hence 16383. Anything below 4000 is raised to it and anything above
    // 20000 lowered to it, so a negative current gives 6553 as well.
    const std::vector<std::pair<std::int32_t, std::uint16_t>> cases = {
        {0, 6553},     {3999, 6553},  {4000, 6553},  {4001, 6555}, {10000, 16383},
        {20000, 32767}, {25000, 32767}, {-5, 6553}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.second, AnalogOutBeckhoff::rawOf(c.first)) << c.first;
    }
    AdapterRig rig;
    AnalogOutBeckhoff output(1, 85, ZelString("Beck"), ZelString("D177"), 229, rig.db.get(), &adapterTicks);
    output.setProcess(&rig);
    // An item id of -1 marks a channel as not driven. Such a channel sends 0, not the 6553 that a
    // current of 0 would give. Channel 1 fills bytes 2 and 3, low byte first: 16383 is 0x3FFF, so
    // FF 3F.
    ZelVector<std::int32_t> items(4, -1);
    items.set(1, kCurrent);
    output.setChannelItems(items);
    rig.access().setLong(AdapterRig::item(kCurrent), 10000);
    output.writeOutputs();
    ASSERT_EQ(1U, rig.sent.size());
    EXPECT_EQ(6, rig.sent[0].functionCode);
    EXPECT_EQ(8, rig.sent[0].length);
    EXPECT_EQ(std::vector<std::uint8_t>({0, 0, 0xFF, 0x3F, 0, 0, 0, 0}),
              std::vector<std::uint8_t>(rig.sent[0].data, rig.sent[0].data + 8));
}

TEST(AnalogOutBeckhoffTest, StartEnablesTheHeartbeatAndTheAliveItemFollowsItsChanges)
{
    AdapterRig rig;
    UnitStatusCollection collection;
    AnalogOutBeckhoff output(1, 85, ZelString("Beck"), ZelString("D177"), 229, rig.db.get(), &adapterTicks);
    output.setProcess(&rig);
    output.setUnitStatus(UnitStatusClient(collection));
    output.init();
    // The heartbeat period is written first, E8 03 being 1000, and the start command follows as a
    // broadcast.
    ASSERT_EQ(2U, rig.sent.size());
    EXPECT_EQ(12, rig.sent[0].functionCode);
    EXPECT_EQ(std::vector<std::uint8_t>({0x22, 0x17, 0x10, 0x00, 0xE8, 0x03}),
              std::vector<std::uint8_t>(rig.sent[0].data, rig.sent[0].data + 6));
    EXPECT_EQ(0, rig.sent[1].functionCode);
    EXPECT_TRUE(rig.sent[1].isBroadcast());
    EXPECT_EQ(0x01, rig.sent[1].data[0]);

    // No change of the alive state for 4000 ms after the start: not alive.
    EXPECT_TRUE(output.isInputComplete());
    EXPECT_TRUE(rig.readBool(kAliveChuck));
    // One tick past the 4000, so the window has surely run out. The input still counts as
    // complete: a lost heartbeat shows in the alive item, not in the result of isInputComplete.
    g_now += 4001;
    EXPECT_TRUE(output.isInputComplete());
    EXPECT_FALSE(rig.readBool(kAliveChuck));
}

TEST(LengthSensorInputTest, ReadingsGiveRawPositionAndDisplayValueAndALocalHeartbeatOnly)
{
    AdapterRig rig;
    auto sensor = rig.sensor();
    sensor->init();
    EXPECT_TRUE(rig.readBool(kBaseHasInit));
    ASSERT_EQ(1U, rig.sent.size());
    EXPECT_EQ(0, rig.sent[0].functionCode);
    EXPECT_EQ(0x80, rig.sent[0].data[0]);

    struct Case {
        std::vector<std::uint8_t> bytes;
        std::int32_t raw;
        std::int32_t gui;
    };
    // The count is the first three bytes, low byte first and without a sign: 10 27 00 is 0x2710,
    // or 10000, and FF FF FF is 16777215, not -1. A fourth byte is ignored. With gain and offset
    // left alone, the position is the count divided by -1000000, and the display value is a
    // thousand times that in whole numbers, so 10000 shows as -10.
    const Case cases[] = {{{0x10, 0x27, 0x00}, 10000, -10},
                          {{0x10, 0x27, 0x00, 0x55}, 10000, -10},
                          {{0xFF, 0xFF, 0xFF}, 16777215, -16777}};
    for (const Case& c : cases) {
        CanMail mail = AdapterRig::frame(3, c.bytes);
        sensor->onPdo(mail);
        EXPECT_EQ(c.raw, rig.readLong(kRaw));
        EXPECT_EQ(c.gui, rig.readLong(kGui));
    }
    EXPECT_NEAR(-16.777215, sensor->getPosition(), 1e-9);
    EXPECT_EQ(1U, rig.sent.size()) << "the heartbeat never goes on the bus";
    // One local heartbeat for each of the three readings, under the sensor's own module. The bus
    // has seen nothing but the command from init.
    ASSERT_EQ(3U, rig.local.size());
    EXPECT_EQ(14, rig.local[0].functionCode);
    EXPECT_EQ(82, rig.local[0].module);
    EXPECT_EQ(0x05, rig.local[0].data[0]);

    // Created only now, so it counts the check that the wrong function code fails. The raw item
    // must keep the last good reading.
    FailedChecks checks;
    CanMail wrong = AdapterRig::frame(5, {1, 2, 3});
    sensor->onPdo(wrong);
    EXPECT_EQ(16777215, rig.readLong(kRaw));
    EXPECT_EQ(1U, checks.count());
}

TEST(LengthSensorInputTest, TheCheckReportsTheCycleAndCalibrationPassesIt)
{
    AdapterRig rig;
    auto sensor = rig.sensor();
    // No reading has come since the start of the cycle, so the check fails and the status text
    // becomes 2591. One reading is enough to turn it to 2590.
    sensor->startCycle();
    EXPECT_FALSE(sensor->isInputComplete());
    EXPECT_FALSE(rig.readBool(kOk));
    EXPECT_EQ(2591, rig.readLong(kStatusText));
    CanMail reading = AdapterRig::frame(3, {1, 0, 0});
    sensor->onPdo(reading);
    EXPECT_TRUE(sensor->isInputComplete());
    EXPECT_EQ(2590, rig.readLong(kStatusText));

    // The orders name the items' unit as it was resolved at construction.
    const std::int32_t unit = AdapterRig::item(kCalibration).unit;
    DbParamOrder calibration;
    calibration.initShort(kCalibration, unit, 1U, 0, DB_KIND_BOOL, 0, 1);
    sensor->onParameterChange(calibration);
    DbParamOrder offset;
    offset.initShort(kOffset, unit, 1U, 0, DB_KIND_LONG, 0, 1);
    sensor->onParameterChange(offset);
    // During calibration a cycle without a reading passes as complete, yet the ok item and the
    // status text still report the missing reading. Code that waits for complete input must not
    // take it as proof of a fresh value.
    sensor->startCycle();
    EXPECT_TRUE(sensor->isInputComplete());
    EXPECT_FALSE(rig.readBool(kOk));
    EXPECT_EQ(2591, rig.readLong(kStatusText));
    sensor->onPdo(reading);
    // The offset is counted in raw units: a reading of 1 with an offset of 1 gives position 0.
    EXPECT_DOUBLE_EQ(0.0, sensor->getPosition());
}

TEST(LengthSensorInputTest, SdoAnswersFillTheirItemsUpToTheirLength)
{
    AdapterRig rig;
    auto sensor = rig.sensor();
    // A mark in element 5, behind the four bytes of the answer. It must survive, which shows that
    // the sensor fills elements 0 to 3 and does not clear the rest.
    rig.access().setLong(AdapterRig::item(kSdoData, 5), 77);
    CanMail answer = AdapterRig::frame(11, {0x43, 0x00, 0x10, 0xFF});
    sensor->onSdo(answer);
    EXPECT_TRUE(rig.readBool(kSdoReceived));
    EXPECT_EQ(4, rig.readLong(kSdoLength));
    EXPECT_EQ(std::vector<std::int32_t>({0x43, 0x00, 0x10, 0xFF, 0, 77}),
              std::vector<std::int32_t>({rig.readLong(kSdoData, 0), rig.readLong(kSdoData, 1), rig.readLong(kSdoData, 2),
                                         rig.readLong(kSdoData, 3), rig.readLong(kSdoData, 4),
                                         rig.readLong(kSdoData, 5)}));
}

// The frames the encoder sent since the last look, as bytes (function code
// first), and the answer an encoder gives to a request.
std::vector<std::vector<std::uint8_t>> takeFrames(std::vector<CanMail>& sent)
{
    // Clears sent as well, so each call returns just the frames since the one before. With the
    // function code in front, data byte n of a frame sits at index n + 1.
    std::vector<std::vector<std::uint8_t>> out;
    for (const CanMail& mail : sent) {
        std::vector<std::uint8_t> bytes{static_cast<std::uint8_t>(mail.functionCode)};
        bytes.insert(bytes.end(), mail.data, mail.data + mail.length);
        out.push_back(bytes);
    }
    sent.clear();
    return out;
}

CanMail encoderAnswer(const std::vector<std::uint8_t>& request)
{
    // 0x60 confirms a download, and index and subindex are echoed so that the answer matches its
    // request. They are taken from 2, 3 and 4 because the function code comes first in the vector.
    // The request needs at least five entries, so a node command must not be passed.
    return AdapterRig::frame(11, {0x60, request[2], request[3], request[4], 0, 0, 0, 0}, 62);
}

TEST(AbsoluteEncoderTest, PositionFramesGiveTheRawCountAndThePosition)
{
    AdapterRig rig;
    auto encoder = rig.encoder();
    const struct {
        std::vector<std::uint8_t> bytes;
        std::int32_t raw;
    } cases[] = {{{0x10, 0x00, 0x00, 0x00}, 16},
                 {{0x10, 0x00, 0x00, 0x01}, static_cast<std::int32_t>(0xFF000010u)},
                 {{0xFF, 0xFF, 0xFF, 0x00, 1, 2, 3, 4}, 0x00FFFFFF},
                 {{0x28, 0x00, 0x00, 0x00}, 40}};
    for (const auto& c : cases) {
        CanMail mail = AdapterRig::frame(5, c.bytes, 62);
        encoder->onPdo(mail);
        EXPECT_EQ(c.raw, rig.readLong(kEncoderRaw));
    }
    DbParamOrder factor = AdapterRig::floatOrder(kEncoderFactor, 0.5F);
    encoder->onParameterChange(factor);
    DbParamOrder offset = AdapterRig::floatOrder(kEncoderOffset, 100.0F);
    encoder->onParameterChange(offset);
    // A fresh frame after both orders, so that the position is worked out with the new values: 40
    // * 0.5 + 100 = 120.
    CanMail forty = AdapterRig::frame(5, {0x28, 0, 0, 0}, 62);
    encoder->onPdo(forty);
    EXPECT_DOUBLE_EQ(120.0, encoder->getPosition());
    bool ok = false;
    EXPECT_FLOAT_EQ(120.0F, rig.access().getFloat(AdapterRig::item(kEncoderPosition), ok));

    // Three frames are refused here: one too short, one with another function code and one that is
    // no SDO answer. Two checks are recorded for the three.
    FailedChecks checks;
    CanMail shortFrame = AdapterRig::frame(5, {1, 2, 3}, 62);
    encoder->onPdo(shortFrame);
    CanMail wrongCode = AdapterRig::frame(3, {1, 0, 0, 0}, 62);
    encoder->onPdo(wrongCode);
    CanMail wrongAnswer = AdapterRig::frame(12, {0x60}, 62);
    encoder->onSdo(wrongAnswer);
    EXPECT_EQ(40, rig.readLong(kEncoderRaw)) << "neither frame changes the count";
    EXPECT_EQ((std::vector<std::string>{"AbsoluteEncoder@93", "AbsoluteEncoder@221"}), checks.texts());
}

TEST(AbsoluteEncoderTest, MoreThanThreeCyclesWithoutAFrameMakeItNotOk)
{
    AdapterRig rig;
    auto encoder = rig.encoder();
    // Three cycles without a frame are tolerated and the fourth is not. The ok item lags behind
    // the result by a cycle, as it is written by startCycle: after cycle 4 it is still true, and
    // the next start turns it false.
    for (int cycle = 1; cycle <= 4; ++cycle) {
        encoder->startCycle();
        EXPECT_EQ(cycle < 4, encoder->isInputComplete()) << cycle;
    }
    EXPECT_TRUE(rig.readBool(kEncoderOk)) << "written at the cycle's start";
    encoder->startCycle();
    EXPECT_FALSE(rig.readBool(kEncoderOk));
    CanMail reading = AdapterRig::frame(5, {1, 0, 0, 0}, 62);
    encoder->onPdo(reading);
    EXPECT_TRUE(encoder->isInputComplete());
    encoder->startCycle();
    EXPECT_TRUE(rig.readBool(kEncoderOk));
}

TEST(AbsoluteEncoderTest, ConfigurationThenStartInBothLayouts)
{
    for (const bool tpdo3 : {false, true}) {
        AdapterRig rig;
        auto encoder = rig.encoder(tpdo3);
        encoder->init();
        const auto start = takeFrames(rig.sent);
        ASSERT_EQ(1U, start.size());
        // The node number is read from the first frame, so the expected identifiers below follow
        // whatever the encoder uses.
        const std::uint8_t node = start[0][2];
        EXPECT_EQ((std::vector<std::uint8_t>{0, 0x80, node}), start[0]) << "pre-operational first";
        const std::uint16_t tpdo1 = static_cast<std::uint16_t>(0x180 + node);
        const std::uint16_t tpdo3Id = static_cast<std::uint16_t>(0x280 + node);
        std::vector<std::vector<std::uint8_t>> expected;
        if (tpdo3) {
            // This layout moves the third transmit PDO to 0x280 + node. Shifted right by seven
            // bits that is function code 5, the one under which the position frames arrive.
            expected.push_back({12, 0x22, 0x02, 0x18, 0x01, static_cast<std::uint8_t>(tpdo3Id & 0xFF),
                                static_cast<std::uint8_t>(tpdo3Id >> 8), 0, 0});
        } else {
            expected.push_back({12, 0x22, 0x01, 0x18, 0x02, 0x01, 0, 0, 0});
        }
        // The 0x80 in the highest byte sets bit 31 of the identifier, which in CANopen marks a PDO
        // as not in use. So the first transmit PDO is switched off in both layouts.
        expected.push_back({12, 0x22, 0x00, 0x18, 0x01, static_cast<std::uint8_t>(tpdo1 & 0xFF),
                            static_cast<std::uint8_t>(tpdo1 >> 8), 0, 0x80});
        if (!tpdo3) {
            expected.push_back({12, 0x22, 0x17, 0x10, 0x00, 0xE8, 0x03});
        }
        for (const auto& request : expected) {
            // One request is open at a time: it goes out once, further calls stay silent, and the
            // next step comes only after the answer has been given to onSdo and writeOutputs has
            // run again.
            encoder->writeOutputs();
            const auto sent = takeFrames(rig.sent);
            ASSERT_EQ(1U, sent.size()) << tpdo3;
            EXPECT_EQ(request, sent[0]) << tpdo3;
            encoder->writeOutputs();
            EXPECT_TRUE(rig.sent.empty()) << "it waits for the answer";
            CanMail answer = encoderAnswer(request);
            encoder->onSdo(answer);
            encoder->writeOutputs();
        }
        // With the last answer in, the node is started and the state machine goes to state 8.
        // Starting earlier would put the node into operation with half of its settings.
        encoder->writeOutputs();
        EXPECT_EQ((std::vector<std::vector<std::uint8_t>>{{0, 0x01, node}}), takeFrames(rig.sent)) << tpdo3;
        EXPECT_EQ(8, encoder->getControl().getState());
    }
}

TEST(AbsoluteEncoderTest, AnEncoderThatNeverAnswersIsAskedThriceThenResetAfterFiveSeconds)
{
    AdapterRig rig;
    auto encoder = rig.encoder();
    const std::vector<std::uint8_t> first{12, 0x22, 0x01, 0x18, 0x02, 0x01, 0, 0, 0};
    for (int ask = 0; ask < 3; ++ask) {
        // init is not called, so the first frame is already a request and no node command comes
        // before it.
        encoder->writeOutputs();
        EXPECT_EQ((std::vector<std::vector<std::uint8_t>>{first}), takeFrames(rig.sent)) << ask;
        // The time-out has to be exceeded, not just reached: 500 ticks send nothing, while 501 let
        // the next step come. After the third unanswered request the machine goes to state 6 in
        // place of a fourth try.
        g_now += 500;
        encoder->writeOutputs();
        EXPECT_TRUE(rig.sent.empty()) << "exactly the time-out: not yet";
        g_now += 1;
        encoder->writeOutputs();
    }
    EXPECT_EQ(6, encoder->getControl().getState());
    // Five cycles without a frame go past the three that are tolerated, so the encoder is no
    // longer ok when the five seconds run out.
    for (int cycle = 0; cycle < 5; ++cycle) {
        encoder->startCycle();
        encoder->isInputComplete();
    }
    encoder->startCycle();
    g_now += 5001;
    encoder->writeOutputs();
    const auto reset = takeFrames(rig.sent);
    ASSERT_EQ(1U, reset.size());
    EXPECT_EQ(0, reset[0][0]);
    EXPECT_EQ(0x80, reset[0][1]);
    // The reset leads back to the start of the sequence, so an encoder that was powered up late
    // still gets all of its settings.
    encoder->writeOutputs();
    EXPECT_EQ((std::vector<std::vector<std::uint8_t>>{first}), takeFrames(rig.sent)) << "configured again";
}

// Brings the encoder to its supervision (state 8) with answers.
void configureEncoder(AdapterRig& rig, AbsoluteEncoder& encoder)
{
    for (int request = 0; request < 3; ++request) {
        encoder.writeOutputs();
        const auto sent = takeFrames(rig.sent);
        ASSERT_EQ(1U, sent.size());
        CanMail answer = encoderAnswer(sent[0]);
        encoder.onSdo(answer);
        encoder.writeOutputs();
    }
    encoder.writeOutputs();
    rig.sent.clear();
    ASSERT_EQ(8, encoder.getControl().getState());
}

TEST(AbsoluteEncoderTest, APresetZeroesAStillEncoderAndFailsOnAMovingOne)
{
    AdapterRig rig;
    auto encoder = rig.encoder();
    configureEncoder(rig, *encoder);
    CanMail at100 = AdapterRig::frame(5, {100, 0, 0, 0}, 62);
    // The count at the moment of the request is what later movement is measured against, so a
    // frame has to come first.
    encoder->onPdo(at100);

    // A request takes both steps: the item is set in the database, and the order tells the encoder
    // about it. The refusal must then clear the item again, which the check after startCycle
    // proves.
    rig.access().setBool(AdapterRig::item(kEncoderPresetRequest), true);
    DbParamOrder request = AdapterRig::boolOrder(kEncoderPresetRequest, true);
    encoder->onParameterChange(request);
    CanMail at150 = AdapterRig::frame(5, {150, 0, 0, 0}, 62);
    encoder->onPdo(at150);
    g_now += 501;
    encoder->writeOutputs();
    EXPECT_TRUE(rig.sent.empty()) << "moved 50 counts: no zeroing";
    encoder->startCycle();
    EXPECT_FALSE(rig.readBool(kEncoderPresetRequest));
    EXPECT_FALSE(rig.readBool(kEncoderPresetDone));

    rig.access().setBool(AdapterRig::item(kEncoderPresetRequest), true);
    encoder->onParameterChange(request);
    // Measured from 150, the count when the second request was made, so the movement is 5. The
    // limit lies somewhere between 5 and 50; this test does not fix it more closely.
    CanMail at155 = AdapterRig::frame(5, {155, 0, 0, 0}, 62);
    encoder->onPdo(at155);
    g_now += 501;
    encoder->writeOutputs();
    const auto zeroing = takeFrames(rig.sent);
    ASSERT_EQ(1U, zeroing.size()) << "moved 5 counts: zeroed";
    // Writes 0 to object 0x6003, packed low byte first as 03 60. Done is reported only after the
    // answer has come in, and the machine is then back in state 8, ready for another request.
    EXPECT_EQ((std::vector<std::uint8_t>{12, 0x22, 0x03, 0x60, 0x00, 0, 0, 0, 0}), zeroing[0]);
    CanMail answer = encoderAnswer(zeroing[0]);
    encoder->onSdo(answer);
    encoder->writeOutputs();
    encoder->startCycle();
    EXPECT_FALSE(rig.readBool(kEncoderPresetRequest));
    EXPECT_TRUE(rig.readBool(kEncoderPresetDone));
    EXPECT_EQ(8, encoder->getControl().getState());
}

} // namespace

