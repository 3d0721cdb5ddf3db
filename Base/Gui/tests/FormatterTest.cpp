// The date and time formatter's patterns and day names, and the colour
// limits' thresholds.
#include "ControlBench.h"
#include "Gui/ColorLimits.h"
#include "Gui/DateTimeFormatter.h"

namespace {

using namespace bench;

// Checks the date formatter against one fixed clock, and the colour limits against fixed and
// item-backed thresholds. The bench provides the database that gives item thresholds their values
// and the collector that records failed checks. Limits are added first, then rebuild() is called,
// and only then is colourFor() asked.
class FormatterTest : public ControlBench {};

TEST_F(FormatterTest, PatternsAndDayNames)
{
    // The third field is the day of the week (3, Wednesday) and the fourth the day of the month.
    const GuiClock wednesday{2020, 2, 3, 5, 9, 7, 3, 0};
    struct Case {
        const char* pattern;
        const char* text;
    };
    // In "dddddd" the first four letters become the day name and the remaining two the day, 05;
    // "MMMM" is simply the two-digit month twice.
    const Case cases[] = {
        {"dddd yyyy-MM-dd HH:mm:ss", "Wednesday 2020-02-05 09:07:03"},
        {"no placeholders", "no placeholders"},
        {"MMMM", "0202"},
        {"HH:mm:ss", "09:07:03"},
        {"yyyy-MM-dd", "2020-02-05"},
        {"dddddd", "Wednesday05"},
    };
    for (const Case& c : cases) {
        ZelStringUC text;
        DateTimeFormatter::format(wednesday, c.pattern, text);
        EXPECT_EQ(latin(text), c.text) << c.pattern;
    }
    GuiClock badDay = wednesday;
    // Day names run from 0, Sunday, to 6, so 7 has none: the text falls back to "Day?" and a check
    // is reported.
    badDay.dayOfWeek = 7;
    ZelStringUC text;
    DateTimeFormatter::format(badDay, "dddd", text);
    EXPECT_EQ(latin(text), "Day?");
    EXPECT_TRUE(reports.has("DateTimeFormatter:92"));
}

TEST_F(FormatterTest, ColourOfTheLargestThresholdAtOrBelowTheValue)
{
    ColorLimits limits(1);
    limits.addFixedLimit(20.0, 2);
    limits.addFixedLimit(10.0, 4);
    limits.rebuild();
    const std::pair<double, int> cases[] = {{5.0, 1}, {10.0, 4}, {19.9, 4}, {25.0, 2}};
    for (const auto& c : cases) EXPECT_EQ(limits.colourFor(c.first), c.second) << c.first;

    db.setLong(key(kLong), 10);
    db.setWord(key(kWord), 15);
    limits.addItemLimit(key(kLong), 9);   // same threshold as a fixed one: the fixed colour wins
    limits.addItemLimit(key(kWord), 7);
    limits.addItemLimit(key(kText), 5);   // no number: reported, left out
    limits.rebuild();
    EXPECT_EQ(limits.colourFor(12.0), 4);
    EXPECT_EQ(limits.colourFor(15.0), 7);
    EXPECT_TRUE(reports.has("ColorLimits(-406):116"));
    db.setWord(key(kWord), 3);
    // The word's threshold is now 3 instead of 15, so 4.0 reaches it, while 15.0 drops back to the
    // fixed threshold 10.
    limits.rebuild();
    EXPECT_EQ(limits.colourFor(4.0), 7);
    EXPECT_EQ(limits.colourFor(15.0), 4);

    ColorLimits full(0);
    for (int i = 0; i < 11; ++i) full.addFixedLimit(i, i);
    full.rebuild();
    EXPECT_EQ(full.colourFor(100.0), 9);  // the 11th threshold was not kept
}

}  // namespace
