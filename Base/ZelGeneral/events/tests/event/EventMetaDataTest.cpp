// The metadata entries of events in the metadata map: one entry per class
// and key, copies, and the bytes of each entry class, by Boost and by hand.
#include <gtest/gtest.h>

#include "ZelBasic/NoSuchElementException.h"
#include "ZelBasic/util/AnyMap.h"
#include "ZelBasicTest/EntryArchives.h"
#include "ZelBasicTest/ThrownFailure.h"
#include "ZelGeneral/event/EventMetaData.h"
#include "event/ArchiveBytes.h"

using namespace eventtest;
using zel::events::NetGuidEntry;
using zel::events::NetGuidKey;
using zel::events::Qos;
using zel::events::QosEntry;
using zel::events::QosKey;
using zel::events::TimeStampEntry;
using zel::events::TimeStampKey;
using zel::time::TimeStamp;
using zel::util::AnyMap;
using zel::util::detail::AnyPairBase;

namespace {

// Byte i is i * 17, giving 0, 17, 34 up to 15 * 17 = 255, which still fits. All sixteen bytes
// differ, so a swapped or lost byte shows.
boost::uuids::uuid sampleGuid()
{
    boost::uuids::uuid guid;
    for (std::size_t i = 0; i < guid.size(); ++i) {
        guid.data[i] = static_cast<std::uint8_t>(i * 17);
    }
    return guid;
}

using EntryPtr = boost::intrusive_ptr<AnyPairBase>;

// An entry written through an AnyPairBase pointer: class id 0, its export
// key, tracked, version 0, object id 0; the AnyPair base (untracked,
// version 0); the key.
std::string entryStart(const std::string& exportKey, std::int32_t key)
{
    // Ends with the key. Callers append the value, whose form depends on the entry class.
    return bytes({0, 0}) + text(exportKey) + bytes({1}) + word(0) + word(0) + bytes({0}) + word(0) +
           word(static_cast<std::uint32_t>(key));
}

} // namespace

TEST(EventMetaData, OneEntryPerClassAndKey)
{
    AnyMap map;
    map.set<QosEntry>(QosKey, Qos(2, 3));
    // Same class and same key: the value is replaced, so the count stays at 1 and Qos(2, 3) is
    // gone.
    map.set<QosEntry>(QosKey, Qos(4, 5));
    EXPECT_EQ(1u, map.getCount());
    EXPECT_EQ(Qos(4, 5), map.get<QosEntry>(QosKey));

    // Another class under the same number is another entry.
    map.set<TimeStampEntry>(static_cast<zel::events::EventMetaDataKey>(QosKey), TimeStamp(1, 2, 3));
    EXPECT_EQ(2u, map.getCount());
    EXPECT_TRUE(map.contains<QosEntry>(QosKey));
    EXPECT_TRUE(map.contains<TimeStampEntry>(QosKey));
    // The time stamp was stored under the number of QosKey, so a search under its own usual key
    // finds nothing. Class and key must both match.
    EXPECT_FALSE(map.contains<TimeStampEntry>(TimeStampKey));
    EXPECT_FALSE(map.contains<NetGuidEntry>(QosKey));
}

TEST(EventMetaData, MissingKeyThrows)
{
    // The map is const, so a failed get cannot add a default entry; it has to throw.
    const AnyMap map;
    EXPECT_EQ("Key not found.",
              failuretest::thrownMessage<zel::exception::NoSuchElementException>(
                  [&] { map.get<NetGuidEntry>(NetGuidKey); }));
}

TEST(EventMetaData, ClonesAreSeparateEntriesOfTheSameClass)
{
    const NetGuidEntry guid(NetGuidKey, sampleGuid());
    // The clone comes back as a base pointer, so the cast below is what proves that the entry
    // class was kept.
    const boost::intrusive_ptr<AnyPairBase> copy = guid.clone();
    const auto* typed = dynamic_cast<const NetGuidEntry*>(copy.get());
    ASSERT_NE(nullptr, typed);
    EXPECT_NE(&guid, typed);
    EXPECT_EQ(NetGuidKey, typed->key);
    EXPECT_EQ(sampleGuid(), typed->value);
    // Only the pointer held here owns the clone, and it is not linked to a following entry.
    EXPECT_EQ(1, copy->getRefCount());
    EXPECT_EQ(nullptr, copy->getNext());
    // The temporary pointer returned by clone lives until the end of the full expression, so the
    // raw pointer is still valid during the cast.
    EXPECT_NE(nullptr, dynamic_cast<const TimeStampEntry*>(TimeStampEntry(TimeStampKey, TimeStamp()).clone().get()));
    EXPECT_NE(nullptr, dynamic_cast<const QosEntry*>(QosEntry(QosKey, Qos()).clone().get()));
}

TEST(EventMetaData, EntryBytesAndRoundTrips)
{
    const std::string guidBytes(reinterpret_cast<const char*>(sampleGuid().data), 16);
    const NetGuidEntry guid(NetGuidKey, sampleGuid());
    // The guid follows the key as its bare 16 bytes, without the tracking, version and object id
    // that precede the time stamp and the Qos below.
    EXPECT_EQ(hex(entryStart("{bda666d8-2a99-41d1-9f48-158a57f73cb5}", NetGuidKey) + guidBytes),
              hex(savedThrough<AnyPairBase>(guid)));

    // The time stamp by value (tracked, version 0, object id 1): ticks
    // (8 bytes), ticks per second, base.
    const TimeStampEntry stamp(TimeStampKey, TimeStamp(0x0102030405060708ULL, 1000000, -5));
    // Numbers are written with the low byte first: 0x0102030405060708 becomes 8, 7, 6 down to 1.
    // The base -5 is cast to its unsigned 32-bit form, 0xFFFFFFFB.
    EXPECT_EQ(hex(entryStart("{84db318a-5216-4b97-8b74-aa84462a0b1f}", TimeStampKey) + bytes({1}) + word(0) +
                  word(1) + bytes({8, 7, 6, 5, 4, 3, 2, 1}) + word(1000000) + word(static_cast<std::uint32_t>(-5))),
              hex(savedThrough<AnyPairBase>(stamp)));

    // The two numbers differ, so writing them in the wrong order would change the bytes.
    const QosEntry qos(QosKey, Qos(6, 7));
    EXPECT_EQ(hex(entryStart("{29a4848d-ccda-4afb-93bd-55f627d6f4ce}", QosKey) + bytes({1}) + word(0) + word(1) +
                  word(6) + word(7)),
              hex(savedThrough<AnyPairBase>(qos)));

    const auto guidBack = loadedThrough<EntryPtr>(savedThrough<AnyPairBase>(guid));
    // ASSERT leaves the test if the class is wrong, so the static_cast on the next line is only
    // reached with an entry of that class. The other two round trips rely on the same order.
    ASSERT_NE(nullptr, dynamic_cast<const NetGuidEntry*>(guidBack.get()));
    EXPECT_EQ(sampleGuid(), static_cast<const NetGuidEntry&>(*guidBack).value);
    const auto stampBack = loadedThrough<EntryPtr>(savedThrough<AnyPairBase>(stamp));
    ASSERT_NE(nullptr, dynamic_cast<const TimeStampEntry*>(stampBack.get()));
    // Ticks and base sit at opposite ends of the value, so a field read with the wrong width would
    // shift the base.
    EXPECT_EQ(0x0102030405060708ULL, static_cast<const TimeStampEntry&>(*stampBack).value.getTicks());
    EXPECT_EQ(-5, static_cast<const TimeStampEntry&>(*stampBack).value.getBase());
    const auto qosBack = loadedThrough<EntryPtr>(savedThrough<AnyPairBase>(qos));
    ASSERT_NE(nullptr, dynamic_cast<const QosEntry*>(qosBack.get()));
    EXPECT_EQ(Qos(6, 7), static_cast<const QosEntry&>(*qosBack).value);
}

TEST(EventMetaData, EntryArchivesByHandAreBoosts)
{
    entryarchivetest::expectAgreesWithBoost(NetGuidEntry(NetGuidKey, sampleGuid()));
    // The same stamp as in the byte test above: a 64-bit tick count with distinct bytes and a
    // negative base.
    entryarchivetest::expectAgreesWithBoost(
        TimeStampEntry(TimeStampKey, TimeStamp(0x0102030405060708ULL, 1000000, -5)));
    entryarchivetest::expectAgreesWithBoost(QosEntry(QosKey, Qos(6, 7)));

    // A time stamp of rate 0 is refused by both.
    std::string zeroRate = entryarchivetest::handBytes(TimeStampEntry(TimeStampKey, TimeStamp(9, 1000, 0)));
    // The archive ends with ticks per second and base, 4 bytes each, so the rate starts 8 bytes
    // before the end. This turns 1000 into 0 and keeps the length, leaving the rate as the only
    // thing to object to.
    zeroRate.replace(zeroRate.size() - 8, 4, word(0));
    // Refusal is reported as a null entry by both readers, not as an exception that reaches the
    // test.
    EXPECT_EQ(nullptr, entryarchivetest::handRead(zeroRate));
    EXPECT_EQ(nullptr, entryarchivetest::boostRead(zeroRate));
}
