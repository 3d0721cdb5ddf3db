// The GUI support services: the text map, the module location texts and the
// status items of the module kinds.
#include <gtest/gtest.h>

#include "Gui/ModuleStatusSubscriptions.h"
#include "Gui/ModuleStringMap.h"
#include "Gui/TextMap.h"
#include "ZelBasic/ZelString.h"

namespace {

TEST(TextMapTest, TextsByIdSetOnceUnlessForced)
{
    TextMap& map = TextMap::instance();
    EXPECT_TRUE(map.getText(42) == ZelStringUC(u"TxId42"));
    map.setText(7, ZelStringUC(u"first"), false);
    EXPECT_TRUE(map.getText(7) == ZelStringUC(u"first"));
    map.setText(7, ZelStringUC(u"second"), false);  // fixed: refused
    EXPECT_TRUE(map.getText(7) == ZelStringUC(u"first"));
    map.setText(7, ZelStringUC(u"third"), true);
    EXPECT_TRUE(map.getText(7) == ZelStringUC(u"third"));
    for (long id = 1000; id < 1300; ++id) {
        map.setText(id, ZelStringUC(u"x"), false);
    }
    EXPECT_TRUE(map.getText(1299) == ZelStringUC(u"TxId1299"));  // beyond the 250 ids
}

TEST(ModuleStringMapTest, LocationTexts)
{
    const long rows[][2] = {{-1, -2}, {0, -3}, {1, -4}, {2, -5}, {3, -21}, {10, -23}, {11, -24}, {12, -25}, {7, -26}};
    for (const auto& row : rows) {
        EXPECT_EQ(ModuleStringMap::instance().getTextId(row[0]), row[1]);
    }
    EXPECT_EQ(ModuleStringMap::instance().getTextId(5), -1);
}

TEST(ModuleStatusTest, StatusItemsOfTheKinds)
{
    const std::vector<DataBaseIdent> boom = statusItems(StatusModuleKind::IoT2, true, 2, 1);
    const int expected[] = {-93, -94, -100, -101, -328, -329};
    ASSERT_EQ(boom.size(), 6u);
    for (std::size_t i = 0; i < boom.size(); ++i) {
        EXPECT_EQ(boom[i].id, expected[i]);
        EXPECT_EQ(boom[i].unit, 2);
        EXPECT_EQ(boom[i].index, 1);
    }
    const std::vector<DataBaseIdent> plain = statusItems(StatusModuleKind::PowIo, false, 2, 0);
    ASSERT_EQ(plain.size(), 5u);
    EXPECT_EQ(plain[0].id, -65);
    EXPECT_EQ(plain[4].id, -109);
    EXPECT_EQ(plain[0].unit, 0);
    EXPECT_EQ(statusItems(StatusModuleKind::Resolver, true, 0, 0)[0].id, -55);
    EXPECT_EQ(statusItems(StatusModuleKind::DecoderT3, false, 0, 0).size(), 2u);
    EXPECT_EQ(statusItems(StatusModuleKind::MmiIo, false, 0, 0)[5].id, -129);
    EXPECT_EQ(statusItems(StatusModuleKind::PwmIo, true, 1, 0)[2].id, -115);
}

}  // namespace
