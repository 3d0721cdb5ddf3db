// The key-LED drivers: the decoder LEDs written as elements of their
// modules' items and toggled by the blink step, the MU LEDs as the two
// words of DBI_MU_LED_DATA, and the MU text display's chunks and frames,
// sent by the row's task with its acknowledgement wait on a test shell.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Base/keyled/IKeyLed.h"
#include "Base/keyled/KeyLedMU.h"
#include "Base/keyled/KeyLedMail.h"
#include "Base/keyled/KeyLedMuSlave.h"
#include "Base/keyled/KeyLedT2.h"
#include "Hw/NvRam.h"
#include "Hw/OsShell.h"
#include "Hw/os_shell_mailbox.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/BufferMemoryDevice.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/can/ICanService.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DataBaseTable.h"
#include "ZelGeneral/database/GlobalDataBaseFactory.h"
#include "ZelGeneral/database/StandAloneDataBase.h"
#include "ZelGeneral/mail/ProcessIdent.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/MailServer.h"
#include "can/PanelSupport.h"
#include "keys/KeyProcessTestSupport.h"
#include "process/KeepingMailServer.h"
#include "process/OwnProcess.h"
#include "process/ProcessTestSupport.h"

namespace {

constexpr std::int32_t kCentralLeds = 300; // module 161, 35 LEDs
constexpr std::int32_t kDecT3Leds = 301;   // module 190, 56 LEDs

// Panel 0: DecT2 160 (0..) and 161 (1000..); panel 1: DecT3 190; panel 2:
// the MU T2 units 91 (0..) and 92 (100..); panel 4: DecT2 160 (6000..).
class LedPanels : public OpPanelMap {
protected:
    void fill() override
    {
        reservePanels(0, 3);
        reservePanels(1, 1);
        addPanel(0, enabledPanel(OpPanel::kDecT2Panel, {{160, 0, 0}, {161, 1000, 0}}));
        addPanel(1, enabledPanel(OpPanel::kDecT3Panel, {{190, 0, 2}}));
        addPanel(2, enabledPanel(OpPanel::kMuPanel, {{91, 0, 0}, {92, 100, 0}}));
        addPanel(4, enabledPanel(OpPanel::kDecT2Panel, {{160, 6000, 0}}));
    }
};

// LED codes and their keys: 40 -> 1005 and 41 -> 3 on the decoder panels,
// 42 -> 20 on panel 1; on the MU panel 50 -> 3 and 51 -> 133.
class LedKeyMap : public keytest::RecordingKeyMap {
public:
    bool ledKeyNumberOf(std::int32_t code, std::int32_t& number, std::int32_t panel) override
    {
        if (code == 40 && panel == 0) {
            number = 1005;
        } else if (code == 40 && panel == 4) {
            number = 6005;
        } else if (code == 41 && panel == 0) {
            number = 3;
        } else if (code == 42 && panel == 1) {
            number = 20;
        } else {
            return false;
        }
        return true;
    }
    bool muKeyNumberOf(std::int32_t code, std::int32_t& number, std::int32_t) override
    {
        if (code == 50 || code == 51) {
            number = code == 50 ? 3 : 133;
            return true;
        }
        return false;
    }
};

class LedDataBase {
public:
    LedDataBase()
    {
        proctest::ensureShell();
        m_table.addItem(DataBaseTableItem(kCentralLeds, "DBI_DEC2_LED", 2, 1, 0, 35, 0.0, 0.0, 1.0, 0, nullptr, -1));
        m_table.addItem(DataBaseTableItem(kDecT3Leds, "DBI_DEC3_LED", 2, 1, 0, 56, 0.0, 0.0, 1.0, 0, nullptr, -1));
        m_table.addItem(DataBaseTableItem(KeyLedMU::kTextReplyItem, "DBI_MU_TEXT_REPLY", 5, 1, 0, 2, 0.0, 255.0,
                                          255.0, 0, nullptr, -1));
        m_table.addItem(DataBaseTableItem(KeyLedMU::kLedDataItem, "DBI_MU_LED_DATA", 6, 1, 0, 6, 0.0, 0.0,
                                          4294967295.0, 0, nullptr, -1));
        m_nvRam = std::make_unique<NvRam>(&m_device);
        m_db = std::make_unique<StandAloneDataBase>(&m_table, m_nvRam.get());
    }
    ZelDataBase* get() { return m_db.get(); }
    bool led(std::int32_t item, std::int32_t position)
    {
        bool ok = false;
        return DataBaseAccess(m_db.get()).getBool(DataBaseIdent(item, -1, position), ok);
    }
    std::uint32_t word(std::int32_t element)
    {
        std::uint32_t value = 0;
        int error = 0;
        DataBaseAccess(m_db.get()).getDWord(DataBaseIdent(KeyLedMU::kLedDataItem, -1, element), value, error);
        return value;
    }

private:
    DataBaseTable m_table;
    zel::memory::BufferMemoryDevice m_device{6, 4096};
    std::unique_ptr<NvRam> m_nvRam;
    std::unique_ptr<StandAloneDataBase> m_db;
};

class KeyLedTest : public ::testing::Test {
protected:
    KeyLedTest() { m_panels.initialise(); }

    keytest::KeyModuleInfo m_info{"LedNet"};
    LedDataBase m_db;
    LedPanels m_panels;
    LedKeyMap m_keys;
};

} // namespace

TEST_F(KeyLedTest, DecoderLedsAreWrittenAndBlinkThroughTheirItems)
{
    ZelList<std::int32_t> all;
    for (std::int32_t panel = 0; panel < 8; ++panel) {
        all.addTail(panel);
    }
    // Drivers live to the end of the program.
    KeyLedT2& leds = *new KeyLedT2(all, IOpPanel(m_panels), m_db.get());
    keytest::KeyChecks checks;
    leds.setKeyMap(&m_keys);
    leds.setKeyMap(&m_keys);
    EXPECT_EQ(1u, checks.count("KeyLedT2")) << "the first key map stays";
    EXPECT_EQ(0, leds.getLedState(0, 161, 34));
    EXPECT_EQ(-1, leds.getLedState(0, 161, 35)) << "35 LEDs on a DecT2 module";
    EXPECT_EQ(0, leds.getLedState(0, 190, 55));
    EXPECT_EQ(-1, leds.getLedState(0, 190, 56)) << "56 on a DecT3 module";

    // Not yet bound: on sets the state and writes nothing; a flash leaves
    // the state.
    leds.panelLedOn(42, 1);
    EXPECT_EQ(KeyLedBase::kOn, leds.getLedState(0, 190, 20));
    EXPECT_FALSE(m_db.led(kDecT3Leds, 20));
    leds.panelLedFlash(42, 0, 1);
    EXPECT_EQ(KeyLedBase::kOn, leds.getLedState(0, 190, 20));

    leds.bindLedItem(0, kCentralLeds, 161);
    leds.bindLedItem(0, kDecT3Leds, 190);
    leds.setLed(40, 2);
    EXPECT_EQ(KeyLedBase::kFlashHigh, leds.getLedState(0, 161, 5)) << "key 1005: position 5 of the second module";
    leds.blinkStep(KeyLedBase::kFlashHigh);
    EXPECT_TRUE(m_db.led(kCentralLeds, 5));
    leds.blinkStep(KeyLedBase::kFlashMedium);
    EXPECT_TRUE(m_db.led(kCentralLeds, 5)) << "another speed";
    leds.blinkStep(KeyLedBase::kFlashHigh);
    EXPECT_FALSE(m_db.led(kCentralLeds, 5));

    leds.ledOn(40);
    EXPECT_EQ(KeyLedBase::kOn, leds.getLedState(0, 161, 5));
    EXPECT_TRUE(m_db.led(kCentralLeds, 5)) << "on stops the flashing and writes at once";
    leds.panelLedFlash(40, 3, 0);
    EXPECT_EQ(KeyLedBase::kOff, leds.getLedState(0, 161, 5));
    EXPECT_TRUE(m_db.led(kCentralLeds, 5)) << "a bad speed stops the state but writes nothing";
    EXPECT_EQ(1u, checks.count("KeyLedT2(3)"));

    leds.panelLedOff(40, 0);
    EXPECT_FALSE(m_db.led(kCentralLeds, 5));
    leds.ledOn(6000);
    EXPECT_EQ(1u, checks.count("KeyLedT2(6000)"));
    leds.ledOn(41);
    EXPECT_EQ(KeyLedBase::kOn, leds.getLedState(0, 160, 3)) << "module 160 has no item: state only";
    EXPECT_EQ(KeyLedBase::kOff, leds.getLedState(1, 160, 5)) << "ledOn serves the central panels only";
    leds.panelLedOn(40, 4);
    EXPECT_EQ(KeyLedBase::kOn, leds.getLedState(1, 160, 5));
}

// The facade's driver lives to the end of its process, and so do its panel
// map, key map and database, the program's: the checks run in a process of
// their own.
TEST(KeyLedFacadeTest, TheFacadeCreatesItsDriverOnceAndRefusesBadTypes)
{
    basetest::expectChecksPassInOwnProcess([&] {
        keytest::KeyModuleInfo& info = *new keytest::KeyModuleInfo("LedNet");
        (void)info;
        LedDataBase& db = *new LedDataBase();
        GlobalDataBaseFactory::instance()->setDataBase(db.get());
        LedPanels& panels = *new LedPanels();
        panels.initialise();
        LedKeyMap& keys = *new LedKeyMap();
        EXPECT_THROW(IKeyLed::setKeyLedType(-1), zel::assert::AssertGreaterFailure<std::int32_t>);
        EXPECT_THROW(IKeyLed::setKeyLedType(3), zel::assert::AssertLessFailure<std::int32_t>);
        EXPECT_EQ(IKeyLed::kKeyLedT2, IKeyLed::getKeyLedType());
        IKeyLed first;
        first.setKeyMap(&keys);
        first.bindLedItem(0, kCentralLeds, 161);
        IKeyLed second;
        second.ledOn(40);
        EXPECT_TRUE(db.led(kCentralLeds, 5)) << "one driver, set up by the first facade";
        second.panelLedOff(40, 0);
        EXPECT_FALSE(db.led(kCentralLeds, 5));
        EXPECT_FALSE(second.setText(u"AB", 0, 0, 0, 0)) << "decoder panels have no text";

        // Once the key-LED process is set, it hears of every LED switched on or
        // off; unset (-3), as at start, it hears nothing.
        EXPECT_EQ(IKeyLed::kNoKeyLedProcess, IKeyLed::getKeyLedProcess().getProcessId());
        OSH_Mailbox box = nullptr;
        OSH_createMailbox(&box, MessageSize{ZelMail::getMailSize()}, MailboxSize{8}, MailboxName{"KeyLedListener"});
        const ProcessIdent listener(proctest::localId(62), 0, currentModuleIndex());
        MailServer::instance()->registerProcess(listener, box);
        second.ledOn(40);
        IKeyLed::setKeyLedProcess(listener);
        second.ledOff(40);
        EXPECT_FALSE(db.led(kCentralLeds, 5)) << "the drivers are switched as before";
        second.ledOn(41);
        second.setLed(42, 1);
        second.panelLedOn(43, 0);
        IKeyLed::setKeyLedProcess(ProcessIdent(IKeyLed::kNoKeyLedProcess));
        second.ledOff(44);
        std::vector<std::string> mails;
        ZelMail mail;
        while (OSH_tryReceiveMail(box, mail.data())) {
            KeyLedMail led;
            led.fromMail(mail);
            mails.push_back(std::to_string(mail.getMsgId()) + " " + std::to_string(led.getCode()) + " " +
                            std::to_string(led.getCommand()) + " " + std::to_string(led.getPanel()));
        }
        EXPECT_EQ((std::vector<std::string>{"-148 40 3 -2", "-148 41 4 -2"}), mails);
    });
}

namespace {

// The blink tasks are made held, so that the task table keeps their records;
// a test runs a task's loop itself, until its second sleep ends it.
class BlinkShell : public zel::hw::OsShell {
public:
    struct Made {
        std::string name;
        OSH_TaskEntry entry;
        std::int32_t priority;
        std::uint32_t stackSize;
        void* data;
    };
    struct LoopEnd {};

    std::int32_t OSH_createTask(const char* name, OSH_TaskEntry entry, TaskPriority priority, StackSize stackSize,
                                void* data) override
    {
        made.push_back({name, entry, static_cast<std::int32_t>(priority), stackSize.bytes, data});
        return ::OSH_createTask(name, entry, priority, stackSize, data, true);
    }
    void OSH_sleep(std::uint32_t milliseconds) override
    {
        sleeps.push_back(milliseconds);
        if (sleeps.size() % 2 == 0) {
            throw LoopEnd();
        }
    }

    std::vector<Made> made;
    std::vector<std::uint32_t> sleeps;
};

struct Blinking : KeyLedBase {
    using KeyLedBase::startBlinkTasks;
};

TEST(KeyLedBlinkTest, EachSpeedsTaskSleepsItsHalfPeriodThenStepsItsState)
{
    BlinkShell shell;
    std::vector<std::int32_t> steps;
    Blinking::startBlinkTasks(shell, {"B1", "B2", "B3"}, [&steps](std::int32_t state) { steps.push_back(state); });
    ASSERT_EQ(shell.made.size(), 3u);
    for (const BlinkShell::Made& task : shell.made) {
        EXPECT_EQ(task.priority, 50) << task.name;
        EXPECT_EQ(task.stackSize, 16384u) << task.name;
        EXPECT_THROW(task.entry(task.data), BlinkShell::LoopEnd) << task.name;
    }
    EXPECT_EQ(shell.made[0].name + shell.made[1].name + shell.made[2].name, "B1B2B3");
    EXPECT_EQ(shell.sleeps, (std::vector<std::uint32_t>{1000, 1000, 500, 500, 250, 250}));
    EXPECT_EQ(steps, (std::vector<std::int32_t>{KeyLedBase::kFlashLow, KeyLedBase::kFlashMedium,
                                                KeyLedBase::kFlashHigh}));
}

// Text tasks run at once (the blink tasks stay held); sleeps return at once
// and are counted.
class TextShell : public zel::hw::OsShell {
public:
    std::int32_t OSH_createTask(const char* name, OSH_TaskEntry entry, TaskPriority priority, StackSize stackSize,
                                void* data) override
    {
        const std::int32_t index = ::OSH_createTask(name, entry, priority, stackSize, data, true);
        if (std::string(name) == "KeyLedMUText") {
            ::OSH_resumeTask(index);
        }
        return index;
    }
    void OSH_sleep(std::uint32_t milliseconds) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_sleeps.push_back(milliseconds);
    }
    std::vector<std::uint32_t> sleeps()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_sleeps;
    }

private:
    std::mutex m_mutex;
    std::vector<std::uint32_t> m_sleeps;
};

// Keeps the frames; acknowledges each chunk when told to.
class TextFrames : public zel::can::ICanService {
public:
    explicit TextFrames(ZelDataBase* database) : m_database(database) {}

    void registerReceiver(const CanMailHeader&) override {}
    void unregisterReceiver(const CanMailHeader&) override {}
    void send(const CanMail& mail, bool) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (acknowledge && mail.data[0] == 0) {
            DataBaseAccess(m_database).setWord(DataBaseIdent(KeyLedMU::kTextReplyItem, -1, 0), mail.data[1]);
        }
        m_mails.push_back(mail);
        m_changed.notify_all();
    }
    void receive(CanMail&) override {}
    bool receiveTimeout(CanMail&, std::uint32_t) override { return false; }
    bool tryReceive(CanMail&) override { return false; }
    bool is29Bit(std::uint16_t) override { return false; }

    // The data of the first count frames, once they are there.
    std::vector<std::vector<int>> take(std::size_t count)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait_for(lock, std::chrono::seconds(5), [&] { return m_mails.size() >= count; });
        std::vector<std::vector<int>> out;
        for (const CanMail& mail : m_mails) {
            EXPECT_EQ(8u, mail.functionCode);
            EXPECT_EQ(91, mail.module);
            EXPECT_EQ(8, mail.length);
            out.emplace_back(mail.data, mail.data + 8);
        }
        m_mails.clear();
        return out;
    }

    std::atomic<bool> acknowledge{true};

private:
    ZelDataBase* m_database;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<CanMail> m_mails;
};

// The driver and its text tasks live to the end of their process, and so do
// the panel map, the key map and the database they use: each test runs its
// checks in a process of its own, on a display built there.
struct MuDisplay {
    MuDisplay() : frames(db.get())
    {
        panels.initialise();
        driver = new KeyLedMU(shell, frames, db.get(), IOpPanel(panels), 2);
        driver->setKeyMap(&keys);
    }

    keytest::KeyModuleInfo info{"LedNet"};
    LedDataBase db;
    LedPanels panels;
    LedKeyMap keys;
    TextShell shell;
    TextFrames frames;
    KeyLedMU* driver = nullptr;
};

void expectChecksPassOnOwnDisplay(const std::function<void(MuDisplay&)>& checks)
{
    basetest::expectChecksPassInOwnProcess([&] { checks(*new MuDisplay()); });
}

typedef std::vector<std::vector<int>> Frames;

} // namespace

TEST(KeyLedMuTest, NordicLettersGoAsEscapePairsInOneChunk)
{
    expectChecksPassOnOwnDisplay([](MuDisplay& display) {
        // The sequence number is the last acknowledged one plus 1 (255 at
        // start: 0).
        bool ok = false;
        const DataBaseIdent reply(KeyLedMU::kTextReplyItem, -1, 0);
        const int sequence = (DataBaseAccess(display.db.get()).getWord(reply, ok) + 1) & 0xFF;
        ASSERT_TRUE(display.driver->setText(u"\u00C5\u00C4\u00D6", 1, 17, 9, 2));
        EXPECT_EQ((Frames{{0, sequence, 6, 37, 9, 34, 69, 34}, {1, 68, 34, 86, 0, 0, 0, 0}}), display.frames.take(2));
        EXPECT_TRUE(proctest::waitFor([&] { return display.shell.sleeps().size() == 1; }))
            << "acknowledged at the first read";
    });
}

TEST(KeyLedMuTest, ARowOfTwentyGoesAsTwoChunksAndBadPlacesAreRefused)
{
    expectChecksPassOnOwnDisplay([](MuDisplay& display) {
        keytest::KeyChecks checks;
        EXPECT_FALSE(display.driver->setText(u"ab", 0, 19, 0, 2));
        EXPECT_FALSE(display.driver->setText(u"ab", 2, 0, 0, 2));
        EXPECT_FALSE(display.driver->setText(u"ab", 0, 20, 0, 2));
        EXPECT_FALSE(display.driver->setText(u"ab", 0, 0, 0, 4)) << "boom application panel";
        EXPECT_EQ(4u, checks.count("KeyLedMU("));

        ASSERT_TRUE(display.driver->setText(u"ABCDEFGHIJKLMNOPQRST", 0, 0, 0, 2));
        Frames frames = display.frames.take(4);
        ASSERT_EQ(4u, frames.size()) << "nothing was sent for the refused texts";
        EXPECT_EQ((frames[0][1] + 1) & 0xFF, frames[2][1]) << "the next sequence number";
        frames[0][1] = 0;
        EXPECT_EQ((std::vector<int>{0, 0, 10, 0, 0, 'A', 'B', 'C'}), frames[0]);
        EXPECT_EQ((std::vector<int>{1, 'D', 'E', 'F', 'G', 'H', 'I', 'J'}), frames[1]);
        frames[2][1] = 0;
        EXPECT_EQ((std::vector<int>{0, 0, 10, 10, 0, 'K', 'L', 'M'}), frames[2]);
        EXPECT_EQ((std::vector<int>{1, 'N', 'O', 'P', 'Q', 'R', 'S', 'T'}), frames[3]);
        EXPECT_TRUE(proctest::waitFor([&] { return display.shell.sleeps().size() == 2; }));
    });
}

TEST(KeyLedMuTest, WithoutAcknowledgementAChunkWaits41ReadsAndTheTextIsPadded)
{
    expectChecksPassOnOwnDisplay([](MuDisplay& display) {
        display.frames.acknowledge = false;
        // Code 168 is dropped; the row is padded with blanks to 20 characters:
        // 19 display bytes in two chunks, both with the same sequence number,
        // since nothing was acknowledged.
        ASSERT_TRUE(display.driver->setText(u"a\u00A8b", 0, 0, 0, 2));
        Frames frames = display.frames.take(4);
        ASSERT_EQ(4u, frames.size());
        EXPECT_EQ(frames[0][1], frames[2][1]);
        frames[0][1] = frames[2][1] = 0;
        EXPECT_EQ((std::vector<int>{0, 0, 10, 0, 0, 'a', 'b', ' '}), frames[0]);
        EXPECT_EQ((std::vector<int>{0, 0, 9, 10, 0, ' ', ' ', ' '}), frames[2]);
        EXPECT_TRUE(proctest::waitFor([&] { return display.shell.sleeps().size() == 2 * 41; }));
        for (std::uint32_t sleep : display.shell.sleeps()) {
            EXPECT_EQ(25u, sleep);
        }
    });
}

TEST(KeyLedMuTest, MuLedsAreTheTwoWordsOfTheirModule)
{
    expectChecksPassOnOwnDisplay([](MuDisplay& display) {
        display.driver->panelLedOn(51, 2);
        EXPECT_EQ(0u, display.db.word(1));
        EXPECT_EQ(1u << 1, display.db.word(5)) << "key 133: LED 33 of module index 1";
        display.driver->panelLedOn(50, 2);
        EXPECT_EQ(1u << 3, display.db.word(0));
        display.driver->setLed(50, 1);
        EXPECT_EQ(KeyLedBase::kFlashMedium, display.driver->getLedState(0, 3));
        display.driver->blinkStep(KeyLedBase::kFlashMedium);
        EXPECT_EQ(0u, display.db.word(0)) << "toggled from on";
        display.driver->ledOff(51);
        EXPECT_EQ(0u, display.db.word(5));
        keytest::KeyChecks checks;
        display.driver->panelLedOn(50, 4);
        EXPECT_EQ(1u, checks.count("KeyLedMU(4)")) << "no MU LEDs on boom application panels";
    });
}

namespace {

// Keeps the mails instead of sending them.
class KeptLedMails : public KeepingMailServer {
public:
    // "process@module code command panel" per mail.
    std::vector<std::string> mails;

private:
    bool keep(const ProcessIdent& ident, ZelMail& mail) override
    {
        KeyLedMail led;
        led.fromMail(mail);
        mails.push_back(std::to_string(ident.getProcessId()) + "@" + std::to_string(ident.getModuleIndex()) + " " +
                        std::to_string(led.getCode()) + " " + std::to_string(led.getCommand()) + " " +
                        std::to_string(led.getPanel()));
        return mail.getMsgId() == KeyLedMail::kMessageId;
    }
};

} // namespace

TEST(KeyLedMuSlaveTest, EveryCommandGoesToTheDisplayProcessOfDisplay1)
{
    keytest::KeyModuleInfo info("LedNet");
    KeptLedMails kept;
    KeyLedMuSlave slave(&kept);
    slave.ledOn(40);
    slave.ledOff(41);
    slave.setLed(42, 2);
    slave.panelLedOn(43, 1);
    slave.panelLedOff(44, 5);
    slave.panelLedFlash(45, 0, 2);
    slave.bindLedItem(0, kCentralLeds, 161);
    slave.setKeyMap(nullptr);
    EXPECT_FALSE(slave.setText(u"ab", 0, 0, 0, 0));
    // Display 1 is module 10, index 0 of the displays.
    const std::string at = "-113@0 ";
    EXPECT_EQ((std::vector<std::string>{at + "40 4 -2", at + "41 3 -2", at + "42 2 -2", at + "43 4 1", at + "44 3 5",
                                        at + "45 0 2"}),
              kept.mails);
}
