#include "ZelBasic/TypeInfo.h"

#include <gtest/gtest.h>

#include <map>

#include "ZelBasic/AssertionFailure.h"

namespace {
struct Base {
    virtual ~Base() = default;
};
struct Derived : Base {};

zel::util::TypeInfo dynamicTypeOf(const Base& b)
{
    return typeid(b);
}
} // namespace

TEST(TypeInfoTest, CopiesOfOneTypeAreEqualAndFindTheSameMapEntry)
{
    const Derived d;
    const zel::util::TypeInfo a(typeid(Derived));
    const zel::util::TypeInfo b = dynamicTypeOf(d);
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a < b);
    EXPECT_FALSE(b < a);
    EXPECT_TRUE(a != zel::util::TypeInfo(typeid(Base)));
    EXPECT_NE(a < typeid(Base), zel::util::TypeInfo(typeid(Base)) < a);

    std::map<zel::util::TypeInfo, int> handlers;
    handlers[typeid(Base)] = 1;
    handlers[a] = 2;
    handlers[typeid(int)] = 3;
    EXPECT_EQ(handlers.at(b), 2);
    EXPECT_EQ(handlers.at(dynamicTypeOf(Base())), 1);
    EXPECT_EQ(handlers.size(), 3u);
    EXPECT_EQ(a.readableName(), "(anonymous namespace)::Derived");
}

TEST(TypeInfoTest, NullTypeIsRefused)
{
    zel::util::TypeInfo info(typeid(int));
    EXPECT_THROW(info.set(nullptr), zel::assert::AssertNotNullFailure);
    EXPECT_TRUE(info == typeid(int));
    info.set(&typeid(double));
    EXPECT_TRUE(info == typeid(double));
}
