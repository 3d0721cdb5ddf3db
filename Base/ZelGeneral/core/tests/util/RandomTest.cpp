#include "ZelGeneral/util/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <thread>
#include <vector>

namespace {

using zel::math::Random;

// The reference outputs of MT19937 for the seed 5489: the first ones, and
// the 10000th (the C++ standard's check value), which lies past several
// regenerations of the state.
TEST(RandomTest, GivesTheReferenceSequenceOfItsSeed)
{
    Random random(5489u);
    const std::uint32_t first[] = {3499211612u, 581869302u, 3890346734u, 3586334585u, 545404204u};
    for (std::uint32_t expected : first) {
        EXPECT_EQ(expected, static_cast<std::uint32_t>(random.next()));
    }
    for (int i = 6; i < 10000; ++i) {
        random.next();
    }
    EXPECT_EQ(4123659995u, static_cast<std::uint32_t>(random.next()));
}

// Two threads drawing at once consume consecutive outputs between them:
// together they receive exactly the sequence a single thread would.
TEST(RandomTest, ConcurrentDrawsShareOneSequence)
{
    constexpr int kDraws = 20000;
    Random shared(42u);
    std::vector<std::uint32_t> a;
    std::vector<std::uint32_t> b;
    std::thread first([&] {
        for (int i = 0; i < kDraws; ++i) {
            a.push_back(static_cast<std::uint32_t>(shared.next()));
        }
    });
    for (int i = 0; i < kDraws; ++i) {
        b.push_back(static_cast<std::uint32_t>(shared.next()));
    }
    first.join();
    std::multiset<std::uint32_t> drawn(a.begin(), a.end());
    drawn.insert(b.begin(), b.end());
    Random alone(42u);
    std::multiset<std::uint32_t> expected;
    for (int i = 0; i < 2 * kDraws; ++i) {
        expected.insert(static_cast<std::uint32_t>(alone.next()));
    }
    EXPECT_EQ(expected, drawn);
}

TEST(RandomTest, ConcurrentFirstCallsGiveOneInstance)
{
    std::vector<Random*> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        threads.emplace_back([&seen, i] { seen[i] = Random::instance(); });
    }
    for (std::thread& t : threads) {
        t.join();
    }
    EXPECT_NE(nullptr, seen[0]);
    EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [&seen](Random* r) { return r == seen[0]; }));
}

} // namespace
