// Numeric views: limits, reading with clamping and unit conversion, text
// styles, the refresh rule, freezing and the HTML element.
#include "ControlBench.h"
#include "Gui/IUnitSource.h"
#include "Gui/NumericUnitView.h"
#include "Gui/NumericView.h"

namespace {

using namespace bench;

// Unit 1030 converts by 2 into "psi"; unit 1050 into a value too large for
// a long. System as set.
class FixtureUnits : public IUnitSource {
public:
    int getSystem() const override { return system; }
    // Converts by the unit alone and ignores system: whether a value is converted at all is the
    // view's choice, made by getSystem.
    double convert(double value, std::int32_t unitId) const override
    {
        return unitId == 1030 ? value * 2.0 : unitId == 1050 ? value * 1e12 : value;
    }
    void getUnitText(ZelStringUC& text, std::int32_t unitId) const override
    {
        if (unitId == 1030) text = ZelStringUC(system == 1 ? u"psi" : u"bar");
    }
    int system = 1;
};

// The text between the element's tags.
std::string shown(GuiControl& control)
{
    const std::string html = htmlOf(control);
    const auto open = html.find('>');
    // Takes what lies between the end of the opening tag and the start of the closing one. Without
    // any tag both searches give npos, the start wraps to 0 and the length to npos, so the whole
    // text is returned.
    return html.substr(open + 1, html.find("</") - open - 1);
}

class NumericViewTest : public ControlBench {
protected:
    void TearDown() override
    {
        // The FixtureUnits are locals of the test bodies and already destroyed here, so the
        // pointer to them is withdrawn before the base tears down.
        GuiUnits::install(nullptr);
        ControlBench::TearDown();
    }
};

// The limit is the largest number the digits can show, scaled back by the exponent, plus a small
// margin: 5 digits, 2 decimals and exponent -3 show up to 999.99, which is 999990 in the item. The
// integer limit is also capped by the type, so 99999 becomes 65535 for a word, and it is 0 for a
// float.
TEST_F(NumericViewTest, LimitsByDigitsDecimalsExponentAndType)
{
    struct Case {
        int item, digits, decimals, exponent;
        double maxValue;
        std::uint32_t intLimit;
    };
    const Case cases[] = {
        {kLong, 5, 1, 0, 9999.9001, 9999},
        {kLong, 5, 0, 0, 99999.001, 99999},
        {kLong, 5, 2, -3, 999990.01, 999990},
        {kWord, 5, 0, 0, 99999.001, 65535},
        {kDWord, 10, 0, 0, 9999999999.001, 4294967295u},
        {kFloat, 3, 1, 0, 99.9001, 0},
    };
    for (const Case& c : cases) {
        LongView view(1, &owner(), key(c.item), 0, 0, c.digits, c.decimals, c.exponent, -1, 0, 0, false);
        EXPECT_NEAR(view.getMaxValue(), c.maxValue, 1e-6 * c.maxValue) << c.item << " " << c.digits;
        EXPECT_EQ(view.getIntLimit(), c.intLimit) << c.item << " " << c.digits;
    }
    LongView cut(1, &owner(), key(kLong), 0, 0, 5, 7, 0, -1, 0, 0, false);
    EXPECT_EQ(cut.getDecimals(), 5);
    EXPECT_TRUE(reports.has("NumericBase:57"));
}

// The text is the stored value times ten to the exponent, 1234 at -1 giving 123.4 and 0.5 at 1
// giving 5. What passes the limit is shown as the limit and marked. The lowest long, -2147483648,
// is one of these, since the range is the same on both sides of zero and ends at -2147483647.
TEST_F(NumericViewTest, ReadsClampAndShowByScale)
{
    struct Case {
        int item;
        double stored;
        int digits, decimals, exponent;
        const char* text;
        bool over;
    };
    const Case cases[] = {
        {kLong, 1234, 5, 1, -1, "123.4", false},
        {kLong, 123456, 5, 0, 0, "99999", true},
        {kLong, -2147483647.0 - 1.0, 10, 0, 0, "-2147483647", true},
        {kLong, -42, 5, 0, 0, "-42", false},
        {kWord, 65535, 5, 0, 0, "65535", false},
        {kDWord, 4294967295.0, 10, 0, 0, "4294967295", false},
        {kDWord, 123456, 5, 0, 0, "99999", true},
        {kFloat, 12.25, 5, 2, 0, "12.25", false},
        {kDouble, 1234.5, 5, 1, 0, "1234.5", false},
        {kDouble, 1e6, 5, 1, 0, "9999.9", true},
        {kDouble, 0.5, 4, 0, 1, "5", false},
    };
    for (const Case& c : cases) {
        // The table keeps its values as doubles, which hold every 32-bit number exactly; each goes
        // back to the type of its item before it is stored.
        switch (c.item) {
        case kLong: db.setLong(key(c.item), static_cast<std::int32_t>(c.stored)); break;
        case kWord: db.setWord(key(c.item), static_cast<std::uint16_t>(c.stored)); break;
        case kDWord: db.setDWord(key(c.item), static_cast<std::uint32_t>(c.stored)); break;
        case kFloat: db.setFloat(key(c.item), c.stored); break;
        default: db.setDouble(key(c.item), c.stored); break;
        }
        std::unique_ptr<NumericBase> view;
        if (c.item == kFloat || c.item == kDouble) {
            view = std::make_unique<DoubleView>(1, &owner(), key(c.item), 10, 10, c.digits, c.decimals, c.exponent,
                                                -1, 0, 2, true);
        } else {
            view = std::make_unique<LongView>(1, &owner(), key(c.item), 10, 10, c.digits, c.decimals, c.exponent,
                                              -1, 0, 2, true);
        }
        EXPECT_EQ(shown(*view), c.text) << c.item << " " << c.stored;
        // Producing the text above has read the item, and the mark comes from that read, so this
        // check must follow it.
        EXPECT_EQ(view->isOverLimit(), c.over) << c.item << " " << c.stored;
    }
}

// Past the limit the style is 10, disabled it is 8, and the focus adds 1 to either; a normal view
// goes from 0 to 4 instead.
TEST_F(NumericViewTest, TextStyleByFocusStateAndLimit)
{
    LongView view(1, &owner(), key(kLong), 10, 10, 5, 0, 0, -1, 0, 0, false);
    show({&view});
    db.setLong(key(kLong), 123456);
    changed(kLong);
    EXPECT_EQ(view.textStyle(), 10);
    view.m_focused = true;
    EXPECT_EQ(view.textStyle(), 11);
    db.setLong(key(kLong), 5);
    // A changed item alone does not reach the view after its first change; the tick reads it
    // again.
    tick();
    EXPECT_EQ(view.textStyle(), 4);
    view.m_focused = false;
    EXPECT_EQ(view.textStyle(), 0);
    view.disable();
    EXPECT_EQ(view.textStyle(), 8);
    view.m_focused = true;
    EXPECT_EQ(view.textStyle(), 9);
}

TEST_F(NumericViewTest, FirstChangeDrawsThenOnlyTheTickFollowsTheItem)
{
    LongView view(1, &owner(), key(kLong), 10, 10, 5, 0, 0, -1, 0, 0, true);
    TestControl focus(1, 300, 300, 10, 10);  // the focus stays away from the view
    focus.setSelectable(true);
    show({&focus, &view});
    db.setLong(key(kLong), 7);
    changed(kLong);
    EXPECT_TRUE(view.isPainted());
    // Clears the painted mark, so that a later isPainted proves a new draw.
    view.invalidate();
    db.setLong(key(kLong), 8);
    changed(kLong);
    EXPECT_FALSE(view.isPainted());  // the old picture stays
    tick();
    EXPECT_TRUE(view.isPainted());
    view.invalidate();
    tick();  // nothing changed
    EXPECT_FALSE(view.isPainted());
    menu->deactivate();
    menu->activate(true);
    view.invalidate();
    changed(kLong);  // after a new activation the first change draws again
    EXPECT_TRUE(view.isPainted());
}

TEST_F(NumericViewTest, FrozenViewKeepsItsValueAndReadsSucceed)
{
    db.setLong(key(kLong), 11);
    LongView view(1, &owner(), key(kLong), 10, 10, 5, 0, 0, -1, 0, 0, true);
    EXPECT_EQ(shown(view), "11");
    view.freeze();
    db.setLong(key(kLong), 22);
    EXPECT_EQ(shown(view), "11");
    // While frozen the view keeps its 11 and still counts as valid; after unfreeze the next output
    // reads 22 without a tick.
    EXPECT_TRUE(view.isValueValid());
    view.unfreeze();
    EXPECT_EQ(shown(view), "22");
}

TEST_F(NumericViewTest, HtmlElementAndItsColours)
{
    db.setLong(key(kLong), 42);
    LongView view(1, &owner(), key(kLong), 30, 40, 5, 0, 0, -1, 0, 2, true);
    EXPECT_EQ(htmlOf(view),
              "<h3 style= \"position:absolute; left:30px; top:40px; text-align: left; color:black; \">42</h3>");
    db.setLong(key(kLong), 100000);
    EXPECT_NE(htmlOf(view).find("color:red;"), std::string::npos);
    LongView unreadable(1, &owner(), DataBaseIdent(kLong, -3, 5), 0, 0, 5, 0, 0, -1, 0, 2, true);
    EXPECT_NE(htmlOf(unreadable).find("color:gray;"), std::string::npos);
    LongView off(1, &owner(), key(kLong), 0, 0, 5, 0, 0, -1, 0, 2, false);
    htmlOf(off, false);
}

TEST_F(NumericViewTest, UnitViewsConvertInTheAlternativeSystem)
{
    FixtureUnits units;
    GuiUnits::install(&units);
    db.setLong(key(kLong), 100);
    db.setDouble(key(kDouble), 1.5);
    LongUnitView longView(1, &owner(), key(kLong), 10, 10, 6, 0, 0, 1030, -1, 0, 0, true, true);
    DoubleUnitView doubleView(1, &owner(), key(kDouble), 10, 40, 6, 1, 0, 1030, -1, 0, 0, true, true);
    EXPECT_EQ(shown(longView), "200");
    EXPECT_EQ(shown(doubleView), "3.0");
    ZelStringUC unit;
    longView.getUnitText(unit);
    EXPECT_TRUE(unit == ZelStringUC(u"psi"));
    // The views follow the system at each output, so the same two objects now show the plain
    // values.
    units.system = 0;
    EXPECT_EQ(shown(longView), "100");
    EXPECT_EQ(shown(doubleView), "1.5");
    longView.getUnitText(unit);
    EXPECT_TRUE(unit == ZelStringUC(u"bar"));
    units.system = 1;
    LongUnitView huge(1, &owner(), key(kLong), 10, 10, 10, 0, 0, 1050, -1, 0, 0, true, false);
    shown(huge);
    EXPECT_TRUE(huge.isOverLimit());  // past the long range: marked, not clamped further
}

TEST_F(NumericViewTest, UnitTextStandsFivePixelsRightOfTheValue)
{
    FixtureUnits units;
    GuiUnits::install(&units);
    LongUnitView view(1, &owner(), key(kLong), 100, 100, 4, 0, 0, 1030, -1, 0, 0, false, true);
    // A colour of its own for the value's box, so that the box can be told from the menu's
    // background in the gap.
    view.setBackColor(9);
    show({&view});
    gfxSelectTarget(1);
    // The box ends at 100 + width and five pixels of gap follow, so unitX is the unit's first
    // column and unitX - 2 still lies in the gap.
    const int unitX = 100 + 5 + view.getWidth();
    const int midY = 100 + view.getHeight() / 2;
    const std::uint32_t unitCell = pixel(unitX + 1, midY);
    EXPECT_NE(unitCell, color(1));                                // the unit's opaque cell
    EXPECT_EQ(pixel(unitX - 2, midY), color(1));                  // the gap: the menu's background
    EXPECT_EQ(pixel(100 + view.getWidth() - 1, midY), color(9));  // the value's box
}

}  // namespace
