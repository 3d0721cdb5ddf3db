#include "QuorNet/quornet/service/detail/FindOrNull.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

using zel::quornet::service::detail::findOrNull;

TEST(FindOrNullTest, GivesTheHeldPointerOrNull)
{
    const auto one = std::make_shared<int>(1);
    const std::map<int, std::shared_ptr<int>> map{{1, one}, {2, nullptr}};
    EXPECT_EQ(one, findOrNull(map, 1));
    EXPECT_EQ(nullptr, findOrNull(map, 2)) << "a null entry stays null";
    EXPECT_EQ(nullptr, findOrNull(map, 3));
    EXPECT_EQ(2U, map.size()) << "a missing key is not entered";
}

} // namespace
