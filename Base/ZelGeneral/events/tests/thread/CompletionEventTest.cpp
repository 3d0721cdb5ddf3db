/*
 * Checks how completion and QoS wrapper events report their place in the event hierarchy and what
 * their clones share. An inheritance distance counts the steps from an event's own class up to the
 * asked type: 0 for the class itself, 1 for its direct base, -1 for a type that is no ancestor. A
 * wrapper answers for itself, not for the event inside it.
 */
#include "ZelGeneral/thread/CompletionEvent.h"

#include <gtest/gtest.h>

#include "ZelGeneral/event/QosWrapperEvent.h"
#include "ZelGeneral/thread/IAsynchCompletionToken.h"

using zel::events::CompletionEvent;
using zel::events::Event;
using zel::events::IAsynchCompletionToken;
using zel::events::detail::QosWrapperEvent;
using zel::util::TypeInfo;

namespace {

class Token : public IAsynchCompletionToken {};

TEST(CompletionEventTest, InheritanceDistances)
{
    const boost::intrusive_ptr<Event> completion(new CompletionEvent(2, 0, nullptr));
    const boost::intrusive_ptr<Event> wrapper(new QosWrapperEvent(completion));
    EXPECT_EQ(0, completion->inheritanceDistance(TypeInfo(typeid(CompletionEvent))));
    EXPECT_EQ(1, completion->inheritanceDistance(TypeInfo(typeid(Event))));
    EXPECT_EQ(-1, completion->inheritanceDistance(TypeInfo(typeid(QosWrapperEvent))));
    EXPECT_EQ(0, wrapper->inheritanceDistance(TypeInfo(typeid(QosWrapperEvent))));
    EXPECT_EQ(1, wrapper->inheritanceDistance(TypeInfo(typeid(Event))));
    EXPECT_EQ(-1, wrapper->inheritanceDistance(TypeInfo(typeid(CompletionEvent))));
}

TEST(CompletionEventTest, CloneKeepsTheTokenAndNeverReleasesIt)
{
    // The token sits on the stack, so the events may only borrow the pointer.
    Token token;
    boost::intrusive_ptr<Event> original(new CompletionEvent(3, 9, &token));
    const boost::intrusive_ptr<Event> copy = original->clone();
    // With the original gone, the checks below read only what the clone holds itself.
    original.reset();
    const CompletionEvent& cloned = dynamic_cast<const CompletionEvent&>(*copy);
    EXPECT_EQ(&token, cloned.getToken());
    EXPECT_EQ(3, cloned.getPriority());
    EXPECT_EQ(9, cloned.getId());
}

TEST(CompletionEventTest, WrapperClonesShareTheWrappedEvent)
{
    const boost::intrusive_ptr<Event> wrapped(new CompletionEvent(2, 0, nullptr));
    const auto countBefore = wrapped->getRefCount();
    {
        const boost::intrusive_ptr<Event> wrapper(new QosWrapperEvent(wrapped));
        const boost::intrusive_ptr<Event> copy = wrapper->clone();
        // Wrapper and clone hold one reference each to the same event; a deep copy would add only
        // one.
        EXPECT_EQ(countBefore + 2, wrapped->getRefCount());
        EXPECT_EQ(wrapped, dynamic_cast<const QosWrapperEvent&>(*copy).getWrapped());
    }
    EXPECT_EQ(countBefore, wrapped->getRefCount());
    // A null event may be wrapped and comes back as null.
    const QosWrapperEvent empty{boost::intrusive_ptr<Event>()};
    EXPECT_FALSE(empty.getWrapped());
}

} // namespace
