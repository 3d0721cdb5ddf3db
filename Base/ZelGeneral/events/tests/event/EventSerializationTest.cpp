// The bytes of events in the framework's binary archive and reading them
// back: the event part, metadata entries, derived classes written through
// the base, shared domains, and malformed input.
#include <cstring>

#include <gtest/gtest.h>

#include <boost/archive/archive_exception.hpp>
#include <boost/uuid/uuid.hpp>

#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/event/EventMetaData.h"
#include "event/ArchiveBytes.h"
#include "event/TestEvents.h"

using namespace eventtest;
using zel::events::Domain;
using zel::events::NetGuidEntry;
using zel::events::NetGuidKey;
using zel::events::Qos;
using zel::events::QosEntry;
using zel::events::QosKey;
using zel::events::TimeStampEntry;
using zel::events::TimeStampKey;
using zel::serialization::IInputArchive;
using zel::serialization::IOutputArchive;
using zel::time::TimeStamp;

namespace {

const std::string kQosEntryKey = "{29a4848d-ccda-4afb-93bd-55f627d6f4ce}";

using EventPtr = boost::intrusive_ptr<Event>;

// The event part of an event of exact class Event written through an Event
// pointer (so without its key): class id 0, tracking 1, version 0, object
// id 0; id and priority; the domain "Null" through a pointer (class id 1,
// tracked, version 0, object id 1; name and hash); the metadata map as an
// object (tracked, version 0, object id 2) with its count.
std::string plainEventBytes(std::int32_t id, std::int32_t priority, std::uint32_t count)
{
    return bytes({0, 0, 1}) + word(0) + word(0) + word(static_cast<std::uint32_t>(id)) +
           word(static_cast<std::uint32_t>(priority)) + bytes({1, 0, 1}) + word(0) + word(1) + text("Null") +
           word(0x471FAB1B) + bytes({1}) + word(0) + word(2) + word(count);
}

// The nested archive of one QosEntry: header; class id 0, its export key,
// tracked, version 0, object id 0; the AnyPair base (untracked, version 0);
// the key; the Qos (tracked, version 0, object id 1) first and second.
std::string qosEntryArchive(const std::string& exportKey, std::int32_t first, std::int32_t second)
{
    return header() + bytes({0, 0}) + text(exportKey) + bytes({1}) + word(0) + word(0) + bytes({0}) + word(0) +
           word(QosKey) + bytes({1}) + word(0) + word(1) + word(static_cast<std::uint32_t>(first)) +
           word(static_cast<std::uint32_t>(second));
}

} // namespace

TEST(EventSerialization, EventPartBytes)
{
    boost::intrusive_ptr<Event> event(new Event(5, -7));
    EXPECT_EQ(hex(plainEventBytes(-7, 5, 0)), hex(savedThrough<Event>(*event)));

    event->getMetaData().set<QosEntry>(QosKey, Qos(3, 4));
    EXPECT_EQ(hex(plainEventBytes(-7, 5, 1) + text(qosEntryArchive(kQosEntryKey, 3, 4))),
              hex(savedThrough<Event>(*event)));
}

TEST(EventSerialization, ReadsGoldenBytesBack)
{
    const boost::intrusive_ptr<Event> event =
        loadedThrough<EventPtr>(plainEventBytes(-119, 3, 1) + text(qosEntryArchive(kQosEntryKey, 7, 8)));
    EXPECT_EQ(-119, event->getId());
    EXPECT_EQ(3, event->getPriority());
    EXPECT_FALSE(event->isConsumed());
    EXPECT_EQ(*zel::events::nullDomain(), *event->getDomain());
    EXPECT_EQ(Qos(7, 8), event->getMetaData().get<QosEntry>(QosKey));
}

TEST(EventSerialization, DerivedEventThroughBasePointerKeepsClassMembersAndMetaData)
{
    boost::intrusive_ptr<EvMeasured> event(new EvMeasured(4711));
    event->setConsumed(true);
    event->setDomain(new Domain("Machine"));
    boost::uuids::uuid guid;
    for (std::size_t i = 0; i < guid.size(); ++i) {
        guid.data[i] = static_cast<std::uint8_t>(0xC0 + i);
    }
    event->getMetaData().set<NetGuidEntry>(NetGuidKey, guid);
    event->getMetaData().set<TimeStampEntry>(TimeStampKey, TimeStamp(123456789012ULL, 1000, 1700000000));
    event->getMetaData().set<QosEntry>(QosKey, Qos(2, 9));

    const std::string data = savedThrough<Event>(*event);
    EXPECT_NE(std::string::npos, data.find(text("test.EvMeasured")));
    const std::string guidBytes(reinterpret_cast<const char*>(guid.data), guid.size());
    EXPECT_NE(std::string::npos, data.find(guidBytes)) << "the uuid travels in memory order";

    const boost::intrusive_ptr<Event> back = loadedThrough<EventPtr>(data);
    const auto* measured = dynamic_cast<const EvMeasured*>(back.get());
    ASSERT_NE(nullptr, measured);
    EXPECT_EQ(4711, measured->depth);
    EXPECT_EQ(-119, back->getId());
    EXPECT_EQ(3, back->getPriority());
    EXPECT_FALSE(back->isConsumed());
    EXPECT_EQ("Machine", back->getDomain()->getName());
    EXPECT_EQ(3u, back->getMetaData().getCount());
    EXPECT_EQ(guid, back->getMetaData().get<NetGuidEntry>(NetGuidKey));
    const TimeStamp& stamp = back->getMetaData().get<TimeStampEntry>(TimeStampKey);
    EXPECT_EQ(123456789012ULL, stamp.getTicks());
    EXPECT_EQ(1000u, stamp.getTicksPerSecond());
    EXPECT_EQ(1700000000, stamp.getBase());
    EXPECT_EQ(Qos(2, 9), back->getMetaData().get<QosEntry>(QosKey));
}

TEST(EventSerialization, EventsOfOneArchiveShareTheirDomain)
{
    boost::intrusive_ptr<Domain> machine(new Domain("Machine"));
    boost::intrusive_ptr<Event> first = measured(1);
    boost::intrusive_ptr<Event> second = measured(2);
    first->setDomain(machine);
    second->setDomain(machine);
    Event* a = first.get();
    Event* b = second.get();
    const std::string data = write([&](IOutputArchive& ar) { ar << a << b; });

    std::size_t names = 0;
    for (std::size_t at = data.find("Machine"); at != std::string::npos; at = data.find("Machine", at + 1)) {
        ++names;
    }
    EXPECT_EQ(1u, names);

    Event* readA = nullptr;
    Event* readB = nullptr;
    read(data, [&](IInputArchive& ar) { ar >> readA >> readB; });
    const boost::intrusive_ptr<Event> holdA(readA);
    const boost::intrusive_ptr<Event> holdB(readB);
    EXPECT_EQ(readA->getDomain().get(), readB->getDomain().get());
    EXPECT_EQ(*machine, *readB->getDomain());
}

TEST(EventSerialization, EntryOfAnUnknownClassIsDroppedAndTheEventStillReads)
{
    // A key that differs from the QosEntry key in letter case only is a
    // class this reader does not know.
    std::string upper = kQosEntryKey;
    for (char& c : upper) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    boost::intrusive_ptr<Event> event(new Event(2, 0));
    event->getMetaData().set<TimeStampEntry>(TimeStampKey, TimeStamp(5, 10, 0));
    event->getMetaData().set<QosEntry>(QosKey, Qos(3, 4));
    std::string data = savedThrough<Event>(*event);
    const std::size_t at = data.find(kQosEntryKey);
    ASSERT_NE(std::string::npos, at);
    data.replace(at, upper.size(), upper);

    const boost::intrusive_ptr<Event> back = loadedThrough<EventPtr>(data);
    EXPECT_EQ(1u, back->getMetaData().getCount());
    EXPECT_FALSE(back->getMetaData().contains<QosEntry>(QosKey));
    EXPECT_EQ(5u, back->getMetaData().get<TimeStampEntry>(TimeStampKey).getTicks());
}

TEST(EventSerialization, MalformedArchivesAreRefused)
{
    const std::string good = plainEventBytes(1, 2, 0);
    // Cut short anywhere: an archive error, never a crash.
    for (std::size_t length = 0; length < good.size(); ++length) {
        EXPECT_THROW(loadedThrough<EventPtr>(good.substr(0, length)), boost::archive::archive_exception)
            << "length " << length;
    }
    // The domain pointer given as a null pointer (class id -1).
    const std::string noDomain = bytes({0, 0, 1}) + word(0) + word(0) + word(1) + word(2) + bytes({0xFF, 0xFF}) +
                                 bytes({1}) + word(0) + word(1) + word(0);
    EXPECT_THROW(loadedThrough<EventPtr>(noDomain), boost::archive::archive_exception);
}

TEST(EventSerialization, DerivedEventWritesItsKeyThenItsBasesFirst)
{
    boost::intrusive_ptr<Event> event = measured(9);
    // Class id 1 (0 is the declared Event), the export key, tracked,
    // version 0, object id 0; the EvA base (untracked, version 0); the
    // Event base (tracked, version 0, object id 1) with id, priority, the
    // domain (class id 3, object id 2) and the map (object id 3); then the
    // depth.
    const std::string expected = bytes({1, 0}) + text("test.EvMeasured") + bytes({1}) + word(0) + word(0) +
                                 bytes({0}) + word(0) + bytes({1}) + word(0) + word(1) +
                                 word(static_cast<std::uint32_t>(-119)) + word(3) + bytes({3, 0, 1}) + word(0) +
                                 word(2) + text("Null") + word(0x471FAB1B) + bytes({1}) + word(0) + word(3) + word(0) +
                                 word(9);
    EXPECT_EQ(hex(expected), hex(savedThrough<Event>(*event)));
}

TEST(EventSerialization, MetaDataEntryHoldingAnEventWithADomainIsDropped)
{
    // An entry that is no AnyPair but a whole event (its export key, then
    // the event part with its own domain).
    const std::string forged =
        header() + bytes({0, 0}) + text("zel::events::Event") + plainEventBytes(7, 8, 0).substr(2);
    const std::string data = plainEventBytes(1, 2, 1) + text(forged);

    const boost::intrusive_ptr<Event> back = loadedThrough<EventPtr>(data);
    EXPECT_EQ(0u, back->getMetaData().getCount());
    EXPECT_EQ(*zel::events::nullDomain(), *back->getDomain());
}
