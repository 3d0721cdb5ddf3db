// Tests of the framework containers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CorePrintCapture.h"
#include "ZelBasic/BitMask128.h"
#include "ZelBasic/PushBackUnique.h"
#include "ZelBasic/ZelList.h"
#include "ZelBasic/ZelMap.h"
#include "ZelBasic/ZelMapRL.h"
#include "ZelBasic/ZelQueue.h"
#include "ZelBasic/ZelRingBuffer.h"
#include "ZelBasic/ZelString.h"
#include "ZelBasic/ZelVector.h"

namespace {
using ContainersTest = coretest::CaptureFixture;

// Goes through the list's const iteration, so a test can compare content and order in one
// expectation.
template <class T>
std::vector<T> values(const ZelList<T>& list)
{
    std::vector<T> out;
    for (const T& v : list) {
        out.push_back(v);
    }
    return out;
}

// What a queue or ring buffer gives, popped until it gives nothing.
template <class Container>
std::vector<int> drained(Container& container)
{
    std::vector<int> out;
    // The condition does the popping: v is appended only after a pop returned true, and the first
    // refused pop ends the loop. The container is used up by this, so a second call on it gives an
    // empty vector.
    for (int v = 0; container.pop(v);) {
        out.push_back(v);
    }
    return out;
}

// from, from + 1, ... to.
std::vector<int> run(int from, int to)
{
    std::vector<int> out;
    // Both ends are included, so run(11, 200) has 190 values; with from greater than to the result
    // is empty.
    for (int i = from; i <= to; ++i) {
        out.push_back(i);
    }
    return out;
}

struct Key2 {
    int a;
    int b;
    // Orders by a and looks at b only when a is equal: {0, 9} < {1, 1} < {1, 2}. The type has no
    // operator==, so a map keyed by it has to recognise equal keys through this operator alone.
    bool operator<(const Key2& o) const { return a < o.a || (a == o.a && b < o.b); }
};
} // namespace

TEST_F(ContainersTest, VectorConstructionAndAccess)
{
    ZelVector<int> empty;
    EXPECT_EQ(empty.getSize(), 0);
    // A negative size counts as zero, and the assert count at the end shows that it is not
    // reported as a failed check.
    ZelVector<int> none(-1);
    EXPECT_EQ(none.getSize(), 0);
    ZelVector<int> v(3, 7);
    EXPECT_EQ(v.getSize(), 3);
    EXPECT_EQ(v[0], 7);
    v[1] = 9;
    v.set(2, 11);
    EXPECT_EQ(v.at(1), 9);
    EXPECT_EQ(v.get(2), 11);
    ZelVector<ZelString> s(2);
    EXPECT_STREQ(s[0], "");
    EXPECT_EQ(capture.assertCount(), 0);
}

TEST_F(ContainersTest, VectorBadIndexGivesDummyAndReports)
{
    // The elements are 1 so that they can't be confused with the dummy, which starts as 0. The
    // expected texts name the place of each check within ZelVector.h, so moving code in that
    // header means adapting them.
    ZelVector<int> v(3, 1);
    EXPECT_EQ(v[-1], 0);
    EXPECT_EQ(capture.text(), "ASSERT: ZelVector.h, line: 193\n");
    capture.clear();
    // Index 3 equals the size and is the first one out of range.
    EXPECT_EQ(v[3], 0);
    EXPECT_EQ(capture.assertCount(), 1);
    capture.clear();
    v.at(5) = 42;  // overwrites the dummy
    EXPECT_EQ(capture.text(), "ASSERT: ZelVector.h, line: 213\n");
    // The dummy is shared by at() and operator[] and keeps what was last written to it, so the 42
    // stored through index 5 comes back through index 7.
    EXPECT_EQ(v[7], 42);
    capture.clear();
    v.set(3, 1);
    EXPECT_EQ(capture.text(), "ASSERT: ZelVector.h, line: 203\n");
    capture.clear();
    const ZelVector<int>& cv = v;
    // The result is left unused because just the report counts here; the const get has a check of
    // its own, at another place than the ones above.
    cv.get(-2);
    EXPECT_EQ(capture.text(), "ASSERT: ZelVector.h, line: 223\n");
}

TEST_F(ContainersTest, VectorSetSize)
{
    // The later sizes are chosen around this capacity of 3: 2 shrinks, 3 grows back within it and
    // 10 goes beyond it.
    ZelVector<int> v(3, 5);
    v.setSize(2);
    EXPECT_EQ(v.getSize(), 2);
    EXPECT_EQ(v[1], 5);
    v.setSize(3);
    EXPECT_EQ(v[2], 5);  // within the capacity: kept
    v.setSize(10);
    EXPECT_EQ(v.getSize(), 10);
    EXPECT_EQ(v[0], 0);  // reallocated: contents lost
}

TEST_F(ContainersTest, VectorCopyAndAssign)
{
    ZelVector<int> v(2, 3);
    v[0] = 1;
    ZelVector<int> c(v);
    EXPECT_EQ(c.getSize(), 2);
    EXPECT_EQ(c[0], 1);
    ZelVector<int> a;
    a = v;
    EXPECT_EQ(a[1], 3);
    // The alias makes this a self-assignment; an operator that dropped its own elements before
    // copying would lose the 3 checked next.
    ZelVector<int>& alias = a;
    a = alias;
    EXPECT_EQ(a[1], 3);
    // Changing the source after the copy shows that c has elements of its own: v[0] turns 8 while
    // c[0] stays 1.
    v.fill(8);
    EXPECT_EQ(v[0], 8);
    EXPECT_EQ(c[0], 1);
}

TEST_F(ContainersTest, ListSortedInsertionKeepsArrivalOrder)
{
    struct Item {
        int key;
        int arrival;
        // Sorting sees the key alone, so two items with key 2 are equal to it, and arrival is left
        // to tell which came first.
        bool operator<(const Item& o) const { return key < o.key; }
        bool operator==(const Item& o) const { return key == o.key && arrival == o.arrival; }
    };
    ZelList<Item> list;
    list.addSorted({3, 0});
    list.addSorted({1, 1});
    list.addSorted({2, 2});
    // An equal key goes behind those already present: the keys end as 1, 2, 2, 3 with the arrivals
    // 1, 2, 3, 0.
    list.addSorted({2, 3});
    std::vector<Item> v = values(list);
    // Stops the test on a wrong size, because the indexing below would run past the end of a
    // shorter vector.
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0].key, 1);
    EXPECT_EQ(v[1].key, 2);
    EXPECT_EQ(v[1].arrival, 2);
    EXPECT_EQ(v[2].arrival, 3);
    EXPECT_EQ(v[3].key, 3);
}

TEST_F(ContainersTest, ListRemoveAtPositions)
{
    ZelList<int> list;
    list.addTail(1);
    list.addTail(2);
    list.addTail(3);
    ZelList<int>::Position pos = list.getTail();
    EXPECT_TRUE(list.removeAt(pos));
    // Nothing follows the removed tail, so the position becomes null.
    EXPECT_EQ(pos, nullptr);
    pos = list.getHead();
    EXPECT_TRUE(list.removeAt(pos));
    // After a removal the position stands on the following node, here the new head with value 2,
    // so a caller can go on from it without a separate step.
    EXPECT_EQ(pos, list.getHead());
    EXPECT_EQ(pos->value, 2);
    EXPECT_TRUE(list.removeAt(pos));
    EXPECT_TRUE(list.isEmpty());
    EXPECT_FALSE(list.removeAt(pos));
    ZelList<int>::Position null = nullptr;
    list.addTail(5);
    EXPECT_FALSE(list.removeAt(null));
    ZelList<int> other;
    other.addTail(6);
    ZelList<int>::Position foreign = other.getHead();
    // A node of another list is refused and the count stays 1, so a valid pointer is not enough:
    // the position has to belong to this list.
    EXPECT_FALSE(list.removeAt(foreign));
    EXPECT_EQ(list.count(), 1);
}

TEST_F(ContainersTest, ListReusesRemovedNodes)
{
    ZelList<int> list;
    list.addTail(1);
    // The address is remembered to recognise the node later: removal puts it among the spare
    // nodes, and the next insertion takes it from there.
    ZelList<int>::Node* node = list.getHead();
    list.removeHead();
    EXPECT_EQ(list.spareCount(), 1);
    list.addHead(2);
    EXPECT_EQ(list.getHead(), node);
    EXPECT_EQ(list.spareCount(), 0);
    list.addTail(3);
    list.clear();
    // Both nodes, the reused one and the one added for 3, become spare when the list is cleared.
    EXPECT_EQ(list.spareCount(), 2);
    EXPECT_TRUE(list.isEmpty());
}

TEST_F(ContainersTest, ListFindCopyAndFront)
{
    ZelList<int> list;
    list.addTail(2);
    list.addHead(1);
    list.addTail(3);
    ZelList<int>::Position pos = nullptr;
    EXPECT_TRUE(list.find(2, pos));
    EXPECT_EQ(pos->value, 2);
    EXPECT_EQ(pos->previous->value, 1);
    EXPECT_FALSE(list.find(9, pos));
    ZelList<int> copy;
    // This value has to disappear, since assignment replaces the old content instead of appending
    // to it.
    copy.addTail(99);
    copy = list;
    EXPECT_EQ(values(copy), (std::vector<int>{1, 2, 3}));
    ZelList<int>& alias = copy;
    copy = alias;
    EXPECT_EQ(copy.count(), 3);
    ZelList<int> constructed(list);
    EXPECT_EQ(values(constructed), (std::vector<int>{1, 2, 3}));
    // Two steps back from the tail must reach the head of three nodes; this checks the backward
    // links, which the forward iteration in values() does not show.
    EXPECT_EQ(list.getTail()->previous->previous, list.getHead());
}

TEST_F(ContainersTest, MapInsertionOrderAndRefusal)
{
    ZelMap<long, int> map(3);
    map[5] = 50;
    map[1] = 10;
    map[3] = 30;
    EXPECT_EQ(map.getCount(), 3);
    EXPECT_EQ(map.getKeyAt(0), 1);
    EXPECT_EQ(map.getKeyAt(1), 3);
    EXPECT_EQ(map.getKeyAt(2), 5);
    // Slots follow insertion while positions follow the key: 5, 1 and 3 took the slots 0, 1 and 2,
    // so the sorted positions 0, 1 and 2 refer to the slots 1, 2 and 0.
    EXPECT_EQ(map.getSlotAt(0), 1);
    EXPECT_EQ(map.getSlotAt(1), 2);
    EXPECT_EQ(map.getSlotAt(2), 0);
    EXPECT_EQ(capture.assertCount(), 0);
    // A fourth key does not fit into a capacity of 3: the access is reported, the count stays 3
    // and the stored values are untouched.
    map[7] = 70;
    EXPECT_EQ(capture.text(), "ASSERT: ZelMap.h, line: 140\n");
    EXPECT_EQ(map.getCount(), 3);
    EXPECT_EQ(map[5], 50);
    int out = 0;
    EXPECT_TRUE(map.find(3, out));
    EXPECT_EQ(out, 30);
    EXPECT_FALSE(map.find(7, out));
    long position = -1;
    EXPECT_TRUE(map.findIndex(5, position));
    // This is the sorted position of key 5, not its slot, which is 0.
    EXPECT_EQ(position, 2);
    capture.clear();
    map.insert(8, 80);
    EXPECT_EQ(capture.text(), "ASSERT: ZelMap.h, line: 191\n");
    // A full map still accepts a key it already has, because the value is replaced in place and no
    // new slot is needed.
    map.insert(1, 11);
    EXPECT_EQ(map[1], 11);
}

TEST_F(ContainersTest, MapWithoutCapacity)
{
    // With no capacity at all, operator[] and insert each report from a different place than they
    // do for a map that is merely full.
    ZelMap<long, int> map(0);
    map[1] = 5;
    EXPECT_EQ(capture.text(), "ASSERT: ZelMap.h, line: 124\n");
    capture.clear();
    map.insert(1, 5);
    EXPECT_EQ(capture.text(), "ASSERT: ZelMap.h, line: 175\n");
    EXPECT_EQ(map.getCount(), 0);
}

TEST_F(ContainersTest, MapReserveEmpties)
{
    ZelMap<long, int> map(2);
    map[1] = 1;
    map[2] = 2;
    // Reserving the capacity the map already has still empties it, so reserve can't be used to
    // keep entries.
    map.reserve(2);
    EXPECT_EQ(map.getCount(), 0);
    map.reserve(5);
    EXPECT_EQ(map.getCapacity(), 5);
    for (long k = 0; k < 5; ++k) {
        // The keys fall from 10 to 6, so each new one sorts before those present and the last, 6,
        // ends at position 0.
        map[10 - k] = static_cast<int>(k);
    }
    EXPECT_EQ(map.getCount(), 5);
    EXPECT_EQ(map.getKeyAt(0), 6);
    EXPECT_EQ(capture.assertCount(), 0);
    ZelMap<long, int> copy(map);
    // Key 10 was stored with k = 0. The unchanged count afterwards shows that the key was found
    // and not newly created by the access.
    EXPECT_EQ(copy[10], 0);
    EXPECT_EQ(copy.getCount(), 5);
}

TEST_F(ContainersTest, MapReserveAfterAssignmentFromASmallerMap)
{
    ZelMap<long, int> small(2);
    small[1] = 1;
    // The targets are the capacity taken over by the assignment, the one the map was built with,
    // and one above both.
    for (long target : {2L, 5L, 8L}) {
        ZelMap<long, int> map(5);
        // The capacity shrinks from 5 to 2 here. A reserve that still relied on the former 5 would
        // leave too little room for the inserts below.
        map = small;
        EXPECT_EQ(map.getCapacity(), 2);
        EXPECT_EQ(map[1], 1);
        map.reserve(target);
        EXPECT_EQ(map.getCapacity(), target);
        EXPECT_EQ(map.getCount(), 0);
        for (long k = 0; k < target; ++k) {
            map.insert(k, static_cast<int>(10 * k));
        }
        EXPECT_EQ(map.getCount(), target);
        EXPECT_EQ(map[target - 1], static_cast<int>(10 * (target - 1)));
        EXPECT_EQ(capture.assertCount(), 0) << target << ": " << capture.text();
    }
}

TEST_F(ContainersTest, MapStringAndCompositeKeys)
{
    ZelMap<ZelString, long> names(4);
    names[ZelString("b")] = 2;
    names[ZelString("a")] = 1;
    names[ZelString("c")] = 3;
    EXPECT_STREQ(names.getKeyAt(0), "a");
    long v = 0;
    EXPECT_TRUE(names.find(ZelString("c"), v));
    EXPECT_EQ(v, 3);
    ZelMap<Key2, int> composite(3);
    composite[Key2{1, 2}] = 12;
    composite[Key2{1, 1}] = 11;
    composite[Key2{0, 9}] = 9;
    EXPECT_EQ(composite.getKeyAt(0).b, 9);
    EXPECT_EQ(composite.getKeyAt(1).b, 1);
    int c = 0;
    EXPECT_TRUE(composite.find(Key2{1, 2}, c));
    EXPECT_EQ(c, 12);
}

TEST_F(ContainersTest, MapRLFindsKeyByValue)
{
    ZelMapRL<long, ZelString> map;
    map[1] = ZelString("x");
    // A default-constructed map has no room, so the write before reserve is reported.
    EXPECT_EQ(capture.assertCount(), 1);
    map.reserve(3);
    map[3] = ZelString("three");
    map[1] = ZelString("one");
    map[2] = ZelString("one");
    long key = 0;
    EXPECT_TRUE(map.findKey(ZelString("one"), key));
    // Keys 1 and 2 both hold "one". Key 1 is the lower and also the earlier inserted of the two,
    // so this expectation does not tell which of these decides.
    EXPECT_EQ(key, 1);
    EXPECT_TRUE(map.findKey(ZelString("three"), key));
    EXPECT_EQ(key, 3);
    EXPECT_FALSE(map.findKey(ZelString("none"), key));
}

TEST_F(ContainersTest, QueueDropOldest)
{
    ZelQueue<int> q(190, true);
    for (int i = 1; i <= 200; ++i) {
        EXPECT_TRUE(q.push(i));
    }
    EXPECT_EQ(q.count(), 190);
    // Each push succeeds, and the ten beyond the capacity of 190 push out 1 to 10, leaving 11 to
    // 200.
    EXPECT_EQ(drained(q), run(11, 200));
    EXPECT_TRUE(q.isEmpty());
}

TEST_F(ContainersTest, QueueRefusesWhenFull)
{
    ZelQueue<int> q(190, false);
    for (int i = 1; i <= 200; ++i) {
        // Here the newest items are turned away instead: pushes 191 to 200 return false and the
        // first 190 stay as they were.
        EXPECT_EQ(q.push(i), i <= 190);
    }
    EXPECT_EQ(drained(q), run(1, 190));
    EXPECT_TRUE(q.isBounded());
    EXPECT_EQ(q.getCapacity(), 190);
}

TEST_F(ContainersTest, QueueWithoutCapacityHoldsNothing)
{
    const struct {
        long capacity;
        bool dropOldest;
    } cases[] = {{0, true}, {0, false}, {-3, true}, {-3, false}};
    for (const auto& c : cases) {
        ZelQueue<int> q(c.capacity, c.dropOldest);
        // Even with dropOldest the push fails, since there is no item whose removal could make
        // room.
        EXPECT_FALSE(q.push(1)) << c.capacity << " " << c.dropOldest;
        EXPECT_FALSE(q.push(2));
        EXPECT_EQ(q.count(), 0);
        EXPECT_TRUE(q.isEmpty());
        int v = 0;
        EXPECT_FALSE(q.pop(v));
        EXPECT_EQ(q.peek(), nullptr);
    }
    EXPECT_EQ(capture.assertCount(), 0);
}

TEST_F(ContainersTest, QueueUnboundedThroughInterface)
{
    ZelQueue<ZelString> q;
    zel::util::IQueue<ZelString>& iq = q;
    EXPECT_FALSE(iq.isBounded());
    // An unbounded queue also gives 0 as its capacity, so isBounded has to be asked to tell it
    // from a queue that holds nothing.
    EXPECT_EQ(iq.getCapacity(), 0);
    for (int i = 0; i < 1000; ++i) {
        EXPECT_TRUE(iq.push(ZelString("s")));
    }
    EXPECT_EQ(iq.count(), 1000);
    iq.clear();
    EXPECT_TRUE(iq.isEmpty());
}

TEST_F(ContainersTest, RingBufferKeepsFirstItems)
{
    ZelRingBuffer<int> ring(50);
    for (int i = 1; i <= 50; ++i) {
        EXPECT_TRUE(ring.push(i));
    }
    // A full ring buffer refuses the new item and does not overwrite the oldest, as the drained 1
    // to 50 confirm.
    EXPECT_FALSE(ring.push(51));
    EXPECT_EQ(ring.count(), 50);
    EXPECT_EQ(drained(ring), run(1, 50));
}

TEST_F(ContainersTest, RingBufferWraps)
{
    ZelRingBuffer<int> ring(3);
    int v = 0;
    // Ten rounds send 20 items through room for 3, so places are used again, and the order within
    // each pair must survive that.
    for (int round = 0; round < 10; ++round) {
        EXPECT_TRUE(ring.push(round));
        EXPECT_TRUE(ring.push(round + 100));
        ASSERT_TRUE(ring.pop(v));
        EXPECT_EQ(v, round);
        ASSERT_TRUE(ring.pop(v));
        EXPECT_EQ(v, round + 100);
        EXPECT_TRUE(ring.isEmpty());
    }
}

TEST_F(ContainersTest, BitMask128)
{
    BitMask128 zero;
    EXPECT_TRUE(zero.isZero());
    BitMask128 a(0x1ull, 0x0ull);
    EXPECT_FALSE(a.isZero());
    // The constructor with one argument fills the second half and leaves the first at zero.
    BitMask128 b(0x8000000000000000ull);
    EXPECT_FALSE(b.isZero());
    EXPECT_EQ(b.getFirst(), 0u);
    EXPECT_EQ(b.getSecond(), 0x8000000000000000ull);
    // The two masks have their bits in different halves, so nothing is left in common.
    EXPECT_TRUE((a & b).isZero());
    EXPECT_TRUE((BitMask128::ALL & b) == b);
    EXPECT_TRUE(BitMask128::NONE.isZero());
    EXPECT_FALSE(BitMask128(0, 4) == BitMask128(0, 8));
    // This bit lies above the low 32 bits, so a test narrowed to 32 bits would miss it.
    EXPECT_TRUE(BitMask128(0, 0x100000000ull).hasSecondBits(0x100000000ull));
}

TEST_F(ContainersTest, PushBackUnique)
{
    std::vector<long> v;
    EXPECT_TRUE(pushBackUnique(v, 3L));
    // The result tells whether the value was added; of three calls two add, hence the final size
    // of 2.
    EXPECT_FALSE(pushBackUnique(v, 3L));
    EXPECT_TRUE(pushBackUnique(v, 4L));
    EXPECT_EQ(v.size(), 2u);
}
