// Conditions and Escape over items of the program's database: a show
// condition by the item's value, a condition on a float item (reported,
// false), the hide mask, and a bound menu that Escape leaves only while its
// item reads true.
#include <algorithm>
#include <string>
#include <vector>

#include "ControlBench.h"
#include "Gui/Menu.h"

namespace {

using namespace bench;

class ConditionsTest : public ControlBench {
protected:
    void SetUp() override
    {
        ControlBench::SetUp();
        db.setLong(key(kLong), 0);
        db.setBool(key(kBool), false);
    }
};

TEST_F(ConditionsTest, ShowConditionByValue)
{
    TestControl control(1, 10, 10, 20, 20);
    control.setShowCondition(key(kLong), 1, false);  // shown while the item is not 1
    control.activate(false);
    EXPECT_FALSE(control.isHidden());
    db.setLong(key(kLong), 1);
    control.onDataBaseChange(key(kLong));
    EXPECT_TRUE(control.isHidden());
    db.setLong(key(kLong), 5);
    control.onDataBaseChange(key(kLong));
    EXPECT_FALSE(control.isHidden());
    EXPECT_TRUE(control.isPainted());  // shown again and drawn
}

TEST_F(ConditionsTest, FloatConditionIsReportedAndHides)
{
    TestControl control(1, 10, 10, 20, 20);
    control.setShowCondition(key(kFloat), true);
    control.activate(false);
    EXPECT_TRUE(control.isHidden());
    const std::vector<std::string>& sent = reports.sent;
    EXPECT_NE(std::find(sent.begin(), sent.end(), "GuiControl(-402):1595"), sent.end());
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
        control.m_maskItemId = kLong;
        db.setLong(key(kLong), c.value);
        EXPECT_EQ(control.isHiddenByMask(), c.hidden) << c.value;
    }
}

TEST_F(ConditionsTest, EscapeLeavesABoundMenuOnlyWhileItsItemReadsTrue)
{
    TestControl control(1, 10, 10, 20, 20);
    control.setSelectable(true);
    control.consumeKeys = false;
    Menu bound(1, nullptr, false, false, key(kBool), false);
    bound.addControl(&control);
    bound.activate(true);
    db.setBool(key(kBool), false);
    EXPECT_TRUE(bound.handleKey(-3, false));  // handled: the menu stays
    db.setBool(key(kBool), true);
    EXPECT_FALSE(bound.handleKey(-3, false));  // left to the handler: back
}

}  // namespace
