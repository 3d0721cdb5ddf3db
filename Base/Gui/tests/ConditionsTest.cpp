// Conditions and Escape over items of the program's database: a show
// condition by the item's value, a condition on a float item (reported,
// false), the hide mask, and a bound menu that Escape leaves only while its
// item reads true.
#include "Gui/Menu.h"
#include "HeadlessGui.h"
#include "TestControls.h"
#include "ZelBasic/AssertSenderBase.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DataBaseTable.h"
#include "ZelGeneral/database/DataBaseTableItem.h"
#include "ZelGeneral/database/GlobalDataBaseFactory.h"
#include "ZelGeneral/database/StandAloneDataBase.h"
#include "Hw/NvRam.h"
#include "Hw/os_shell_tasks.h"
#include "ZelBasic/BufferMemoryDevice.h"

namespace {

constexpr int kLongItem = -300;
constexpr int kBoolItem = -301;
constexpr int kFloatItem = -302;

// A database of the test's own over an NV-RAM in memory, made the
// program's database before anything uses one.
void defineItems()
{
    static bool s_defined = [] {
        OSH_setQuiet(true);
        if (!OSH_isInitialised()) {
            OSH_init("GuiConditions", false);
        }
        auto* device = new zel::memory::BufferMemoryDevice(6, 32768);
        auto* nvRam = new NvRam(device);
        auto* table = new DataBaseTable;
        table->addItem(DataBaseTableItem(kLongItem, "DBI_GUI_TEST_LONG", 0, 1, 0, 1, -10.0, 0.0, 10.0, 0, nullptr, -1));
        table->addItem(DataBaseTableItem(kBoolItem, "DBI_GUI_TEST_BOOL", 2, 1, 0, 1, 0.0, 0.0, 1.0, 0, nullptr, -1));
        table->addItem(DataBaseTableItem(kFloatItem, "DBI_GUI_TEST_FLOAT", 1, 1, 0, 1, -10.0, 0.0, 10.0, 0, nullptr, -1));
        GlobalDataBaseFactory::instance()->setDataBase(new StandAloneDataBase(table, nvRam));
        return true;
    }();
    (void)s_defined;
}

class ConditionLines : public AssertSenderBase {
public:
    void send(const char* file, std::int32_t line) override { sent.push_back(std::string(file) + ":" + std::to_string(line)); }
    std::vector<std::string> sent;
};

class ConditionsTest : public HeadlessGui {
protected:
    // The items exist before the database is made at its first use.
    static void SetUpTestSuite() { defineItems(); }
    void SetUp() override
    {
        HeadlessGui::SetUp();
        setAccessLevelSource(&level);
        DebugInfo::setAssertSender(&reports);
        db.setLong(DataBaseIdent::own(kLongItem), 0);
        db.setBool(DataBaseIdent::own(kBoolItem), false);
    }
    void TearDown() override
    {
        DebugInfo::setAssertSender(nullptr);
        setAccessLevelSource(nullptr);
    }
    Level level;
    ConditionLines reports;
    DataBaseAccess db;
};

TEST_F(ConditionsTest, ShowConditionByValue)
{
    TestControl control(1, 10, 10, 20, 20);
    control.setShowCondition(DataBaseIdent::own(kLongItem), 1, false);  // shown while the item is not 1
    control.activate(false);
    EXPECT_FALSE(control.isHidden());
    db.setLong(DataBaseIdent::own(kLongItem), 1);
    control.onDataBaseChange(DataBaseIdent::own(kLongItem));
    EXPECT_TRUE(control.isHidden());
    db.setLong(DataBaseIdent::own(kLongItem), 5);
    control.onDataBaseChange(DataBaseIdent::own(kLongItem));
    EXPECT_FALSE(control.isHidden());
    EXPECT_TRUE(control.isPainted());  // shown again and drawn
}

TEST_F(ConditionsTest, FloatConditionIsReportedAndHides)
{
    TestControl control(1, 10, 10, 20, 20);
    control.setShowCondition(DataBaseIdent::own(kFloatItem), true);
    control.activate(false);
    EXPECT_TRUE(control.isHidden());
    bool reported = false;
    for (const std::string& s : reports.sent) reported = reported || s == "GuiControl(-302):1595";
    EXPECT_TRUE(reported);
}

TEST_F(ConditionsTest, HideMaskByTheMaskItem)
{
    struct Case {
        int value;
        bool hidden;
    };
    const Case cases[] = {{2, true}, {0, true}, {1, false}, {3, false}, {4, false}, {-1, false}};
    for (const Case& c : cases) {
        TestControl control(1, 10, 10, 20, 20);
        control.m_hideMask = 0b0101;
        control.m_maskItemId = kLongItem;
        db.setLong(DataBaseIdent::own(kLongItem), c.value);
        EXPECT_EQ(control.isHiddenByMask(), c.hidden) << c.value;
    }
}

TEST_F(ConditionsTest, EscapeLeavesABoundMenuOnlyWhileItsItemReadsTrue)
{
    TestControl control(1, 10, 10, 20, 20);
    control.setSelectable(true);
    control.consumeKeys = false;
    Menu bound(1, nullptr, false, false, DataBaseIdent::own(kBoolItem), false);
    bound.addControl(&control);
    bound.activate(true);
    db.setBool(DataBaseIdent::own(kBoolItem), false);
    EXPECT_TRUE(bound.handleKey(-3, false));  // handled: the menu stays
    db.setBool(DataBaseIdent::own(kBoolItem), true);
    EXPECT_FALSE(bound.handleKey(-3, false));  // left to the handler: back
}

}  // namespace
