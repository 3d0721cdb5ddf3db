// The distributed dispatch envelope: what it takes from the event it is
// made from, its serialized order and round trip, the received-event
// wrapper, and the null dispatcher's serialized form.
#include <string>

#include <gtest/gtest.h>

#include "ZelBasic/serialization/SerializationUtils.h"
#include "ZelGeneral/event/DistributedDispatchEvent.h"
#include "ZelGeneral/event/EventMetaData.h"
#include "ZelGeneral/event/NullEventDispatcher.h"
#include "ZelGeneral/event/QosWrapperEvent.h"
#include "ZelGeneral/quornet/service/EndPointIp4.h"
#include "ZelGeneral/quornet/service/ModuleAddress.h"
#include "event/ArchiveBytes.h"
#include "event/TestEvents.h"

using eventtest::loadedThrough;
using eventtest::read;
using eventtest::savedThrough;
using eventtest::word;
using eventtest::write;
using zel::events::Event;
using zel::events::IEventDispatcher;
using zel::events::Qos;
using zel::events::QosEntry;
using zel::events::QosKey;
using zel::events::detail::DistributedDispatchEvent;
using zel::events::detail::EvDistributedEventReceived;
using zel::events::detail::NullEventDispatcher;
using zel::events::detail::QosWrapperEvent;
using zel::quornet::service::AddressPtr;
using zel::quornet::service::EndPointIp4;
using zel::quornet::service::ModuleAddress;
using zel::serialization::IInputArchive;
using zel::serialization::IOutputArchive;
using zel::util::TypeInfo;

namespace {

// Writes the envelope as an object of its own type. The path through an Event pointer, which needs
// the exported key, is covered by ReadsBackThroughAnEventPointer.
std::string savedEvent(const DistributedDispatchEvent& envelope)
{
    return write([&](IOutputArchive& ar) { ar << envelope; });
}

// Reads into a default-constructed envelope and returns it by value, so the class has to stay
// default constructible and able to be copied or moved.
DistributedDispatchEvent loadedDispatchEvent(const std::string& data)
{
    DistributedDispatchEvent envelope;
    read(data, [&](IInputArchive& ar) { ar >> envelope; });
    return envelope;
}

} // namespace

TEST(DistributedDispatchEvent, AQosWrapperGivesItsQosAndItsInnerEvent)
{
    const boost::intrusive_ptr<Event> inner = eventtest::measured(5);
    // The inner event gets a different Qos on purpose. The envelope must drop the wrapper and keep
    // the inner event, yet take Qos(3, 4) from the wrapper, not Qos(9, 9) from the event it ends
    // up carrying.
    inner->getMetaData().set<QosEntry>(QosKey, Qos(9, 9));
    const boost::intrusive_ptr<Event> wrapper(new QosWrapperEvent(inner));
    wrapper->getMetaData().set<QosEntry>(QosKey, Qos(3, 4));

    const DistributedDispatchEvent envelope(wrapper, ModuleAddress::create(2), 7);
    EXPECT_EQ(inner, envelope.getEvent());
    EXPECT_EQ(Qos(3, 4), envelope.getQos());
    EXPECT_EQ(7, envelope.getInterfaceId());
    // The expected address comes from a second create(2) call, so addresses obtained separately
    // for the same module have to compare equal.
    EXPECT_EQ(ModuleAddress::create(2), envelope.getAddress());
}

TEST(DistributedDispatchEvent, AnEventKeepsItsPlaceAndGivesItsQosOrTheDefault)
{
    const boost::intrusive_ptr<Event> plain = eventtest::measured(1);
    // No QosEntry has been set on the event, so the envelope falls back to Qos(1, 1).
    EXPECT_EQ(Qos(1, 1), DistributedDispatchEvent(plain, AddressPtr(), 0).getQos());

    plain->getMetaData().set<QosEntry>(QosKey, Qos(2, 6));
    const DistributedDispatchEvent envelope(plain, AddressPtr(), 0);
    EXPECT_EQ(plain, envelope.getEvent());
    EXPECT_EQ(Qos(2, 6), envelope.getQos());

    // A null event is a valid argument. The constructor must not reach for its metadata, and the
    // Qos is again the default.
    const DistributedDispatchEvent none(boost::intrusive_ptr<Event>(), AddressPtr(), 3);
    EXPECT_EQ(nullptr, none.getEvent());
    EXPECT_EQ(Qos(1, 1), none.getQos());
}

TEST(DistributedDispatchEventSerialization, WritesEventPartAddressIdEventAndQosInThisOrder)
{
    // The values are chosen to have distinctive bytes, because the test finds each part by
    // searching the written data and an ordinary small number could match somewhere earlier.
    const boost::intrusive_ptr<Event> event = eventtest::measured(0x0A0B0C0D);
    event->getMetaData().set<QosEntry>(QosKey, Qos(0x01020304, 0x05060708));
    const std::string data = savedEvent(DistributedDispatchEvent(event, ModuleAddress::create(1000), 0x55667788));

    // Null is the name of the default domain, which belongs to an event's base part. The carried
    // event has a base part too, but find returns the first match, and that has to lie before the
    // address.
    const std::size_t domain = data.find("Null");
    const std::size_t address = data.find("{6a5a6316-bc73-4eb1-8e72-ee022f24551c}");
    const std::size_t id = data.find(word(0x55667788));
    const std::size_t carried = data.find("test.EvMeasured");
    // These must be assertions that stop the test: npos is the largest size_t, so a missing part
    // on the right of EXPECT_LT would count as being in order.
    ASSERT_NE(std::string::npos, domain);
    ASSERT_NE(std::string::npos, address);
    ASSERT_NE(std::string::npos, id);
    ASSERT_NE(std::string::npos, carried);
    EXPECT_LT(domain, address) << "the envelope's event part comes first";
    EXPECT_LT(address, id);
    EXPECT_LT(id, carried);
    // The Qos fills the last 8 bytes as two 4-byte words, first 0x01020304 and then 0x05060708.
    EXPECT_EQ(word(0x01020304) + word(0x05060708), data.substr(data.size() - 8)) << "the Qos comes last";
}

TEST(DistributedDispatchEventSerialization, RoundTripRestoresEveryMember)
{
    // A negative depth also shows whether the sign survives the trip.
    const boost::intrusive_ptr<Event> event = eventtest::measured(-119);
    event->getMetaData().set<QosEntry>(QosKey, Qos(4, 5));
    const DistributedDispatchEvent envelope =
        loadedDispatchEvent(savedEvent(DistributedDispatchEvent(event, AddressPtr(new EndPointIp4(10, 0, 0, 7, 19000)), 12)));

    // Reading creates a new event, so its concrete type and its content are compared instead of
    // the pointer.
    const auto* carried = dynamic_cast<const eventtest::EvMeasured*>(envelope.getEvent().get());
    ASSERT_NE(nullptr, carried);
    EXPECT_EQ(-119, carried->depth);
    ASSERT_NE(nullptr, envelope.getAddress());
    EXPECT_EQ("10.0.0.7:19000", envelope.getAddress()->toString());
    EXPECT_EQ(12, envelope.getInterfaceId());
    EXPECT_EQ(Qos(4, 5), envelope.getQos());
}

TEST(DistributedDispatchEventSerialization, EmptyEventAndAddressStayEmpty)
{
    // Both pointers are null here, so the written form has to mark them as such and the reader
    // must not create objects for them. The id is independent of them and still comes through.
    const DistributedDispatchEvent envelope =
        loadedDispatchEvent(savedEvent(DistributedDispatchEvent(boost::intrusive_ptr<Event>(), AddressPtr(), -4)));
    EXPECT_EQ(nullptr, envelope.getEvent());
    EXPECT_EQ(nullptr, envelope.getAddress());
    EXPECT_EQ(-4, envelope.getInterfaceId());
}

TEST(DistributedDispatchEventSerialization, ReadsBackThroughAnEventPointer)
{
    const Event* written = new DistributedDispatchEvent(eventtest::measured(3), ModuleAddress::create(4), 2);
    // The event is counted by reference, and this pointer releases it at the end of the test. The
    // plain pointer above stays valid for the write because the owner lives until then.
    const boost::intrusive_ptr<const Event> owner(written);
    // Written as an Event, the envelope has to name its concrete class in the data. The lookup at
    // the end checks the key that leads back to that class.
    const std::string data = savedThrough<Event>(*written);
    const auto event = loadedThrough<boost::intrusive_ptr<Event>>(data);
    const auto* envelope = dynamic_cast<const DistributedDispatchEvent*>(event.get());
    ASSERT_NE(nullptr, envelope);
    EXPECT_EQ(2, envelope->getInterfaceId());
    EXPECT_TRUE(zel::serialization::SerializationUtils::lookupTypeInfo("{0292A26E-A864-415f-B015-25A3311029F1}") ==
                typeid(DistributedDispatchEvent));
}

TEST(DistributedDispatchEvent, TheTwoEventsAreUnrelatedChildrenOfEvent)
{
    // The distance counts the steps up to the asked type: 0 is the class itself, 1 its direct
    // base, and -1 means that the type is not among its bases. The two classes give -1 for each
    // other, so a handler for one is no match for the other.
    const DistributedDispatchEvent envelope;
    const EvDistributedEventReceived received(new DistributedDispatchEvent(), AddressPtr());
    EXPECT_EQ(0, envelope.inheritanceDistance(TypeInfo(typeid(DistributedDispatchEvent))));
    EXPECT_EQ(1, envelope.inheritanceDistance(TypeInfo(typeid(Event))));
    EXPECT_EQ(-1, envelope.inheritanceDistance(TypeInfo(typeid(EvDistributedEventReceived))));
    EXPECT_EQ(1, received.inheritanceDistance(TypeInfo(typeid(Event))));
    EXPECT_EQ(-1, received.inheritanceDistance(TypeInfo(typeid(DistributedDispatchEvent))));
    // A default envelope has priority 2 and id 0.
    EXPECT_EQ(2, envelope.getPriority());
    EXPECT_EQ(0, envelope.getId());
}

TEST(EvDistributedEventReceived, KeepsTheEnvelopeAndItsSourceInEveryCopy)
{
    // The empty braces give a null address, which plays no part here; the source is passed
    // separately to the received event.
    const boost::intrusive_ptr<DistributedDispatchEvent> envelope(new DistributedDispatchEvent(eventtest::measured(1), {}, 0));
    const AddressPtr source(new EndPointIp4(1, 2, 3, 4, 5));
    const EvDistributedEventReceived received(envelope, source);
    const boost::intrusive_ptr<Event> copy = received.clone();
    const auto& typed = dynamic_cast<const EvDistributedEventReceived&>(*copy);
    EXPECT_EQ(envelope, typed.getEvent());
    EXPECT_EQ(source, typed.getSource());
    // Three holders share one envelope: the local variable, the received event and its clone. A
    // clone that copied the envelope would leave the count at 2.
    EXPECT_EQ(3, envelope->getRefCount());
}

TEST(NullEventDispatcher, DropsEventsAndReadsBackAsItsOwnClass)
{
    NullEventDispatcher dispatcher;
    const boost::intrusive_ptr<Event> event = eventtest::measured(1);
    dispatcher.dispatch(event);
    // The only reference left is the local variable, so the dispatcher took none that outlasts the
    // call.
    EXPECT_EQ(1, event->getRefCount()) << "not kept";

    const std::string data = savedThrough<IEventDispatcher>(dispatcher);
    EXPECT_NE(std::string::npos, data.find("{90e9d3cc-bdda-4436-9ce0-eeeb6b11fbfc}"));
    // The data names the class by its key, so reading through the interface gives a
    // NullEventDispatcher again and not a null pointer.
    const auto readBack = loadedThrough<std::unique_ptr<IEventDispatcher>>(data);
    EXPECT_NE(nullptr, dynamic_cast<NullEventDispatcher*>(readBack.get()));
}
