// The object pool: items on demand up to the limit, reuse of the item
// returned longest ago (reset), the refused check-ins, and the turn of the
// listeners when items run out.
#include "ZelGeneral/memory/detail/ObjectPool.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZelBasic/CriticalSection.h"
#include "ZelBasicTest/ThrownFailure.h"
#include "ZelGeneral/util/NoLock.h"

namespace {

using zel::memory::NoReset;
using zel::memory::ObjectPool;
using zel::memory::StandardHeap;

struct PooledItem {
    std::vector<int> values;
};

struct ClearItem {
    void reset(PooledItem& item) { item.values.clear(); }
};

using Pool = ObjectPool<PooledItem, StandardHeap<PooledItem>, ClearItem, zel::thread::NoLock>;

Pool makePool(std::uint32_t maxSize, std::uint32_t initialSize)
{
    return Pool(maxSize, initialSize, StandardHeap<PooledItem>(), ClearItem(), zel::thread::NoLock());
}

// Logs its notifications; with take set it checks the returned item out,
// and it removes the listeners it is given to remove.
class PoolListener : public zel::memory::IObjectPoolListener {
public:
    PoolListener(Pool& pool, std::vector<std::string>& log, std::string name, bool take,
                 std::vector<zel::memory::IObjectPoolListener*> removes = {})
        : m_pool(pool), m_log(log), m_name(std::move(name)), m_take(take), m_removes(std::move(removes))
    {
    }
    void itemAvailable() override
    {
        m_log.push_back(m_name);
        if (m_take) {
            m_pool.checkOut();
        }
        for (zel::memory::IObjectPoolListener* listener : m_removes) {
            m_pool.removeListener(listener);
        }
    }
    void removeOnNotification(zel::memory::IObjectPoolListener* listener) { m_removes.push_back(listener); }

private:
    Pool& m_pool;
    std::vector<std::string>& m_log;
    std::string m_name;
    bool m_take;
    std::vector<zel::memory::IObjectPoolListener*> m_removes;
};

TEST(ObjectPoolTest, MakesItemsOnDemandUpToTheLimitAndReusesTheReturnedOneEmptied)
{
    ObjectPool<PooledItem, StandardHeap<PooledItem>, ClearItem, zel::thread::CriticalSection> pool(
        1000, 0, StandardHeap<PooledItem>(), ClearItem(), zel::thread::CriticalSection("Pool"));
    std::vector<PooledItem*> items;
    for (int i = 0; i < 1000; ++i) {
        items.push_back(pool.checkOut());
    }
    EXPECT_THROW(pool.checkOut(), zel::assert::AssertLessFailure<unsigned>);

    items[17]->values = {1, 2, 3};
    pool.checkIn(items[17]);
    PooledItem* again = pool.checkOut();
    EXPECT_EQ(items[17], again);
    EXPECT_TRUE(again->values.empty());
}

TEST(ObjectPoolTest, TheItemReturnedLongestAgoComesOutFirst)
{
    Pool pool = makePool(3, 3);
    PooledItem* a = pool.checkOut();
    PooledItem* b = pool.checkOut();
    pool.checkIn(b);
    pool.checkIn(a);
    EXPECT_NE(a, pool.checkOut()) << "the third initial item was returned before both";
    EXPECT_EQ(b, pool.checkOut());
    EXPECT_EQ(a, pool.checkOut());
}

TEST(ObjectPoolTest, RefusedCheckInsLeaveThePoolAsItWas)
{
    Pool pool = makePool(1, 0);
    PooledItem* item = pool.checkOut();
    pool.checkIn(item);
    EXPECT_EQ("The item is already checked in.",
              failuretest::thrownMessage<zel::exception::IllegalStateException>([&] { pool.checkIn(item); }));
    PooledItem foreign;
    EXPECT_EQ("The item does not belong to this pool.",
              failuretest::thrownMessage<zel::exception::NoSuchElementException>([&] { pool.checkIn(&foreign); }));
    EXPECT_EQ(item, pool.checkOut());
    EXPECT_THROW(pool.checkOut(), zel::assert::AssertLessFailure<unsigned>);
}

TEST(ObjectPoolTest, InitialSizeAboveMaxSizeIsRefused)
{
    EXPECT_EQ("initialSize",
              failuretest::thrownVariable<zel::assert::AssertLessEqualFailure<unsigned>>([&] { makePool(2, 3); }));
}

TEST(ObjectPoolTest, ListenersToldBeforeTheItemsRanOutWaitForTheOthersNextTime)
{
    Pool pool = makePool(2, 0);
    std::vector<std::string> log;
    PoolListener taker(pool, log, "taker", true);
    PoolListener second(pool, log, "second", false);
    PoolListener third(pool, log, "third", false);
    pool.addListener(&taker);
    pool.addListener(&second);
    pool.addListener(&third);
    PooledItem* a = pool.checkOut();
    PooledItem* b = pool.checkOut();

    pool.checkIn(a);
    EXPECT_EQ((std::vector<std::string>{"taker"}), log);
    log.clear();
    pool.checkIn(b);
    EXPECT_EQ((std::vector<std::string>{"second", "third", "taker"}), log);
}

TEST(ObjectPoolTest, ListenersRemovedDuringANotificationAreNotToldAfterwards)
{
    Pool pool = makePool(1, 1);
    std::vector<std::string> log;
    PoolListener first(pool, log, "first", false);
    PoolListener removed(pool, log, "removed", false);
    PoolListener last(pool, log, "last", false);
    PoolListener remover(pool, log, "remover", false, {&removed});
    remover.removeOnNotification(&remover);
    pool.addListener(&first);
    pool.addListener(&remover);
    pool.addListener(&removed);
    pool.addListener(&last);

    pool.checkIn(pool.checkOut());
    EXPECT_EQ((std::vector<std::string>{"first", "remover", "last"}), log);
    log.clear();
    pool.checkIn(pool.checkOut());
    EXPECT_EQ((std::vector<std::string>{"first", "last"}), log);
    EXPECT_EQ(1u, pool.getSize());
}

} // namespace
