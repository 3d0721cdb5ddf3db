/*
 * Runs the shared UnitTable through rows of expected texts and conversions, then through ids it
 * has no entry for. Both tests ask UnitTable::instance() for the one table and change no setting
 * on it. Texts come back as 16-bit strings and are turned into bytes before they are compared, and
 * a Checks object counts the checks the calls raise.
 */
#include "HelvikBase/UnitTable.h"

#include <gtest/gtest.h>

#include <string>

#include "HelvikTestSupport.h"

namespace {

// The 16-bit text as code page 1252 bytes.
std::string bytesOf(const ZelStringUC& text)
{
    std::string out;
    for (long i = 0; i < text.getLength(); ++i) {
        // The cast keeps only the low byte. That is enough for the degree sign (0xB0) and the
        // superscripts (0xB2, 0xB3), which have the same value in both encodings; a character
        // above 0xFF would come out as a different one.
        out.push_back(static_cast<char>(text[i]));
    }
    return out;
}

// One expected conversion: value goes in as metric, converted must come out. An id may have
// several rows: 1050 has an offset, and 20 to 68 alone would also fit a plain factor of 3.4, while
// -40 to -40 fits only value * 1.8 + 32.
struct Row {
    std::int32_t id;
    const char* metric;
    const char* imperial;
    double value;
    double converted;
};

// The degree sign stands in its own literal because C and F are hex digits and would otherwise be
// read as part of the escape.
const Row kRows[] = {
    {1000, "m", "yd", 10.0, 10.93613},
    {1001, "m", "ft", 1.0, 3.2808399},
    {1002, "cm", "inches", 1.0, 0.3937},
    {1003, "mm", "inches", 1.0, 0.03937},
    {1011, "m\xB2", "yd\xB2", 1.0, 1.195989393769},
    {1012, "m\xB2", "ft\xB2", 1.0, 10.76},
    {1013, "cm\xB2", "inch\xB2", 1.0, 0.155},
    {1014, "mm\xB2", "inch\xB2", 1.0, 0.00155},
    {1020, "kg", "lb", 1.0, 2.2046},
    {1021, "ton", "ton us", 1.0, 1.1023},
    {1030, "bar", "psi", 100.0, 1450.377377},
    {1040, "cm/min", "inch/min", 1.0, 0.394},
    {1041, "mm/min", "inch/min", 1.0, 0.0394},
    {1042, "m/min", "feet/min", 1.0, 3.2808399},
    {1043, "mm/rev", "inch/rev", 1.0, 0.03937},
    {1050, "\xB0" "C", "\xB0" "F", 20.0, 68.0},
    {1050, "\xB0" "C", "\xB0" "F", -40.0, -40.0},
    {1060, "kNm", "t/feet", 1.0, 0.369},
    {1061, "kN*m/mm", "klbf*feet/in", 1.0, 18.734061468122935},
    {1062, "RPM/kNm", "RPM/klpf*feet", 1.0, 1.3558218992353164},
    {1070, "l/min", "gal/min", 1.0, 0.264172},
    {1071, "l/h", "gal/hr", 1.0, 0.264172},
    {1075, "l", "gal", 1.0, 0.264172},
    {1080, "km/h", "mph", 1.0, 0.621371192},
    {1081, "", "", 12.5, 12.5},
    {1082, "cl", "oz", 1.0, 0.3381},
    {1083, "ml", "oz", 1.0, 0.03381},
    {1084, "m/h", "ft/h", 1.0, 3.2808399},
    {1085, "kN", "klbf", 1.0, 0.224808},
    {1086, "kNm", "klb-ft", 1.0, 0.73756},
    {1087, "bar*(l/m)", "psi*(gal/feet)", 1.0, 0.08051962547761017 * 14.50377377},
    {1088, "l/m", "gal/feet", 1.0, 0.08051962547761017},
    {1089, "(l/m)/bar", "(gal/feet)/psi", 1.0, 0.08051962547761017 / 14.50377377},
    {1090, "kN/s", "klbf/s", 1.0, 0.224808},
    {1091, "m/s", "ft/s", 1.0, 3.2808399},
    {1092, "kg/m", "lb/ft", 1.0, 0.6719620789786176},
    {1093, "m^-1", "ft^-1", 1.0, 0.3048},
    {1094, "m/s^2", "ft/s^2", 1.0, 3.2808399},
    {1095, "Nm/m\xB3", "lbf*in/in\xB3", 1.0, 0.00014503712957587573},
    {1096, "kN/(m/min)", "klbf/(feet/min)", 1.0, 0.06852147829584736},
    {1097, "kN/mm", "klbf/inch", 1.0, 5.7101346202692405},
    {1098, "kN/s", "klbf/s", 1.0, 0.224808},
    {1100, "s", "s", 3.0, 3.0},
    {1101, "%", "%", 3.0, 3.0},
};

TEST(UnitTableTest, EveryUnitHasItsTextsAndFactor)
{
    UnitTable& table = *UnitTable::instance();
    EXPECT_FALSE(table.isImperial());
    helviktest::Checks checks;
    for (const Row& row : kRows) {
        EXPECT_DOUBLE_EQ(row.converted, table.toImperial(row.value, row.id)) << row.id;
        // Starts with other text, so a call that leaves the string alone or appends to it fails.
        ZelStringUC text(u"old");
        table.unitText(text, row.id, false);
        EXPECT_EQ(row.metric, bytesOf(text)) << row.id;
        table.unitText(text, row.id, true);
        EXPECT_EQ(row.imperial, bytesOf(text)) << row.id;
        // This call takes no system flag and must follow the table's setting, which was found to
        // be metric above. The string still holds the imperial text at this point.
        table.getUnitText(text, row.id);
        EXPECT_EQ(row.metric, bytesOf(text)) << row.id;
    }
    EXPECT_EQ(0u, checks.count());
}

TEST(UnitTableTest, UnknownUnitsKeepValueAndText)
{
    UnitTable& table = *UnitTable::instance();
    // One id below the first row, one above the last, the others from gaps in between.
    for (std::int32_t id : {999, 1004, 1005, 1010, 1099, 1102}) {
        // Made anew for each id, so the count of 3 below is one check for each of the three calls.
        helviktest::Checks checks;
        EXPECT_DOUBLE_EQ(7.5, table.toImperial(7.5, id));
        EXPECT_TRUE(checks.contains("UnitTable@325")) << id;
        ZelStringUC text(u"keep");
        table.unitText(text, id, false);
        table.unitText(text, id, true);
        EXPECT_EQ("keep", bytesOf(text));
        EXPECT_TRUE(checks.contains("UnitTable@494"));
        EXPECT_TRUE(checks.contains("UnitTable@636"));
        EXPECT_EQ(3u, checks.count());
    }
}

} // namespace
