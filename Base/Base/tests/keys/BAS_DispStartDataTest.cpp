// The display start data: the start-up's arguments kept, the list copied,
// the name "_Quor_" unless one is given.
#include "Base/keys/BAS_DispStartData.h"

#include <gtest/gtest.h>

#include "Base/keys/IKeyMap.h"

TEST(BAS_DispStartDataTest, TheStartUpsArgumentsAndTheDefaultName)
{
    NoKeyHandle handler;
    IKeyMap keyMap(handler);
    // The null name selects the default and the null list gives an empty one. The words 2 and -1
    // match none of these arguments, so the object supplies them.
    const BAS_DispStartData data(0, &keyMap, nullptr, 0, 1, nullptr);
    EXPECT_STREQ("_Quor_", data.getName().c_str());
    EXPECT_EQ(&keyMap, data.getKeyMap());
    EXPECT_EQ(0, data.getDisplayNumber());
    EXPECT_EQ(1, data.getCount());
    EXPECT_EQ(0, data.getList().getSize());
    EXPECT_EQ(2, data.getFirstWord());
    EXPECT_EQ(-1, data.getSecondWord());

    ZelVector<long> list(2, 1000);
    const ZelString name("Disp");
    BAS_DispStartData named(1, &keyMap, &name, 3, 2, &list);
    // Changed after the construction on purpose: an object that only referred to the list would
    // now show 5.
    list[0] = 5;
    EXPECT_STREQ("Disp", named.getName().c_str());
    ASSERT_EQ(2, named.getList().getSize());
    EXPECT_EQ(1000, named.getList()[0]) << "a copy";
    EXPECT_EQ(3, named.getNumber());
}
