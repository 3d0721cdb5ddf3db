/*
 * Checks how configurations are loaded from a text file, written back to it, and packed into CAN
 * frames and unpacked again. Configuration keeps static state: the list of living objects, the
 * disk and CAN access, the startup flags and the file name. An object joins the list when it is
 * constructed and leaves it when destroyed, and the static calls work through that list in order.
 * The fixture therefore resets the static state around each test, and the tests create their
 * configurations as locals, which are gone before the fixture is.
 */
#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Hw/file_shell.h"
#include "ZelBasic/ZelText.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/database/Configuration.h"
#include "ZelGeneral/database/InitDoneFlag.h"
#include "can/LoopbackCan.h"
#include "file/FileTestSupport.h"

namespace {

// Global because the print hook is a plain function pointer and cannot carry an object.
std::string g_printed;

// Text beyond 511 characters is cut off in g_printed, while the return value is still the full
// length.
int capturePrint(const char* format, ...)
{
    char buffer[512];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    g_printed += buffer;
    return n;
}

// Three numeric items of different ranges.
class MachineConf : public Configuration {
public:
    // The ranges need 3, 1 and 8 bits. With the 8 bits of the id that makes 20, so the encoded
    // frame is 3 bytes long.
    explicit MachineConf(int id = 5, const char* file = "SYSCONF.TXT") : Configuration(id, file, 3)
    {
        addItem(0, "USE_MACHINE_TYPE", 0, 7, 1);
        addItem(1, "USE_SWITCH", 0, 1, 0);
        addItem(2, "BOOM_LENGTH", -100, 100, 10);
    }
    void onFileUnverified() override { ++unverified; }
    int unverified = 0;
};

// Items of one range, named "<prefix><index>".
class UniformConf : public Configuration {
public:
    // Each item starts at its minimum, which is packed as 0.
    UniformConf(int id, int count, int minimum, int maximum, const char* prefix = "ITEM_")
        : Configuration(id, "SYSCONF.TXT", count)
    {
        for (int i = 0; i < count; ++i) {
            addItem(i, (std::string(prefix) + std::to_string(i)).c_str(), minimum, maximum, minimum);
        }
    }
    // Writes the value directly: no range check is made, and the file value and loaded value stay
    // as they were.
    void setValue(int index, std::int32_t value) { item(index).value = value; }
};

// One text value under the key "RIG_NAME".
class TextConf : public Configuration {
public:
    // The fourth constructor argument is the key whose line is passed as text to setString()
    // instead of being read as numbers.
    TextConf() : Configuration(7, "SYSCONF.TXT", 1, "RIG_NAME") { addItem(0, "RIG_NAME", 0, 0, 0); }
    bool setString(ZelString value) override
    {
        text = value;
        return true;
    }
    bool printString(ZelText& file) override { return file.writeLine(ZelString("RIG_NAME ") + text, true); }
    void listString(ZelList<ZelString>& lines) override { lines.addTail(ZelString("RIG_NAME ") + text); }
    ZelString text;
};

std::vector<std::string> listed()
{
    ZelList<ZelString> lines;
    Configuration::listConfigurations(lines);
    std::vector<std::string> out;
    for (auto n = lines.getHead(); n != nullptr; n = n->next) {
        out.emplace_back(n->value.c_str());
    }
    return out;
}

// An item holds three numbers. For a line "BOOM_LENGTH 3 4" the file value is 3, while the value
// and the loaded value are both 4.
void expectItem(const Configuration& conf, int index, std::int32_t fileValue, std::int32_t value,
                std::int32_t loadedValue)
{
    const ConfigItem& item = conf.getItem(index);
    EXPECT_EQ(item.fileValue, fileValue) << item.name.c_str();
    EXPECT_EQ(item.value, value) << item.name.c_str();
    EXPECT_EQ(item.loadedValue, loadedValue) << item.name.c_str();
}

class ConfigurationTest : public ::testing::Test {
protected:
    // The reset comes first so that nothing left by an earlier test is mixed with the new disk and
    // CAN access.
    ConfigurationTest()
    {
        Configuration::resetStartup();
        Configuration::setOsShell(&disks);
        Configuration::setCanAccess(&can);
        m_savedPrint = printHook;
        printHook = capturePrint;
        g_printed.clear();
    }
    // Runs while disks and can still exist, so the static pointers are cleared before their
    // targets go. Write protection is switched on again because the rewrite test lifts it, and the
    // start state is set back to 0 for the test that changes it.
    ~ConfigurationTest() override
    {
        printHook = m_savedPrint;
        FSH_setApplicationDiskWriteProtected(true);
        Configuration::setOsShell(nullptr);
        Configuration::setCanAccess(nullptr);
        Configuration::resetStartup();
        Configuration::setStartState(0);
    }
    void writeFile(const std::string& content) { disks.write(1, "SYSCONF.TXT", content); }

    TestDisks disks;
    FailedChecks checks;
    LoopbackCan can;

private:
    PrintHookFunction m_savedPrint;
};

TEST_F(ConfigurationTest, FileLinesSetClampAndIgnore)
{
    MachineConf conf;
    writeFile("! USE_SWITCH 1\r\n"
              "USE_MACHINE_TYPE 3\r\n"
              " !USE_SWITCH 1\n"
              "use_switch 1\n"
              "USE_SWITCH 5 9\n"
              "BOOM_LENGTH 20 30\n"
              "BOOM_LENGTH -5 -200 trailing words\n"
              "UNKNOWN 4\n"
              "USE_MACHINE_TYPE\n"
              "USE_MACHINE_TYPE x 2\n");
    EXPECT_TRUE(Configuration::loadConfigurations());
    EXPECT_TRUE(conf.isLoaded());
    // The single number 3 serves as file value and value. The later lines with no number or with
    // "x" leave it alone.
    expectItem(conf, 0, 3, 3, 3);
    // Both 5 and 9 are above the maximum, so each is brought down to 1 and reported.
    expectItem(conf, 1, 1, 1, 1);
    // The last BOOM_LENGTH line counts. Its -5 is in range and stays as the file value, while -200
    // is raised to the minimum of -100. Words after the second number are ignored.
    expectItem(conf, 2, -5, -100, -100);
    // USE_SWITCH: value and file value; BOOM_LENGTH: value.
    EXPECT_EQ(checks.count(), 3U);
    EXPECT_TRUE(Configuration::isConfigurationRewriteNeeded());
    EXPECT_FALSE(Configuration::isDefaultConfigurationUsed());
    EXPECT_NE(g_printed.find("Configuration loaded with CfgId = 5 \n"), std::string::npos);

    // Copies the file value over the value, so -5 replaces the clamped -100. restoreDefaults()
    // then brings back the numbers given to addItem().
    conf.applyFileValues();
    EXPECT_EQ(conf.getItem(2).value, -5);
    conf.restoreDefaults();
    EXPECT_EQ(conf.getItem(0).value, 1);
    EXPECT_EQ(conf.getItem(2).value, 10);
}

TEST_F(ConfigurationTest, TwoNumberFileNeedsNoRewriteAndLastLineWins)
{
    MachineConf conf;
    writeFile("BOOM_LENGTH 1 2\nBOOM_LENGTH 3 4\n");
    EXPECT_TRUE(Configuration::loadConfigurations());
    expectItem(conf, 2, 3, 4, 4);
    // An item the file does not mention has its default in all three numbers.
    expectItem(conf, 0, 1, 1, 1);
    EXPECT_FALSE(Configuration::isConfigurationRewriteNeeded());
}

TEST_F(ConfigurationTest, LoadedConfigurationIsNotReadAgainUntilCleared)
{
    MachineConf conf;
    writeFile("USE_MACHINE_TYPE 2 2\n");
    EXPECT_TRUE(conf.read());
    writeFile("USE_MACHINE_TYPE 6 6\n");
    // Returns true without reading, since the configuration already counts as loaded: the 6 in the
    // file is not seen until clearLoaded().
    EXPECT_TRUE(conf.read());
    EXPECT_EQ(conf.getItem(0).value, 2);
    conf.clearLoaded();
    EXPECT_FALSE(conf.isLoaded());
    EXPECT_TRUE(conf.read());
    EXPECT_EQ(conf.getItem(0).value, 6);
}

TEST_F(ConfigurationTest, MissingFileKeepsDefaultsAndIsNotRewritten)
{
    MachineConf first(5);
    UniformConf second(6, 2, 0, 3);
    // read() alone fails on a missing file and leaves the configuration unloaded.
    // loadConfigurations() goes further: it settles for the defaults, marks every configuration
    // loaded and returns true.
    EXPECT_FALSE(first.read());
    EXPECT_FALSE(first.isLoaded());
    EXPECT_TRUE(Configuration::loadConfigurations());
    EXPECT_TRUE(first.isLoaded());
    EXPECT_TRUE(second.isLoaded());
    expectItem(first, 2, 10, 10, 10);
    EXPECT_TRUE(Configuration::isDefaultConfigurationUsed());
    // A missing file asks for no rewrite, so none is created with the defaults in it.
    EXPECT_FALSE(Configuration::isConfigurationRewriteNeeded());
    EXPECT_EQ(g_printed, "Config not loaded, defaults are used\nConfig not loaded, defaults are used\n");
    EXPECT_FALSE(disks.exists(1, "SYSCONF.TXT"));
}

TEST_F(ConfigurationTest, OversizedInputIsRefusedOrSaturated)
{
    MachineConf conf;
    // Five cases: a key of 250 characters, a line too long to be read in one piece, a plain line
    // that must still work after them, a text value of 250 characters, and numbers beyond 32 bits.
    writeFile(std::string(250, 'K') + " 1 1\n" + "USE_MACHINE_TYPE" + std::string(290, ' ') + "4\n" +
              "USE_SWITCH 1 1\n" + "RIG_NAME " + std::string(250, 'v') + "\n" +
              "BOOM_LENGTH 99999999999 -99999999999\n");
    EXPECT_TRUE(conf.read());
    // The long key, then value and file value of BOOM_LENGTH.
    EXPECT_EQ(checks.count(), 3U);
    // The number of the long line arrives as a piece of its own, without a key.
    EXPECT_EQ(conf.getItem(0).value, 1);
    EXPECT_EQ(conf.getItem(1).value, 1);
    // Numbers too large for 32 bits end at the limits of the item, 100 and -100.
    expectItem(conf, 2, 100, -100, -100);

    // The long word was reported when the first configuration met it: the
    // second reports only the too long value of its own line.
    TextConf text;
    text.text = "kept";
    EXPECT_TRUE(text.read());
    // One more than before: the text value is too long, so setString() is not given it and "kept"
    // stays.
    EXPECT_EQ(checks.count(), 4U);
    EXPECT_EQ(std::string(text.text.c_str()), "kept");
}

TEST_F(ConfigurationTest, FaultsOfTheFileNameItAndItsLine)
{
    MachineConf conf;
    UniformConf other(6, 2, 0, 3);
    writeFile("! a comment\r\n"
              "USE_SWITCH 99999 -77\r\n" +
              std::string(250, 'K') + "\n" + "BOOM_LENGTH 5 5\n");
    EXPECT_TRUE(Configuration::loadConfigurations());
    EXPECT_EQ(checks.count(), 3U);
    // The second number is the value, so -77 becomes 0. The first is the file value, so 99999
    // becomes 1.
    EXPECT_TRUE(checks.contains("SYSCONF.TXT line 2: USE_SWITCH -77 is not 0 to 1, 0 is used"));
    EXPECT_TRUE(checks.contains("SYSCONF.TXT line 2: USE_SWITCH 99999 is not 0 to 1, 1 is used"));
    EXPECT_TRUE(checks.contains("SYSCONF.TXT line 3: a word of more than 199 characters"));
    EXPECT_EQ(g_printed.find("defaults are used"), std::string::npos) << g_printed;
}

TEST_F(ConfigurationTest, AFileThatSetsNothingIsNamedWithTheDefaultsInUse)
{
    const std::string said = "SYSCONF.TXT holds no configuration item: the defaults are used\n";
    // The length 13 is given because the garbage contains zero bytes, at which a plain literal
    // would end. "BOOM_LENG" is a key cut short, as in a file that was only partly written.
    for (const std::string& content :
         {std::string(), std::string("\xff\xfe\x01garbage\n\x00\x00", 13), std::string("! only a comment\n"),
          std::string("BOOM_LENG")}) {
        // Needed in each round because the startup flags are static. The configurations of the
        // round before have already left the list.
        Configuration::resetStartup();
        g_printed.clear();
        MachineConf conf;
        UniformConf other(6, 2, 0, 3);
        writeFile(content);
        EXPECT_TRUE(Configuration::loadConfigurations());
        EXPECT_EQ(conf.getItem(2).value, 10);
        // The flag stands for a missing file. Here the file was there, so it stays false although
        // the values are the defaults.
        EXPECT_FALSE(Configuration::isDefaultConfigurationUsed());
        // Each configuration reports itself loaded, and the remark about the file follows once
        // after both.
        EXPECT_EQ(g_printed, "Configuration loaded with CfgId = 5 \nConfiguration loaded with CfgId = 6 \n" + said)
            << content;
    }
}

TEST_F(ConfigurationTest, RewriteTurnsFileIntoTwoNumberForm)
{
    MachineConf machine(5);
    TextConf text;
    // Has no items, but still gets its block in the file: two separators with nothing between
    // them.
    UniformConf silent(9, 0, 0, 0);
    writeFile("USE_MACHINE_TYPE 3\nRIG_NAME Kal-7\nBOOM_LENGTH -4 8\n");
    EXPECT_TRUE(Configuration::loadConfigurations());
    EXPECT_EQ(std::string(text.text.c_str()), "Kal-7");
    ASSERT_TRUE(Configuration::isConfigurationRewriteNeeded());
    // The application disk is write-protected by default here; the fixture's destructor protects
    // it again.
    FSH_setApplicationDiskWriteProtected(false);
    Configuration::writeActualModuleConfiguration();
    const std::string sep = "!===================================\r\n";
    // Numeric lines hold the padded key, the file value and then the value, so BOOM_LENGTH reads
    // "-4 8". The text line is the one printString() writes.
    const std::string expected = sep + "!\r\n! Actual Module Configuration\r\n!\r\n" + sep + "!\r\n" + sep +
                                 "USE_MACHINE_TYPE               3 3\r\n"
                                 "USE_SWITCH                     0 0\r\n"
                                 "BOOM_LENGTH                    -4 8\r\n" +
                                 sep + "!\r\n" + sep + "RIG_NAME Kal-7\r\n" + sep + "!\r\n" + sep + sep + "!\r\n";
    EXPECT_EQ(disks.read(1, "SYSCONF.TXT"), expected);

    // The rewritten file reads back to the same values, with nothing left to rewrite.
    machine.clearLoaded();
    EXPECT_TRUE(Configuration::loadConfigurations());
    EXPECT_FALSE(Configuration::isConfigurationRewriteNeeded());
    expectItem(machine, 0, 3, 3, 3);
    expectItem(machine, 2, -4, 8, 8);
}

TEST_F(ConfigurationTest, ItemWidths)
{
    // The width is the number of bits needed for maximum - minimum: 3 to 10 spans 7 and takes 3
    // bits, 0 to 256 takes 9. The full 32-bit range spans more than a signed 32-bit number can
    // hold and must still give 32. A range of one value, or a reversed one, takes 1 bit.
    const struct {
        std::int32_t minimum;
        std::int32_t maximum;
        std::int32_t width;
    } cases[] = {{0, 0, 1},     {0, 1, 1},        {0, 2, 2},      {-1, 2, 2},     {0, 4, 3},
                 {3, 10, 3},    {0, 255, 8},      {0, 65535, 16}, {0, 999999, 20}, {0, 256, 9},
                 {INT32_MIN, INT32_MAX, 32}, {5, 4, 1}};
    for (const auto& c : cases) {
        ConfigItem item;
        item.minimum = c.minimum;
        item.maximum = c.maximum;
        EXPECT_EQ(Configuration::itemWidth(item), c.width) << c.minimum << ".." << c.maximum;
    }
    UniformConf conf(1, 3, 0, 255);
    // 8 bits for the id and 3 * 8 for the items make 32 of the 64 bits in a frame.
    EXPECT_EQ(conf.getBitsNeeded(), 32);
    EXPECT_EQ(conf.getBitsFree(), 32);
}

TEST_F(ConfigurationTest, EncodePacksFieldsLeastSignificantBitFirst)
{
    std::uint8_t data[8];
    UniformConf byte(0x21, 1, 0, 255);
    byte.setValue(0, 200);
    EXPECT_EQ(byte.encode(data), 2);
    EXPECT_EQ(data[0], 0x21);
    EXPECT_EQ(data[1], 200);

    // Only the low byte of the id is kept, so 0x122 becomes 0x22. The 53 one-bit items and the id
    // take 61 bits, which leaves 3.
    UniformConf bits(0x122, 53, 0, 1);
    EXPECT_EQ(bits.getConfigurationId(), 0x22);
    bits.setValue(0, 1);
    bits.setValue(8, 1);
    bits.setValue(52, 1);
    EXPECT_EQ(bits.getBitsFree(), 3);
    EXPECT_EQ(bits.encode(data), 8);
    // Item n lies in byte 1 + n / 8 at bit n % 8. Item 52 is therefore bit 4 of byte 7, which is
    // 0x10.
    const std::uint8_t expected[8] = {0x22, 0x01, 0x01, 0, 0, 0, 0, 0x10};
    EXPECT_EQ(std::vector<std::uint8_t>(data, data + 8), std::vector<std::uint8_t>(expected, expected + 8));

    UniformConf offset(3, 2, -4, 3);
    offset.setValue(0, -4);
    offset.setValue(1, 3);
    EXPECT_EQ(offset.encode(data), 2);
    // What is packed is the distance from the minimum: -4 gives 0 and 3 gives 7. The second
    // three-bit field starts at bit 3, so the byte is 7 << 3 = 0x38.
    EXPECT_EQ(data[1], 0x38);

    // Seven bytes of items and the id fill the frame exactly. With 57 items of one bit the total
    // would be 65, and encode() returns 0 without a failed check.
    UniformConf seven(4, 7, 0, 255);
    EXPECT_EQ(seven.encode(data), 8);
    UniformConf tooMany(4, 57, 0, 0);
    EXPECT_EQ(tooMany.encode(data), 0);
    EXPECT_EQ(checks.count(), 0U);
}

TEST_F(ConfigurationTest, FieldsBeyondTheFrameAreReported)
{
    UniformConf wide(8, 5, 0, 65535);
    // 8 + 5 * 16 = 88 bits, 24 more than a frame holds.
    EXPECT_EQ(wide.getBitsFree(), -24);
    for (int i = 0; i < 5; ++i) {
        wide.setValue(i, 0xFFFF);
    }
    std::uint8_t data[8];
    EXPECT_EQ(wide.encode(data), 8);
    EXPECT_EQ(checks.count(), 1U);
    EXPECT_TRUE(wide.decode(data));
    EXPECT_EQ(checks.count(), 2U);
    // The third field ends at bit 56 of the frame, so it comes through whole. The fourth is the
    // first that does not fit.
    EXPECT_EQ(wide.getItem(2).value, 0xFFFF);
}

TEST_F(ConfigurationTest, DecodeTakesOnlyItsOwnIdAndClampsOverlargeFields)
{
    MachineConf machine(5);
    UniformConf three(6, 2, 10, 12);
    std::uint8_t data[8] = {6, 0x0F, 0, 0, 0, 0, 0, 0};
    Configuration::receiveConfiguration(data);
    EXPECT_FALSE(machine.isLoaded());
    EXPECT_TRUE(three.isLoaded());
    // A two-bit field of 3 would be 13, beyond the maximum 12.
    EXPECT_EQ(three.getItem(0).value, 12);
    EXPECT_EQ(three.getItem(1).value, 12);
    // Decoding sets the value but not the file value, which keeps its default of 10.
    EXPECT_EQ(three.getItem(0).fileValue, 10);
    EXPECT_EQ(checks.count(), 2U);
    // One configuration is still waiting for its frame, and the answer is true only once all are
    // loaded.
    EXPECT_FALSE(Configuration::areConfigurationsLoaded());

    // Adding an item at an index already in use replaces it, and its value starts at the new
    // default. This gives the frame 6 and -37; the two calls after encode() put other values in,
    // so that decoding has something to change.
    machine.addItem(2, "BOOM_LENGTH", -100, 100, -37);
    machine.addItem(0, "USE_MACHINE_TYPE", 0, 7, 6);
    ASSERT_EQ(machine.encode(data), 3);
    machine.addItem(0, "USE_MACHINE_TYPE", 0, 7, 1);
    machine.addItem(2, "BOOM_LENGTH", -100, 100, 0);
    // The frame carries id 5, so the configuration with id 6 turns it down. receiveConfiguration()
    // finds the right one by offering it to the list.
    EXPECT_FALSE(three.decode(data));
    Configuration::receiveConfiguration(data);
    EXPECT_TRUE(machine.isLoaded());
    EXPECT_EQ(machine.getItem(0).value, 6);
    EXPECT_EQ(machine.getItem(2).value, -37);
    EXPECT_TRUE(Configuration::areConfigurationsLoaded());
}

TEST_F(ConfigurationTest, SendConfigurationsSendsEveryFrameInListOrder)
{
    UniformConf first(1, 1, 0, 255);
    UniformConf second(2, 2, 0, 65535);
    first.setValue(0, 9);
    second.setValue(1, 0x1234);
    // The mail is a template: its addressing goes out with each frame, while the length and data
    // come from the configuration.
    CanMail mail;
    mail.net = 0;
    mail.functionCode = 14;
    mail.broadcast = true;
    mail.module = -1;
    Configuration::sendConfigurations(mail);
    const std::vector<CanMail> frames = can.sent(14);
    ASSERT_EQ(frames.size(), 2U);
    EXPECT_EQ(frames[0].length, 2);
    EXPECT_EQ(frames[0].data[0], 1);
    EXPECT_EQ(frames[0].data[1], 9);
    EXPECT_EQ(frames[1].length, 5);
    EXPECT_EQ(frames[1].data[0], 2);
    // The second 16-bit item follows the id and the first item, so it starts at byte 3, low byte
    // first.
    EXPECT_EQ(frames[1].data[3], 0x34);
    EXPECT_EQ(frames[1].data[4], 0x12);
    EXPECT_TRUE(frames[1].broadcast);
    EXPECT_EQ(frames[1].module, -1);
}

TEST_F(ConfigurationTest, ListingAndFileUnverifiedFollowTheList)
{
    MachineConf machine(5);
    {
        // Goes out of scope at once and must be missing from the listing and from the
        // notification.
        UniformConf gone(6, 1, 0, 1, "GONE_");
    }
    TextConf text;
    text.setString(ZelString("Rig-1"));
    const std::vector<std::string> expected = {"USE_MACHINE_TYPE               1",
                                               "USE_SWITCH                     0",
                                               "BOOM_LENGTH                    10", "RIG_NAME Rig-1"};
    EXPECT_EQ(listed(), expected);
    // Reaches the configurations through the list, and MachineConf counts the call once.
    Configuration::notifyFileUnverified();
    EXPECT_EQ(machine.unverified, 1);
}

TEST_F(ConfigurationTest, ConstructionChecks)
{
    // A negative count is reported and treated as 0.
    UniformConf negative(1, -3, 0, 1);
    EXPECT_EQ(negative.getItemCount(), 0);
    EXPECT_EQ(checks.count(), 1U);
    EXPECT_EQ(std::string(Configuration::getConfigurationFileName().c_str()), "SYSCONF.TXT");
    // The file name is shared by all configurations. A different one adds two failed checks, which
    // between them name both files.
    MachineConf other(2, "OTHER.TXT");
    EXPECT_EQ(checks.count(), 3U);
    EXPECT_TRUE(checks.contains("SYSCONF.TXT"));
    EXPECT_TRUE(checks.contains("OTHER.TXT"));
    MachineConf unnamed(3, "");
    EXPECT_EQ(checks.count(), 3U);
    EXPECT_EQ(std::string(Configuration::getConfigurationFileName().c_str()), "SYSCONF.TXT");
    // Index 3 lies outside the three items and 5 to 1 is a reversed range; each adds one failed
    // check.
    unnamed.addItem(3, "OUTSIDE", 0, 1, 0);
    unnamed.addItem(1, "REVERSED", 5, 1, 0);
    EXPECT_EQ(checks.count(), 5U);
}

TEST_F(ConfigurationTest, LoadedStateLatches)
{
    UniformConf first(1, 1, 0, 1);
    UniformConf second(2, 1, 0, 1);
    // accept() and setLoaded() both make a configuration count as loaded.
    first.accept();
    EXPECT_FALSE(Configuration::areConfigurationsLoaded());
    second.setLoaded();
    EXPECT_TRUE(Configuration::areConfigurationsLoaded());
    first.clearLoaded();
    // Once all were loaded the overall answer stays true, even when one configuration is cleared
    // again. resetStartup() in the fixture keeps this from reaching the next test.
    EXPECT_TRUE(Configuration::areConfigurationsLoaded());
}

TEST_F(ConfigurationTest, StartStateAndMilestones)
{
    Configuration::setStartState(4);
    // The start state is read back as the configuration id at first. Each milestone then replaces
    // it with its own number: 1, 7 and 11.
    EXPECT_EQ(Configuration::getCfgId(), 4);
    EXPECT_FALSE(Configuration::isConfigurationChecked());
    Configuration::setConfigurationChecked();
    EXPECT_TRUE(Configuration::isConfigurationChecked());
    EXPECT_EQ(Configuration::getStartState(), 1);
    EXPECT_FALSE(Configuration::isSystemPrestarted());
    Configuration::setSystemPrestarted();
    EXPECT_TRUE(Configuration::isSystemPrestarted());
    EXPECT_EQ(Configuration::getStartState(), 7);
    EXPECT_FALSE(Configuration::isSystemStarted());
    Configuration::setSystemStarted();
    EXPECT_TRUE(Configuration::isSystemStarted());
    EXPECT_EQ(Configuration::getStartState(), 11);

    InitDoneFlag flag;
    EXPECT_FALSE(flag.isSet());
    flag.set();
    EXPECT_TRUE(flag.isSet());
}

} // namespace
