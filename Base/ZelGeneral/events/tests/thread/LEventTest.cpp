/*
 * Checks that numbers 0 to 2 each have one shared prototype event, that other numbers yield a null
 * pointer, and that copying a pointer to an event adds a reference, not an event.
 */
#include "ZelGeneral/thread/LEvent.h"

#include <gtest/gtest.h>

using zel::lfsm::LEvent;

namespace {

TEST(LEventTest, PrototypesAreSharedAndOthersAreNone)
{
    for (std::int32_t number : {0, 1, 2}) {
        const boost::intrusive_ptr<const LEvent>& prototype = LEvent::prototype(number);
        ASSERT_TRUE(prototype);
        EXPECT_EQ(number, prototype->getEventNumber());
        EXPECT_EQ(prototype.get(), LEvent::prototype(number).get());
    }
    EXPECT_FALSE(LEvent::prototype(3));
    EXPECT_FALSE(LEvent::prototype(-1));
    const boost::intrusive_ptr<const LEvent> own(new LEvent(7));
    const boost::intrusive_ptr<const LEvent> copy = own;
    EXPECT_EQ(2, own->getRefCount());
}

} // namespace
