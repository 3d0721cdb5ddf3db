// Control variables, their registry and CONTROLVARIABLES.XML. The variables
// of a test are registered before its database is made.
#include "HelvikBase/ControlVariables.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "HelvikModuleInfoFixture.h"
#include "HelvikTestSupport.h"
#include "TestDataBase.h"
#include "support/PrintCapture.h"
#include "ZelGeneral/database/DataBaseAccess.h"

namespace {

// Drives control variables from their registration to the file on disk 2 and back. Tests make the
// variables first and the ControlVariables registry after them, so that the registry, which hands
// out pointers to them, is destroyed before they are. In the tests with a file, the variables are
// registered, the database is started, and applyFile then takes over the values of
// CONTROLVARIABLES.XML. After that, a setter that changes a value also stores its entry in the
// file. ControlVariableFile is used alone as well, to check what is read, reported and written.
class VariableCountingObserver : public Observer {
public:
    void update(Observable&) override { ++updates; }
    int updates = 0;
};

// Disk 2 is a folder that does not exist: nothing can be written there.
class MissingSlot : public helviktest::TestDisks {
public:
    const char* OSH_getDiskPath(int disk) override
    {
        return disk == 2 ? "\\nonexistent-helvik-slot\\" : TestDisks::OSH_getDiskPath(disk);
    }
};

// What was printed while the capture lives, in one text.
std::string textOf(const PrintCapture& printed)
{
    std::string text;
    // No separator is put between the pieces: the expected messages end in a line feed of their
    // own.
    for (const std::string& line : printed.all()) {
        text += line;
    }
    return text;
}

std::string entry(const char* kind, const char* name, const char* value)
{
    return std::string("<") + kind + ">\r\n<name>" + name + "</name>\r\n<value>" + value + "</value>\r\n</" + kind +
           ">\r\n";
}

// The result is compared byte for byte with the file on disk, so the CRLF line ends here are part
// of what the tests expect.
std::string fileOf(const std::string& entries)
{
    return "<ControlVariables>\r\n" + entries + "</ControlVariables>\r\n";
}

class ControlVariablesTest : public ::testing::Test {
protected:
    // Registers the variables in the order given, then starts the database.
    static void startWith(ControlVariables& registry, std::initializer_list<ControlVariable*> variables)
    {
        for (ControlVariable* variable : variables) {
            registry.addVariable(variable);
        }
        helviktest::startDataBase();
    }

    helviktest::Shell shell;
    helviktest::SimulatorModuleInfo moduleInfo;
    // Belongs to the fixture and so outlives the registries and files that the tests make as
    // locals with its address.
    helviktest::TestDisks disks;
};

TEST_F(ControlVariablesTest, KindsStartFromTheirDefaults)
{
    // A bool starts true for a default above zero: 0.5 gives true, while 0.0 and -1.0 give false.
    EXPECT_TRUE(ControlBool("a", 0.5).getValue());
    EXPECT_FALSE(ControlBool("b", 0.0).getValue());
    EXPECT_FALSE(ControlBool("c", -1.0).getValue());
    // The default is cut toward zero and not rounded: 2.9 becomes 2 and -2.9 becomes -2.
    EXPECT_EQ(2, ControlLong("d", -10, 2.9, 10).getValue());
    EXPECT_EQ(-2, ControlLong("e", -10, -2.9, 10).getValue());
    // 1e12 lies inside the limits given but does not fit 32 bits, so the value stops at INT32_MAX.
    EXPECT_EQ(INT32_MAX, ControlLong("e2", 0, 1e12, 1e13).getValue());
    ControlDouble f("f", 0.0, 1.5, 3.0);
    EXPECT_DOUBLE_EQ(1.5, f.getValue());
    EXPECT_EQ(DB_KIND_DOUBLE, f.getValueType());
    // Each new variable takes the next id, so no other variable may be made between f and this
    // one.
    EXPECT_EQ(f.getId() + 1, ControlBool("g", 0).getId());

    helviktest::Checks checks;
    // A setter of another kind converts nothing: it fails its own check and leaves the value at
    // 1.5. The texts below are in the order of these four calls.
    f.setDWord(1);
    f.setBool(true);
    f.setLong(1);
    ControlBool("h", 0).setDouble(1.0);
    EXPECT_EQ((std::vector<std::string>{"ControlVariable@72", "ControlVariable@66", "ControlVariable@60",
                                        "ControlVariable@54"}),
              checks.texts());
    EXPECT_DOUBLE_EQ(1.5, f.getValue());

    ControlDouble wide("w", -123456.4, 0.0, 5.0);
    EXPECT_EQ(8, displayWidthOf(wide, 2));
    EXPECT_EQ(7, displayWidthOf(f, 0));
}

TEST_F(ControlVariablesTest, ChangesWriteTheItemAndTellTheObservers)
{
    ControlDouble speed("Speed", 0.0, 1.0, 10.0);
    ControlLong count("Count", 0, 0, 10);
    ControlVariables registry(&disks);
    startWith(registry, {&speed, &count});
    VariableCountingObserver observer;
    speed.addObserver(&observer);
    // The sum rounds back to exactly 1.0, as the step between doubles there is about 2.2e-16. The
    // value does not change, so the observer is not called.
    speed.setDouble(1.0 + 1e-16);
    EXPECT_EQ(0, observer.updates);
    // This sum differs from 1.0 as a double, and even so small a change counts: there is no
    // tolerance that swallows it.
    speed.setDouble(1.0 + 1e-12);
    EXPECT_EQ(1, observer.updates);
    int error = 0;
    double stored = 0.0;
    ASSERT_TRUE(DataBaseAccess().getDouble(speed.getIdent(), stored, error));
    EXPECT_DOUBLE_EQ(1.0 + 1e-12, stored);
    // Count is 0 already, so this is no change and must not bring an entry into the file.
    count.setLong(0);
    // The file is read only if it exists; the test passes when it is absent as well as when it has
    // no Count.
    EXPECT_FALSE(disks.exists(2, "CONTROLVARIABLES.XML") && disks.read(2, "CONTROLVARIABLES.XML").find("Count") !=
                                                                std::string::npos);
}

TEST_F(ControlVariablesTest, TheRegistryKeepsTheFirstOfANameInNameOrder)
{
    ControlLong length("Length", 0, 1, 10);
    ControlLong other("Length", 0, 2, 10);
    ControlBool disable("DisableSend", 0);
    ControlDouble speed("MaxDrillSpeed", 0, 1, 10);
    ControlVariables registry(&disks);
    registry.addVariable(&length);
    helviktest::Checks checks;
    // The second variable of the same name fails a check and is not taken, so find still returns
    // the address of the first.
    registry.addVariable(&other);
    EXPECT_EQ(std::vector<std::string>{"ControlVariables@42"}, checks.texts());
    registry.addVariable(&speed);
    registry.addVariable(&disable);
    ControlVariable* found = nullptr;
    ASSERT_TRUE(registry.find(ZelString("Length"), found));
    EXPECT_EQ(&length, found);
    EXPECT_FALSE(registry.find(ZelString("None"), found));
    ZelList<ControlVariable*> all;
    ASSERT_TRUE(registry.getAll(all));
    std::vector<std::string> names;
    for (ControlVariable* variable : all) {
        names.push_back(variable->getName());
    }
    // The names come back sorted, although DisableSend was registered last.
    EXPECT_EQ((std::vector<std::string>{"DisableSend", "Length", "MaxDrillSpeed"}), names);
}

TEST_F(ControlVariablesTest, PersistentVariablesAreRestoredFromTheDatabase)
{
    ControlLong kept("Kept", 0, 1, 100);
    ControlDouble ram("Ram", 0, 1, 100);
    ControlBool flag("Flag", 0);
    ControlVariables registry(&disks);
    registry.add(&kept, 0);
    // Only this variable is added with 1, and it is the one that the restore passes over: its item
    // holds 7.0, yet it stays at 1.0.
    registry.add(&ram, 1);
    registry.add(&flag, 2);
    helviktest::startDataBase();
    DataBaseAccess db;
    // Writing the items directly leaves the variables as they are; restoreFromDatabase brings the
    // values over.
    db.setLong(kept.getIdent(), 42);
    db.setDouble(ram.getIdent(), 7.0);
    db.setBool(flag.getIdent(), true);
    registry.restoreFromDatabase();
    EXPECT_EQ(42, kept.getValue());
    EXPECT_TRUE(flag.getValue());
    EXPECT_DOUBLE_EQ(1.0, ram.getValue());
    // The setter writes the item too, so the second restore finds 5 there and does not bring back
    // 42.
    kept.setLong(5);
    registry.restoreFromDatabase();
    EXPECT_EQ(5, kept.getValue());
}

TEST_F(ControlVariablesTest, TheFileKeepsLoadedAndChangedVariablesAcrossRestarts)
{
    // The notes between the entries, also the one over two lines, are skipped on reading and are
    // gone after the first rewrite.
    disks.write(2, "CONTROLVARIABLES.XML",
                fileOf("<!-- notes -->\r\n" + entry("double", "Speed", "1.5") + "<!-- notes\r\nover lines -->\r\n" +
                       entry("long", "Size", "12")));
    ControlDouble speed("Speed", 0, 1, 100000);
    ControlBool flag("Flag", 0);
    ControlLong size("Size", 0, 1, 100);
    ControlDouble precise("Precise", 0, 0.5, 100000);
    ControlDouble untouched("Untouched", 0, 4, 10);
    ControlVariables registry(&disks);
    startWith(registry, {&speed, &flag, &size, &precise, &untouched});
    registry.applyFile();
    EXPECT_DOUBLE_EQ(1.5, speed.getValue());
    EXPECT_FALSE(flag.getValue());
    EXPECT_EQ(12, size.getValue());
    speed.setDouble(2.25);
    precise.setDouble(12345.6789);
    // Longs come before doubles, and Precise comes before Speed although Speed was set first.
    // Doubles are written with three decimals, so 12345.6789 becomes 12345.679 and 2.25 becomes
    // 2.250. Flag and Untouched were neither loaded nor changed and get no entry.
    const std::string expected = fileOf(entry("long", "Size", "12") + entry("double", "Precise", "12345.679") +
                                        entry("double", "Speed", "2.250"));
    EXPECT_EQ(expected, disks.read(2, "CONTROLVARIABLES.XML"));
    // No temporary file may stay behind once the store is done.
    EXPECT_FALSE(disks.exists(2, "CONTROLVARIABLES.TMP"));

    // The next start reads what this one wrote.
    ControlVariableFile file(&disks);
    double value = 0;
    ASSERT_TRUE(file.getDouble(ZelString("Speed"), value));
    EXPECT_DOUBLE_EQ(2.25, value);
    std::int32_t number = 0;
    ASSERT_TRUE(file.getLong(ZelString("Size"), number));
    EXPECT_EQ(12, number);
    // Flag had no entry so far; its first change adds one, with true written as 1.
    flag.setBool(true);
    EXPECT_NE(std::string::npos, disks.read(2, "CONTROLVARIABLES.XML").find(entry("bool", "Flag", "1")));
}

// A start that ends after its first store (a full disk, a signal) leaves
// the file with every entry it held: the entries not stored yet are written
// back as they were read.
TEST_F(ControlVariablesTest, TheFirstStoreKeepsTheEntriesNotStoredYet)
{
    disks.write(2, "CONTROLVARIABLES.XML",
                fileOf(entry("long", "Length", "12") + entry("long", "Turns", "-3") +
                       entry("double", "LubeOilFlow", "2.5") + entry("bool", "Pump", "1")));
    ControlVariableFile file(&disks);
    file.reportFaults();
    // Length is stored with the value it already had, and the file is still written anew:
    // LubeOilFlow, read as 2.5, comes back as 2.500.
    file.storeLong(ZelString("Length"), 12);
    EXPECT_EQ(fileOf(entry("long", "Length", "12") + entry("long", "Turns", "-3") +
                     entry("double", "LubeOilFlow", "2.500") + entry("bool", "Pump", "1")),
              disks.read(2, "CONTROLVARIABLES.XML"));
    // Storing LubeOilFlow before Turns does not move it forward: the entries stay grouped as long,
    // double, bool.
    file.storeDouble(ZelString("LubeOilFlow"), 1.0);
    file.storeLong(ZelString("Turns"), 4);
    EXPECT_EQ(fileOf(entry("long", "Length", "12") + entry("long", "Turns", "4") +
                     entry("double", "LubeOilFlow", "1.000") + entry("bool", "Pump", "1")),
              disks.read(2, "CONTROLVARIABLES.XML"));
}

TEST_F(ControlVariablesTest, AnEmptyStartWritesOnlyTheChangedVariable)
{
    ControlDouble half("Half", 0, 0, 1);
    ControlLong quiet("Quiet", 0, 0, 1);
    ControlVariables registry(&disks);
    startWith(registry, {&half, &quiet});
    registry.applyFile();
    // Applying a file that does not exist creates none; the first changed value does, and Quiet
    // stays out of it.
    EXPECT_FALSE(disks.exists(2, "CONTROLVARIABLES.XML"));
    half.setDouble(0.5);
    EXPECT_EQ(fileOf(entry("double", "Half", "0.500")), disks.read(2, "CONTROLVARIABLES.XML"));
}

// Each bad file is said in one line, naming the file, the fault of its
// first line and the count, and kept as a copy; the entries read right stay.
// Nothing is a failed check.
TEST_F(ControlVariablesTest, BadFilesAreNamedOnceAndKeptAsACopy)
{
    const std::string good = entry("long", "Size", "12");
    std::string many;
    // Gives 5000 distinct names, V1000 to V5999. With Size in front, the limit of 200 long entries
    // is used up by V1198, so V1199 is the first one left out, and 5001 - 200 = 4801 entries are
    // faults.
    for (int i = 0; i < 5000; ++i) {
        many += entry("long", ("V" + std::to_string(1000 + i)).c_str(), std::to_string(i).c_str());
    }
    const struct {
        const char* what;
        std::string content;
        const char* said;
    } cases[] = {
        {"cut", "<ControlVariables>\r\n" + good + "<long>\r\n<name>Rate</name>\r\n<value>1",
         "line 6: the <long> entry is not closed (3 faults in all)"},
        {"cut after an entry", "<ControlVariables>\r\n" + good, "line 5: the file is cut off before </ControlVariables>"},
        {"cut in a comment", fileOf(good + "<!-- notes"), "line 6: the comment is not closed (2 faults in all)"},
        {"empty", "", "is empty"},
        {"unclosed", fileOf("<bool>\r\n<name>On</name>\r\n<value>1</value>\r\n" + good),
         "line 2: the <bool> entry is not closed"},
        {"junk", std::string("\x01\x02 garbage { ] \r\n<ControlVariables>\r\n") + good + "</ControlVariables>\r\n",
         "line 1: \"?? garbage { ]\" comes before <ControlVariables>"},
        {"no numbers",
         fileOf(good + entry("long", "Count", "abc") + entry("double", "Rate", "nan") + entry("bool", "On", "2")),
         "line 6: the value \"abc\" of \"Count\" is no whole number (3 faults in all)"},
        {"5,000 entries", fileOf(good + many), "line 802: more than 200 <long> entries, \"V1199\" is left out (4801 faults in all)"},
    };
    helviktest::Checks checks;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string copy = "CONTROLVARIABLES.XML.damaged";
        // A copy left by the case before would occupy the name that the expected message gives.
        std::filesystem::remove(disks.native(2, copy));
        disks.write(2, "CONTROLVARIABLES.XML", c.content);
        PrintCapture printed;
        ControlVariableFile file(&disks);
        file.reportFaults();
        // The second call must print nothing, as the expected text holds the message once.
        file.reportFaults();
        EXPECT_EQ(disks.native(2, "CONTROLVARIABLES.XML") + " " + c.said + ": it is kept as " + disks.native(2, copy) +
                      "; the variables it does not set right keep their defaults\n",
                  textOf(printed));
        // The copy holds the bytes as they were read, with the faults in them.
        EXPECT_EQ(c.content, disks.read(2, copy));
        std::int32_t size = 0;
        // Size must be readable exactly when the good entry is in the content, which only the
        // empty file lacks; faults before or after it do not matter.
        EXPECT_EQ(c.content.find(good) != std::string::npos, file.getLong(ZelString("Size"), size));
        std::int32_t count = 0;
        double rate = 0;
        bool on = false;
        // None of the cases holds a readable value for these three: they are cut, not closed, no
        // number or absent.
        EXPECT_FALSE(file.getLong(ZelString("Count"), count));
        EXPECT_FALSE(file.getDouble(ZelString("Rate"), rate));
        EXPECT_FALSE(file.getBool(ZelString("On"), on));
    }
    EXPECT_EQ(0U, checks.count());
}

// Entries of no variable, of another kind or outside the variable's limits
// are faults too: said and kept before the good values are written back.
TEST_F(ControlVariablesTest, EntriesThatNoVariableTakesAreNamedAndKept)
{
    const std::string content =
        fileOf(entry("long", "Size", "12") + entry("long", "Frobnicate", "1") + entry("double", "On", "1") +
               entry("double", "Rate", "1e9") + entry("long", "Count", "-1"));
    disks.write(2, "CONTROLVARIABLES.XML", content);
    ControlLong size("Size", 0, 1, 100);
    ControlLong count("Count", 0, 3, 100);
    ControlDouble rate("Rate", 0, 2, 100);
    ControlBool on("On", 0);
    helviktest::Checks checks;
    PrintCapture printed;
    ControlVariables registry(&disks);
    startWith(registry, {&size, &count, &rate, &on});
    registry.applyFile();
    EXPECT_EQ(disks.native(2, "CONTROLVARIABLES.XML") +
                  " line 6: no control variable is named \"Frobnicate\" (4 faults in all): it is kept as " +
                  disks.native(2, "CONTROLVARIABLES.XML.damaged") +
                  "; the variables it does not set right keep their defaults\n",
              textOf(printed));
    // The copy must be made before the good values are written back, because that rewrite drops
    // the four other entries from the file.
    EXPECT_EQ(content, disks.read(2, "CONTROLVARIABLES.XML.damaged"));
    EXPECT_EQ(fileOf(entry("long", "Size", "12")), disks.read(2, "CONTROLVARIABLES.XML"));
    EXPECT_EQ(12, size.getValue());
    EXPECT_EQ(3, count.getValue());
    EXPECT_DOUBLE_EQ(2.0, rate.getValue());
    EXPECT_FALSE(on.getValue());
    EXPECT_EQ(0U, checks.count());
}

// When no copy can be kept, the bad file is never rewritten; a good file
// says nothing.
TEST_F(ControlVariablesTest, ABadFileWithoutACopyIsNeverRewritten)
{
    const std::string bad = fileOf(entry("long", "Size", "12") + entry("long", "Gone", "1"));
    disks.write(2, "CONTROLVARIABLES.XML", bad);
    // Together with the numbers 2 to 99 below, this takes 99 names for a copy, so none is left to
    // use.
    disks.write(2, "CONTROLVARIABLES.XML.damaged", "");
    for (int i = 2; i <= 99; ++i) {
        disks.write(2, "CONTROLVARIABLES.XML.damaged" + std::to_string(i), "");
    }
    ControlLong size("Size", 0, 1, 100);
    {
        PrintCapture printed;
        ControlVariables registry(&disks);
        startWith(registry, {&size});
        registry.applyFile();
        // The variable itself still changes to 20; only the file keeps its old content.
        size.setLong(20);
        EXPECT_NE(std::string::npos, textOf(printed).find("line 6: no control variable is named \"Gone\": no copy of "
                                                          "it can be kept (File exists), so it is never rewritten"))
            << textOf(printed);
    }
    EXPECT_EQ(20, size.getValue());
    EXPECT_EQ(bad, disks.read(2, "CONTROLVARIABLES.XML"));

    // The names for copies are still taken, but a file without faults needs no copy and so can be
    // rewritten.
    disks.write(2, "CONTROLVARIABLES.XML", fileOf(entry("long", "Size", "12")));
    PrintCapture printed;
    ControlVariableFile file(&disks);
    file.reportFaults();
    file.storeLong(ZelString("Size"), 13);
    EXPECT_EQ("", textOf(printed));
    EXPECT_EQ(fileOf(entry("long", "Size", "13")), disks.read(2, "CONTROLVARIABLES.XML"));
}

TEST_F(ControlVariablesTest, AnUnwritableDiskKeepsEverythingElse)
{
    MissingSlot missing;
    ControlVariableFile file(&missing);
    // Neither store can write its file; both must simply return, and the getter does not report
    // the 3 as a loaded value.
    file.storeLong(ZelString("Size"), 3);
    file.storeDouble(ZelString("Rate"), 1.0);
    std::int32_t number = 0;
    EXPECT_FALSE(file.getLong(ZelString("Size"), number));
}

} // namespace
