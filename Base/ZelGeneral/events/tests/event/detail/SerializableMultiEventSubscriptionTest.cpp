// The subscription that travels as export keys: matching by type and
// ancestor, its written form, and reading keys this process does or does
// not know.
#include <memory>
#include <string>
#include <typeinfo>

#include <gtest/gtest.h>

#include "ZelBasic/UnregisteredTypeException.h"
#include "ZelBasic/serialization/SerializationUtils.h"
#include "ZelGeneral/event/detail/DomainEventSubscription.h"
#include "ZelGeneral/event/detail/SerializableMultiEventSubscription.h"
#include "event/ArchiveBytes.h"
#include "event/TestEvents.h"
#include "event/detail/ExportedTestEvents.h"

using namespace eventtest;
using zel::events::IEventSubscription;
using zel::events::detail::SerializableMultiEventSubscription;

namespace {

// Reads by way of the interface, as a real receiver does, and then narrows the result. Returns
// null after a recorded test failure if the archive held another class, so callers assert on the
// result before using it.
std::unique_ptr<SerializableMultiEventSubscription> readThroughBase(const std::string& data)
{
    auto owner = loadedThrough<std::unique_ptr<IEventSubscription>>(data);
    auto* subscription = dynamic_cast<SerializableMultiEventSubscription*>(owner.get());
    if (subscription == nullptr) {
        ADD_FAILURE() << "read back as another class";
        return nullptr;
    }
    // Ownership moves only once the cast has succeeded. Without the release, both pointers would
    // delete the same object, while on the early return above the first owner still frees it.
    owner.release();
    return std::unique_ptr<SerializableMultiEventSubscription>(subscription);
}

// The written bytes with one key's text replaced by another of the same
// length.
std::string withKeyReplaced(std::string data, const std::string& from, const std::string& to)
{
    // The search is for the key in its written form, so what is replaced is the archived string
    // and not just its characters.
    const std::size_t at = data.find(text(from));
    EXPECT_NE(std::string::npos, at) << from;
    // EXPECT_NE does not stop the function, so a missing key needs this guard. The data then goes
    // back unchanged and the test is already marked as failed.
    if (at != std::string::npos) {
        data.replace(at, text(from).size(), text(to));
    }
    return data;
}

// Returns the text carried by the exception, which for this refusal is the whole message and not a
// single type name. Exceptions of other classes pass through to the test.
std::string unregisteredMessage(const std::string& data)
{
    try {
        readThroughBase(data);
    } catch (const zel::exception::UnregisteredTypeException& e) {
        return e.getTypeName();
    }
    ADD_FAILURE() << "no UnregisteredTypeException";
    return std::string();
}

} // namespace

TEST(SerializableMultiEventSubscription, MatchesListedTypesAndTheirDescendants)
{
    // With no types listed there is nothing to match, and asking is not an error.
    SerializableMultiEventSubscription empty;
    EXPECT_FALSE(empty.matches(ExA()));

    SerializableMultiEventSubscription subscription;
    subscription.addEventType<ExA>();
    subscription.addEventType<ExB>();
    EXPECT_TRUE(subscription.matches(ExA()));
    EXPECT_TRUE(subscription.matches(ExB()));
    // ExC was never added. It matches through its base ExB, so a listed type also covers its
    // descendants.
    EXPECT_TRUE(subscription.matches(ExC()));
    EXPECT_FALSE(subscription.matches(EvOther()));

    // Keys and types are both kept in the order of the calls to addEventType.
    ASSERT_EQ(2u, subscription.getKeys().size());
    EXPECT_EQ(kKeyA, subscription.getKeys()[0]);
    EXPECT_EQ(kKeyB, subscription.getKeys()[1]);
    ASSERT_EQ(2u, subscription.getTypes().size());
    // The list holds references to type_info, hence get(). They are compared with ==, as the
    // language does not promise one type_info object per type.
    EXPECT_TRUE(subscription.getTypes()[0].get() == typeid(ExA));
    EXPECT_TRUE(subscription.getTypes()[1].get() == typeid(ExB));
}

TEST(SerializableMultiEventSubscription, WritesOnlyTheKeysUnderItsExportKey)
{
    SerializableMultiEventSubscription first;
    first.addEventType<ExA>();
    first.addEventType<ExB>();
    // This flag is the only difference between the two subscriptions, which makes the comparison
    // of their bytes at the end a test of the flag alone.
    first.setQosEnabled(true);
    SerializableMultiEventSubscription second;
    second.addEventType<ExA>();
    second.addEventType<ExB>();

    const std::string data = savedThrough<IEventSubscription>(first);
    EXPECT_NE(std::string::npos, data.find(text("{ea544c6a-4544-4a68-89fe-30fe4b3af713}")));
    // Count, item version 0, the keys; nothing after them.
    const std::string keys = word(2) + word(0) + text(kKeyA) + text(kKeyB);
    // The sizes are unsigned, so shorter data would wrap the subtraction below to a huge offset.
    // The fatal check stops the test first.
    ASSERT_GE(data.size(), keys.size());
    // Comparing the tail of the data proves that nothing is written after the last key. A new
    // field in the written form would fail here.
    EXPECT_EQ(hex(keys), hex(data.substr(data.size() - keys.size())));
    // The QoS flag does not travel.
    EXPECT_EQ(hex(data), hex(savedThrough<IEventSubscription>(second)));
}

TEST(SerializableMultiEventSubscription, ReadBackMatchesTheSameTypes)
{
    SerializableMultiEventSubscription subscription;
    // ExB goes in before ExA, so a reader that sorted the keys would be noticed.
    subscription.addEventType<ExB>();
    subscription.addEventType<ExA>();
    const auto back = readThroughBase(savedThrough<IEventSubscription>(subscription));
    ASSERT_TRUE(back);
    EXPECT_EQ(subscription.getKeys(), back->getKeys());
    ASSERT_EQ(2u, back->getTypes().size());
    EXPECT_TRUE(back->getTypes()[0].get() == typeid(ExB));
    EXPECT_TRUE(back->getTypes()[1].get() == typeid(ExA));
    EXPECT_TRUE(back->matches(ExC()));
    EXPECT_FALSE(back->isQosEnabled());
}

TEST(SerializableMultiEventSubscription, UnknownKeysAreKeptButMatchNothing)
{
    SerializableMultiEventSubscription subscription;
    subscription.addEventType<ExA>();
    subscription.addEventType<ExB>();
    // Only the first of the two keys becomes unknown, so one type can still be resolved and the
    // read succeeds.
    const std::string data = withKeyReplaced(savedThrough<IEventSubscription>(subscription), kKeyA, kUnknownKeyX);

    const auto back = readThroughBase(data);
    ASSERT_TRUE(back);
    ASSERT_EQ(2u, back->getKeys().size());
    EXPECT_EQ(kUnknownKeyX, back->getKeys()[0]);
    EXPECT_EQ(kKeyB, back->getKeys()[1]);
    // Two keys but one type: after such a read, the same index in the two lists need not mean the
    // same class. Here keys[1] belongs to types[0].
    ASSERT_EQ(1u, back->getTypes().size());
    EXPECT_TRUE(back->matches(ExB()));
    EXPECT_TRUE(back->matches(ExC()));
    EXPECT_FALSE(back->matches(ExA()));
}

TEST(SerializableMultiEventSubscription, ReadingWithoutAnyKnownKeyIsRefused)
{
    SerializableMultiEventSubscription two;
    two.addEventType<ExA>();
    two.addEventType<ExB>();
    // Both keys are replaced, one after the other, so that no type is left to resolve.
    const std::string unknown =
        withKeyReplaced(withKeyReplaced(savedThrough<IEventSubscription>(two), kKeyA, kUnknownKeyX), kKeyB,
                        kUnknownKeyY);
    // The message joins the keys in their order with no separator, so it ends in
    // test.sub.Xtest.sub.Y.
    EXPECT_EQ(std::string("None of the subscribed types was registered. List of guids: ") + kUnknownKeyX +
                  kUnknownKeyY,
              unregisteredMessage(unknown));

    // An empty list of keys is refused in the same way as a list of unknown ones, with nothing
    // after the colon. An empty subscription can be written but not read.
    SerializableMultiEventSubscription empty;
    EXPECT_EQ("None of the subscribed types was registered. List of guids: ",
              unregisteredMessage(savedThrough<IEventSubscription>(empty)));
}

TEST(SerializableMultiEventSubscription, SubscriptionKeysResolveToTheirClasses)
{
    using zel::serialization::SerializationUtils;
    // These keys stand in written archives, so changing one would leave existing data without a
    // class to read it into.
    EXPECT_TRUE(SerializationUtils::lookupTypeInfo("{ea544c6a-4544-4a68-89fe-30fe4b3af713}") ==
                typeid(SerializableMultiEventSubscription));
    EXPECT_TRUE(SerializationUtils::lookupTypeInfo("{9f7f2970-1686-4e11-9e74-b0353b9c5025}") ==
                typeid(zel::events::detail::DomainEventSubscription));
}
