// The operator ID file on real files in a temporary folder that stands for
// disk 2, with a disk serial and a local clock the test chooses.
#include "Base/login/IDFile.h"

#include <gtest/gtest.h>

#include <string>

#include "Hw/OshApplicationFolders.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneralTest/ManualClocks.h"
#include "file/FileTestSupport.h"

using zel::login::IDFile;

namespace {

// A date at 00:00 of the day that lies the given days from the clock's day.
ZelDateTime dayFrom(const ManualLocalClock& clock, std::int32_t days)
{
    ZelDateTime now;
    now.setDateTime(clock.time);
    return ZelDateTime(now.getDays() + days, 0);
}

class IDFileTest : public ::testing::Test {
protected:
    IDFileTest()
    {
        clock.setSeconds(1798000000);  // a day in 2026, around noon
        context.osShell = &disks;
        context.clock = &clock;
        context.settings = &settings;
        context.diskSerial = [this](ZelString& out) {
            out = serial.c_str();
            return !serial.empty();
        };
        context.rigSerialNumber = [] { return ZelString("0012 0345 06"); };
        context.machineType = [this] { return ZelString(machineType.c_str()); };
    }

    // A file with the given content; the key is sealed for the current
    // serial unless told otherwise.
    std::string sealed(const std::string& body)
    {
        IDFile file(context);
        std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<operator-id>\n" + body +
                           "\t<key>00000000000000000000000000000000</key>\n</operator-id>\n";
        const std::string key = file.seal(text, ZelString(serial.c_str()));
        return text.replace(text.find("<key>") + 5, 32, key);
    }
    IDFile& issue()
    {
        file = std::make_unique<IDFile>(context);
        file->setId("ID 1");
        file->setEmail("op@rig.example");
        file->setPassword("secret");
        file->setLevel(5);
        file->setValidThrough(dayFrom(clock, 30));
        return *file;
    }

    TestDisks disks;
    ManualLocalClock clock;
    zel::util::BaseProperties settings;
    std::string serial = "ab 12cd";
    std::string machineType;
    IDFile::Context context;
    std::unique_ptr<IDFile> file;
};

} // namespace

TEST_F(IDFileTest, SaveSealsThroughTheTemporaryFileAndLoadAcceptsIt)
{
    disks.write(2, "ID.XML", "old");
    ASSERT_TRUE(issue().save());
    EXPECT_FALSE(disks.exists(2, "ID_TMP.XML"));
    const std::string text = disks.read(2, "ID.XML");
    EXPECT_NE(std::string::npos, text.find("<access-level>SE</access-level>"));
    EXPECT_EQ(32u, file->getKey().getLength());

    IDFile loaded(context);
    ASSERT_TRUE(loaded.load());
    EXPECT_STREQ("ID 1", loaded.getId().c_str());
    EXPECT_STREQ("op@rig.example", loaded.getEmail().c_str());
    EXPECT_EQ(5, loaded.getLevel());
    EXPECT_TRUE(loaded.checkPassword("secret"));
    EXPECT_FALSE(loaded.checkPassword("Secret"));
    EXPECT_EQ(5, loaded.accessLevel(nullptr, false));
}

TEST_F(IDFileTest, AnyChangedByteOrAnotherDiskOrSealWordBreaksTheSeal)
{
    ASSERT_TRUE(issue().save());
    const std::string good = disks.read(2, "ID.XML");
    struct Case {
        const char* name;
        std::string text;
        std::string serial;
        bool accepted;
    };
    std::string upperKey = good;
    for (std::size_t i = good.find("<key>") + 5; i < good.find("</key>"); ++i) {
        upperKey[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(upperKey[i])));
    }
    std::string levelChanged = good;
    levelChanged.replace(levelChanged.find(">SE<") + 1, 2, "VO");
    std::string blank = good;
    blank.insert(blank.find("<email>"), " ");
    std::string lineEnd = good;
    lineEnd.insert(lineEnd.find("\n"), "\r");
    const Case cases[] = {
        {"unchanged", good, serial, true},
        {"key in upper case", upperKey, serial, true},
        {"level edited", levelChanged, serial, false},
        {"a blank added", blank, serial, false},
        {"a line end changed", lineEnd, serial, false},
        {"another disk", good, "XY 99", false},
        {"no disk serial", good, "", false},
        {"no key", "<operator-id><ID>x</ID></operator-id>", serial, false},
        {"broken XML", "<operator-id><ID>x</I><key>1</key>", serial, false},
    };
    const std::string original = serial;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FailedChecks asserts;
        disks.write(2, "ID.XML", c.text);
        serial = c.serial;
        IDFile loaded(context);
        EXPECT_EQ(c.accepted, loaded.load());
        if (!c.accepted) {
            EXPECT_EQ(0, loaded.getLevel());
        }
        serial = original;
    }
    disks.write(2, "ID.XML", good);
    settings.setProperty<std::string>("SealWord", "otherwords");
    EXPECT_FALSE(IDFile(context).load());
}

TEST_F(IDFileTest, APlaceholderSerialSealsByTheIdAndIsAlwaysCompared)
{
    serial = OSH_DRIVE_SERIAL;
    ASSERT_TRUE(issue().save());
    EXPECT_TRUE(IDFile(context).load());

    // A hand-written file whose ID is the placeholder itself is refused.
    disks.write(2, "ID.XML", std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<operator-id>\n\t<ID>") +
                             OSH_DRIVE_SERIAL +
                             "</ID>\n\t<access-level>DEV</access-level>\n\t<valid-through>2099-01-01</valid-through>\n"
                             "\t<email>x</email>\n\t<password>x</password>\n\t<key>" + std::string(32, 'f') +
                             "</key>\n</operator-id>\n");
    IDFile forged(context);
    EXPECT_FALSE(forged.load());
    EXPECT_EQ(0, forged.getLevel());
}

TEST_F(IDFileTest, ParsedContentKeepsItsLengthsAndNames)
{
    struct Case {
        const char* name;
        std::string body;
        bool loaded;
        std::int32_t level;
        std::size_t idLength;
        bool failedCheck;
    };
    const std::string head = "\t<ID>A</ID>\n\t<access-level>OP3</access-level>\n\t<valid-through>2099-01-01</valid-through>\n";
    const std::string tail = "\t<email>e</email>\n\t<password>p</password>\n";
    const Case cases[] = {
        {"complete", head + tail, true, 3, 1, false},
        {"over-long ID is cut", "\t<ID>" + std::string(300, 'i') + "</ID>\n" + head.substr(head.find("\t<access")) + tail,
         true, 3, 199, false},
        {"unknown level name", "\t<ID>A</ID>\n\t<access-level>BOSS</access-level>\n\t<valid-through>2099-01-01</valid-through>\n" + tail,
         true, -1, 1, true},
        {"lower-case level name", "\t<ID>A</ID>\n\t<access-level>dev</access-level>\n\t<valid-through>2099-01-01</valid-through>\n" + tail,
         true, -1, 1, true},
        {"missing e-mail", head + "\t<password>p</password>\n", false, 0, 1, false},
        {"a date with words", "\t<ID>A</ID>\n\t<access-level>OP3</access-level>\n\t<valid-through>2026-dec-01</valid-through>\n" + tail,
         false, 0, 1, false},
        {"a date of two parts", "\t<ID>A</ID>\n\t<access-level>OP3</access-level>\n\t<valid-through>2026-12</valid-through>\n" + tail,
         false, 0, 1, false},
        {"missing ID", head.substr(head.find("\t<access")) + tail, false, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FailedChecks asserts;
        disks.write(2, "ID.XML", sealed(c.body));
        IDFile loaded(context);
        EXPECT_EQ(c.loaded, loaded.load());
        EXPECT_EQ(c.level, loaded.getLevel());
        if (c.loaded) {
            EXPECT_EQ(c.idLength, static_cast<std::size_t>(loaded.getId().getLength()));
        }
        EXPECT_EQ(c.failedCheck, !asserts.files().empty());
    }
}

TEST_F(IDFileTest, GrantsByNumberAndTypeExpireAtTheStartOfTheirDayAndExtendOnce)
{
    machineType = "RB60";
    IDFile& issued = issue();
    issued.setLevel(1);
    issued.setValidThrough(dayFrom(clock, 100));
    issued.addMachine("0012 0345 06", "", "SE", dayFrom(clock, -1));
    issued.addMachine("", "RB60", "OP2", dayFrom(clock, 1));
    issued.addMachine("9999 9999 99", "OTHER", "DEV", dayFrom(clock, 100));
    ASSERT_TRUE(issued.save());

    IDFile loaded(context);
    ASSERT_TRUE(loaded.load());
    bool expired = false;
    // The OP2 grant of tomorrow holds; SE expired yesterday.
    EXPECT_EQ(2, loaded.accessLevel(&expired, false));
    EXPECT_TRUE(expired);
    EXPECT_EQ(dayFrom(clock, 1), loaded.validThrough());

    EXPECT_EQ(5, loaded.accessLevel(&expired, true));
    EXPECT_TRUE(loaded.isExtended());
    EXPECT_NE(std::string::npos, disks.read(2, "ID.XML").find("<extended>1</extended>"));

    IDFile again(context);
    ASSERT_TRUE(again.load());
    EXPECT_EQ(5, again.accessLevel(nullptr, false));
    EXPECT_EQ(dayFrom(clock, 14), again.validThrough());
    // At noon of the day the extension runs to, it has expired since 00:00,
    // and is not extended again; OP2 has expired too.
    clock.advanceSeconds(14 * 86400);
    EXPECT_EQ(1, again.accessLevel(&expired, true));
    EXPECT_FALSE(expired);

    machineType = "";
    IDFile byNumberOnly(context);
    ASSERT_TRUE(byNumberOnly.load());
    EXPECT_EQ(1, byNumberOnly.accessLevel(nullptr, false));
}
