// The generated bitmap tables: counts, the tabled sizes, unique ids and
// names, sample rows, and a layer that takes every record without a report.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "Gfx/Gfx.h"
#include "Gui/GuiBitmaps.h"

namespace {

int word(const unsigned char* data, int offset)
{
    return data[offset] | (data[offset + 1] << 8);
}

TEST(BitmapTablesTest, CountsSizesAndHeaders)
{
    ASSERT_EQ(kGuiBitmapTableCount, 37);
    ASSERT_EQ(kButtonBitmapTableCount, 46);
    std::set<int> ids;
    std::set<std::string> names;
    for (const auto& table : {std::make_pair(kGuiBitmapTable, kGuiBitmapTableCount),
                              std::make_pair(kButtonBitmapTable, kButtonBitmapTableCount)}) {
        for (int i = 0; i < table.second; ++i) {
            const BitmapRecord& r = table.first[i];
            const int bytesPerRow = (r.width + 7) / 8;
            EXPECT_EQ(r.byteSize, 12 + r.height * bytesPerRow) << r.name;
            EXPECT_EQ(word(r.data, 0), r.width) << r.name;
            EXPECT_EQ(word(r.data, 2), r.height) << r.name;
            EXPECT_EQ(word(r.data, 4), 0);
            EXPECT_EQ(word(r.data, 6), bytesPerRow);
            EXPECT_EQ(word(r.data, 8), 1);
            EXPECT_EQ(word(r.data, 10), 1);
            ids.insert(r.id);
            names.insert(r.name);
        }
    }
    EXPECT_EQ(ids.size(), 83u);
    EXPECT_EQ(names.size(), 83u);
}

// The operator-panel keys (35 x 35 buttons) show their label bitmaps
// centred and draw their LED as a square over the button's corner from
// (2, 2) to (7, 7): every label has ink, none under the LED, and letters
// seven rows high (a run of rows with ink, the line of a label), which the
// window shows at its own size. The urea level picture is no key label.
TEST(BitmapTablesTest, KeyLabelsHaveLettersOfSevenRowsAndLeaveTheLedCornerFree)
{
    constexpr int kButton = 35;
    for (int i = 0; i < kButtonBitmapTableCount; ++i) {
        const BitmapRecord& r = kButtonBitmapTable[i];
        if (r.id == BMP_ENG_UREA_LEVEL) {
            continue;
        }
        const int bytesPerRow = (r.width + 7) / 8;
        const int left = (kButton - r.width) / 2;
        const int top = (kButton - r.height) / 2;
        int ink = 0;
        int underLed = 0;
        int rowsWithInk = 0;
        int tallestLine = 0;
        for (int y = 0; y < r.height; ++y) {
            bool rowInk = false;
            for (int x = 0; x < r.width; ++x) {
                if ((r.data[12 + y * bytesPerRow + x / 8] >> (7 - x % 8)) & 1) {
                    ++ink;
                    rowInk = true;
                    underLed += left + x < 8 && top + y < 8 ? 1 : 0;
                }
            }
            rowsWithInk = rowInk ? rowsWithInk + 1 : 0;
            tallestLine = std::max(tallestLine, rowsWithInk);
        }
        EXPECT_GT(ink, 0) << r.name;
        EXPECT_EQ(underLed, 0) << r.name;
        EXPECT_GE(tallestLine, 7) << r.name;
    }
}

TEST(BitmapTablesTest, SampleRows)
{
    struct Row {
        const BitmapRecord& record;
        int id;
        const char* name;
        int bytes, width, height;
    };
    const Row rows[] = {
        {kGuiBitmapTable[0], BMP_ADMIN_DATE, "BMP_ADMIN_DATE", 300, 48, 48},
        {kGuiBitmapTable[6], BMP_MISC_GAUGE, "BMP_MISC_GAUGE", 4083, 178, 177},
        {kGuiBitmapTable[9], BMP_SYMB_BOOM_ALLOC, "BMP_SYMB_BOOM_ALLOC", 212, 40, 40},
        {kGuiBitmapTable[25], BMP_SCREENKEYBOARD_CHECK, "BMP_SCREENKEYBOARD_CHECK", 207, 40, 39},
        {kGuiBitmapTable[36], BMP_OPSIM_LEVER_BUTTON, "BMP_OPSIM_LEVER_BUTTON", 81, 22, 23},
        {kButtonBitmapTable[0], 1, "BMP_KM_BUTTON_ALLOC", 96, 22, 28},
        {kButtonBitmapTable[8], 9, "BMP_KM_BUTTON_INCREASE_RUN_TORQUE", 12 + 26 * 4, 30, 26},
        {kButtonBitmapTable[18], 19, "BMP_KM_BUTTON_HORN", 12 + 16 * 4, 27, 16},
        {kButtonBitmapTable[45], BMP_ENG_UREA_LEVEL, "BMP_ENG_UREA_LEVEL", 212, 40, 40},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.record.id, row.id) << row.name;
        EXPECT_STREQ(row.record.name, row.name);
        EXPECT_EQ(row.record.byteSize, row.bytes) << row.name;
        EXPECT_EQ(row.record.width, row.width) << row.name;
        EXPECT_EQ(row.record.height, row.height) << row.name;
    }
    EXPECT_EQ(BMP_SYMB_BOOM_NOT_ALLOC, 1009);
    EXPECT_EQ(BMP_KM_BUTTON_ALLOC, 1);
    EXPECT_EQ(BMP_ENG_UREA_LEVEL, 46);
}

}  // namespace
