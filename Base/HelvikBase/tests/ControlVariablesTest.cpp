// Control variables, their registry and CONTROLVARIABLES.XML. The variables
// of a test are registered before its database is made.
#include "HelvikBase/ControlVariables.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

#include "HelvikModuleInfoFixture.h"
#include "HelvikTestSupport.h"
#include "TestDataBase.h"
#include "ZelGeneral/database/DataBaseAccess.h"

namespace {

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

std::string entry(const char* kind, const char* name, const char* value)
{
    return std::string("<") + kind + ">\r\n<name>" + name + "</name>\r\n<value>" + value + "</value>\r\n</" + kind +
           ">\r\n";
}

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
    helviktest::TestDisks disks;
};

TEST_F(ControlVariablesTest, KindsStartFromTheirDefaults)
{
    EXPECT_TRUE(ControlBool("a", 0.5).getValue());
    EXPECT_FALSE(ControlBool("b", 0.0).getValue());
    EXPECT_FALSE(ControlBool("c", -1.0).getValue());
    EXPECT_EQ(2, ControlLong("d", -10, 2.9, 10).getValue());
    EXPECT_EQ(-2, ControlLong("e", -10, -2.9, 10).getValue());
    EXPECT_EQ(INT32_MAX, ControlLong("e2", 0, 1e12, 1e13).getValue());
    ControlDouble f("f", 0.0, 1.5, 3.0);
    EXPECT_DOUBLE_EQ(1.5, f.getValue());
    EXPECT_EQ(DB_KIND_DOUBLE, f.getValueType());
    EXPECT_EQ(f.getId() + 1, ControlBool("g", 0).getId());

    helviktest::Checks checks;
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
    speed.setDouble(1.0 + 1e-16);
    EXPECT_EQ(0, observer.updates);
    speed.setDouble(1.0 + 1e-12);
    EXPECT_EQ(1, observer.updates);
    int error = 0;
    double stored = 0.0;
    ASSERT_TRUE(DataBaseAccess().getDouble(speed.getIdent(), stored, error));
    EXPECT_DOUBLE_EQ(1.0 + 1e-12, stored);
    count.setLong(0);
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
    EXPECT_EQ((std::vector<std::string>{"DisableSend", "Length", "MaxDrillSpeed"}), names);
}

TEST_F(ControlVariablesTest, PersistentVariablesAreRestoredFromTheDatabase)
{
    ControlLong kept("Kept", 0, 1, 100);
    ControlDouble ram("Ram", 0, 1, 100);
    ControlBool flag("Flag", 0);
    ControlVariables registry(&disks);
    registry.add(&kept, 0);
    registry.add(&ram, 1);
    registry.add(&flag, 2);
    helviktest::startDataBase();
    DataBaseAccess db;
    db.setLong(kept.getIdent(), 42);
    db.setDouble(ram.getIdent(), 7.0);
    db.setBool(flag.getIdent(), true);
    registry.restoreFromDatabase();
    EXPECT_EQ(42, kept.getValue());
    EXPECT_TRUE(flag.getValue());
    EXPECT_DOUBLE_EQ(1.0, ram.getValue());
    kept.setLong(5);
    registry.restoreFromDatabase();
    EXPECT_EQ(5, kept.getValue());
}

TEST_F(ControlVariablesTest, TheFileKeepsLoadedAndChangedVariablesAcrossRestarts)
{
    disks.write(2, "CONTROLVARIABLES.XML",
                fileOf(entry("double", "Speed", "1.5") + entry("long", "Flag", "1") + entry("long", "Size", "12") +
                       entry("double", "Unused", "3.0")));
    ControlDouble speed("Speed", 0, 1, 100000);
    ControlBool flag("Flag", 0);
    ControlLong size("Size", 0, 1, 100);
    ControlDouble precise("Precise", 0, 0.5, 100000);
    ControlDouble untouched("Untouched", 0, 4, 10);
    ControlVariables registry(&disks);
    startWith(registry, {&speed, &flag, &size, &precise, &untouched});
    registry.applyFile();
    EXPECT_DOUBLE_EQ(1.5, speed.getValue());
    EXPECT_FALSE(flag.getValue());  // a long entry does not set a bool
    EXPECT_EQ(12, size.getValue());
    speed.setDouble(2.25);
    precise.setDouble(12345.6789);
    const std::string expected = fileOf(entry("long", "Size", "12") + entry("double", "Precise", "12345.679") +
                                        entry("double", "Speed", "2.250"));
    EXPECT_EQ(expected, disks.read(2, "CONTROLVARIABLES.XML"));
    EXPECT_FALSE(disks.exists(2, "CONTROLVARIABLES.TMP"));

    // The next start reads what this one wrote.
    ControlVariableFile file(&disks);
    double value = 0;
    ASSERT_TRUE(file.getDouble(ZelString("Speed"), value));
    EXPECT_DOUBLE_EQ(2.25, value);
    std::int32_t number = 0;
    ASSERT_TRUE(file.getLong(ZelString("Size"), number));
    EXPECT_EQ(12, number);
    flag.setBool(true);
    EXPECT_NE(std::string::npos, disks.read(2, "CONTROLVARIABLES.XML").find(entry("bool", "Flag", "1")));
}

TEST_F(ControlVariablesTest, AnEmptyStartWritesOnlyTheChangedVariable)
{
    ControlDouble half("Half", 0, 0, 1);
    ControlLong quiet("Quiet", 0, 0, 1);
    ControlVariables registry(&disks);
    startWith(registry, {&half, &quiet});
    registry.applyFile();
    EXPECT_FALSE(disks.exists(2, "CONTROLVARIABLES.XML"));
    half.setDouble(0.5);
    EXPECT_EQ(fileOf(entry("double", "Half", "0.500")), disks.read(2, "CONTROLVARIABLES.XML"));
}

TEST_F(ControlVariablesTest, BadFilesKeepTheDefaults)
{
    struct Case {
        const char* what;
        std::string content;
    };
    const Case cases[] = {
        {"truncated", "<ControlVariables>\r\n<long>\r\n<name>Size</name>\r\n<value>1"},
        {"not XML", "\x01\x02 garbage { ] \r\n\xff\xfe"},
        {"no numbers", fileOf(entry("long", "Size", "twelve") + entry("double", "Rate", "1.5x") +
                              entry("bool", "On", ""))},
    };
    for (const Case& c : cases) {
        disks.write(2, "CONTROLVARIABLES.XML", c.content);
        ControlVariableFile file(&disks);
        std::int32_t number = 0;
        double value = 0;
        bool on = false;
        EXPECT_FALSE(file.getLong(ZelString("Size"), number)) << c.what;
        EXPECT_FALSE(file.getDouble(ZelString("Rate"), value)) << c.what;
        EXPECT_FALSE(file.getBool(ZelString("On"), on)) << c.what;
    }

    std::string many;
    for (int i = 0; i < 201; ++i) {
        many += entry("long", ("V" + std::to_string(1000 + i)).c_str(), std::to_string(i).c_str());
    }
    many += entry("bool", "On", "1");
    disks.write(2, "CONTROLVARIABLES.XML", fileOf(many));
    helviktest::Checks checks;
    ControlVariableFile file(&disks);
    EXPECT_TRUE(checks.contains("ZelMap.h"));
    std::int32_t number = 0;
    EXPECT_TRUE(file.getLong(ZelString("V1199"), number));
    EXPECT_EQ(199, number);
    EXPECT_FALSE(file.getLong(ZelString("V1200"), number));
    bool on = false;
    EXPECT_TRUE(file.getBool(ZelString("On"), on));
    EXPECT_TRUE(on);
}

TEST_F(ControlVariablesTest, AnUnwritableDiskKeepsEverythingElse)
{
    MissingSlot missing;
    ControlVariableFile file(&missing);
    file.storeLong(ZelString("Size"), 3);
    file.storeDouble(ZelString("Rate"), 1.0);
    std::int32_t number = 0;
    EXPECT_FALSE(file.getLong(ZelString("Size"), number));
}

} // namespace
