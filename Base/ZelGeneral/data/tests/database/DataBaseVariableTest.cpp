#include <gtest/gtest.h>

#include <memory>
#include <type_traits>
#include <vector>

#include "ZelBasic/ZelMutexBase.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/database/DataBaseAccessControl.h"
#include "ZelGeneral/database/DataBaseVariable.h"
#include "ZelGeneral/database/ZelDataBase.h"
#include "database/ItemTestSupport.h"

static_assert(std::is_abstract<IZelDataBase>::value, "the database interface has no implementation of its own");

namespace {

class ItemMutex : public ZelMutexBase {
public:
    void lock() override {}
    bool lock(std::uint32_t) override { return true; }
    void unlock() override {}
};

} // namespace

TEST(DataBaseVariableTest, OtherInstancesEndWithANullEntry)
{
    ItemFixture fixture;
    auto own = fixture.make(ItemFixture::numeric(0, 1, 0.0, 0.0, 1.0));
    std::vector<std::unique_ptr<DbItemImpl>> others;
    for (int i = 0; i < 9; ++i) {
        others.push_back(fixture.make(ItemFixture::numeric(0, 1, 0.0, 0.0, 1.0), false, i));
    }
    ItemMutex itemMutex;
    ZelMutexBase* const mutex = &itemMutex;

    DataBaseVariable variable;
    EXPECT_EQ(0, variable.getNumberOfItems());
    EXPECT_EQ(nullptr, variable.getItem());
    EXPECT_EQ(nullptr, variable.getOtherInstance(0));

    variable.set(3, own.get(), mutex);
    EXPECT_TRUE(variable.addOtherInstance(others[0].get()));
    EXPECT_TRUE(variable.addOtherInstance(others[1].get()));
    EXPECT_EQ(3, variable.getNumberOfItems());
    EXPECT_EQ(own.get(), variable.getItem());
    EXPECT_EQ(mutex, variable.getMutex());
    EXPECT_EQ(others[0].get(), variable.getOtherInstance(0));
    EXPECT_EQ(others[1].get(), variable.getOtherInstance(1));
    EXPECT_EQ(nullptr, variable.getOtherInstance(2));

    FailedChecks checks;
    for (int i = 2; i < 8; ++i) {
        EXPECT_TRUE(variable.addOtherInstance(others[static_cast<std::size_t>(i)].get()));
    }
    EXPECT_FALSE(variable.addOtherInstance(others[8].get())) << "the null end is kept";
    EXPECT_EQ(1u, checks.count());
    EXPECT_EQ(nullptr, variable.getOtherInstance(8));
    EXPECT_EQ(nullptr, variable.getOtherInstance(-1));

    variable.set(1, own.get(), mutex);
    EXPECT_EQ(nullptr, variable.getOtherInstance(0)) << "a new binding has no other instances";
}

TEST(DataBaseAccessControlTest, OneReadAndOneWriteBitPerModuleType)
{
    struct Case {
        std::int32_t type;
        std::int32_t read;
        std::int32_t write;
    };
    const Case cases[] = {{0, 0x1, 0x2}, {1, 0x10, 0x20}, {6, 0x100, 0x200}, {7, 0x1000, 0x2000},
                          {2, 0, 0},     {-1, 0, 0},      {8, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.read, DataBaseAccessControl::readBit(c.type)) << c.type;
        EXPECT_EQ(c.write, DataBaseAccessControl::writeBit(c.type)) << c.type;
    }
}
