// The object pool: items on demand up to the limit, reuse of the item
// returned longest ago (reset), the refused check-ins, and the turn of the
// listeners when items run out.
#include "ZelGeneral/memory/detail/ObjectPool.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZelBasic/CriticalSection.h"
#include "ZelGeneral/util/NoLock.h"

namespace {

using zel::memory::NoReset;
using zel::memory::ObjectPool;
using zel::memory::StandardHeap;

struct Item {
    std::vector<int> values;
};

// Reset policy handed to the pool. It empties the item in place, so a reused item keeps its
// address, which the first test compares.
struct ClearItem {
    void reset(Item& item) { item.values.clear(); }
};

using Pool = ObjectPool<Item, StandardHeap<Item>, ClearItem, zel::thread::NoLock>;

Pool makePool(std::uint32_t maxSize, std::uint32_t initialSize)
{
    return Pool(maxSize, initialSize, StandardHeap<Item>(), ClearItem(), zel::thread::NoLock());
}

// Logs its notifications; with take set it checks the returned item out.
class Listener : public zel::memory::IObjectPoolListener {
public:
    Listener(Pool& pool, std::vector<std::string>& log, std::string name, bool take)
        : m_pool(pool), m_log(log), m_name(std::move(name)), m_take(take)
    {
    }
    // The name is logged before the check-out, so the log shows the order of the calls. A taker
    // leaves the pool as empty as it was before the check-in that woke it.
    void objectAvailable() override
    {
        m_log.push_back(m_name);
        if (m_take) {
            m_pool.checkOut();
        }
    }

private:
    Pool& m_pool;
    std::vector<std::string>& m_log;
    std::string m_name;
    bool m_take;
};

TEST(ObjectPoolTest, MakesItemsOnDemandUpToTheLimitAndReusesTheReturnedOneEmptied)
{
    // This pool takes a CriticalSection where the others take NoLock. It starts with 0 items, so
    // the 1000 check-outs below have to make them all, and the next one must throw.
    ObjectPool<Item, StandardHeap<Item>, ClearItem, zel::thread::CriticalSection> pool(
        1000, 0, StandardHeap<Item>(), ClearItem(), zel::thread::CriticalSection("Pool"));
    std::vector<Item*> items;
    for (int i = 0; i < 1000; ++i) {
        items.push_back(pool.checkOut());
    }
    EXPECT_THROW(pool.checkOut(), zel::assert::AssertLessFailure<unsigned>);

    // With all 1000 items out, item 17 is the only free one after its check-in, so the next
    // check-out must give the same address, with the three values gone.
    items[17]->values = {1, 2, 3};
    pool.checkIn(items[17]);
    Item* again = pool.checkOut();
    EXPECT_EQ(items[17], again);
    EXPECT_TRUE(again->values.empty());
}

TEST(ObjectPoolTest, TheItemReturnedLongestAgoComesOutFirst)
{
    Pool pool = makePool(3, 3);
    Item* a = pool.checkOut();
    Item* b = pool.checkOut();
    pool.checkIn(b);
    pool.checkIn(a);
    // The free items now stand as third, b, a. Reuse of the latest return would give a here; if b
    // came out here, the next line would fail.
    EXPECT_NE(a, pool.checkOut()) << "the third initial item was returned before both";
    EXPECT_EQ(b, pool.checkOut());
    EXPECT_EQ(a, pool.checkOut());
}

TEST(ObjectPoolTest, RefusedCheckInsLeaveThePoolAsItWas)
{
    Pool pool = makePool(1, 0);
    Item* item = pool.checkOut();
    pool.checkIn(item);
    // FAIL() leaves the test function, so the checks further down run only if the expected
    // exception came.
    try {
        pool.checkIn(item);
        FAIL() << "no exception";
    } catch (const zel::exception::IllegalStateException& e) {
        EXPECT_EQ("The item is already checked in.", e.getText());
    }
    // An Item on the stack, which the pool never made.
    Item foreign;
    try {
        pool.checkIn(&foreign);
        FAIL() << "no exception";
    } catch (const zel::exception::NoSuchElementException& e) {
        EXPECT_EQ("The item does not belong to this pool.", e.getText());
    }
    // Had the second check-in queued the item twice, or the foreign one been accepted, the last
    // check-out would find an item instead of throwing.
    EXPECT_EQ(item, pool.checkOut());
    EXPECT_THROW(pool.checkOut(), zel::assert::AssertLessFailure<unsigned>);
}

TEST(ObjectPoolTest, InitialSizeAboveMaxSizeIsRefused)
{
    try {
        // The constructor must throw, as 3 initial items exceed the limit of 2; the exception
        // names the argument at fault.
        makePool(2, 3);
        FAIL() << "no exception";
    } catch (const zel::assert::AssertLessEqualFailure<unsigned>& e) {
        EXPECT_EQ("initialSize", e.getVariableName());
    }
}

TEST(ObjectPoolTest, ListenersToldBeforeTheItemsRanOutWaitForTheOthersNextTime)
{
    Pool pool = makePool(2, 0);
    std::vector<std::string> log;
    Listener taker(pool, log, "taker", true);
    Listener second(pool, log, "second", false);
    Listener third(pool, log, "third", false);
    pool.addListener(&taker);
    pool.addListener(&second);
    pool.addListener(&third);
    Item* a = pool.checkOut();
    Item* b = pool.checkOut();

    // The taker is told first and takes a again, so nothing is left to announce to second and
    // third.
    pool.checkIn(a);
    EXPECT_EQ((std::vector<std::string>{"taker"}), log);
    log.clear();
    // Second and third now come before the taker, although it was added first. They leave b in the
    // pool, so the taker is still told.
    pool.checkIn(b);
    EXPECT_EQ((std::vector<std::string>{"second", "third", "taker"}), log);
}

} // namespace
