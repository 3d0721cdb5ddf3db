/*
 * Checks the character buffers: adapters that read from or write to a caller's array, a counting
 * adapter placed in front of another one, and a TextBuffer with storage of its own. They share one
 * interface, of which each supports a part; an operation outside that part returns false and
 * raises a failed check. Running out of data or room also returns false, and callers use that to
 * end their loops.
 */
#include <gtest/gtest.h>

#include <string>

#include "ZelBasic/ZelString.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/canopen/TextBuffer.h"
#include "ZelGeneral/canopen/ZelTextBufferAdapter.h"

using namespace zel::can_open;

TEST(ZelTextBufferAdapterTest, GetAndPutAdaptersStayInsideTheirBuffers)
{
    const char source[3] = {'a', 'b', 'c'};
    ZelTextBufferGetCharAdapter get(source, 3);
    std::string read;
    char c = 0;
    while (get.readChar(c)) {
        read += c;
    }
    EXPECT_EQ("abc", read);
    // Reading past the end can be repeated and does not move the position, which stays at 3.
    EXPECT_FALSE(get.readChar(c));
    EXPECT_EQ(3, get.getPosition());

    char target[3] = {'-', '-', '-'};
    // The adapter is told of 2 of the 3 bytes, so target[2] shows whether the refused 'z' was
    // written past the limit.
    ZelTextBufferPutCharAdapter put(target, 2);
    EXPECT_TRUE(put.writeChar('x'));
    EXPECT_TRUE(put.writeChar('y'));
    EXPECT_FALSE(put.writeChar('z'));
    EXPECT_EQ(2, put.getLength());
    EXPECT_EQ('-', target[2]);
}

TEST(ZelTextBufferAdapterTest, UnsupportedOperationsAreFailedChecks)
{
    // Has to exist before the calls below to collect the checks they raise.
    FailedChecks checks;
    const char source[1] = {'a'};
    ZelTextBufferGetCharAdapter get(source, 1);
    ZelString line;
    char buffer[4];
    EXPECT_FALSE(get.remove());
    EXPECT_FALSE(get.readLine(line, false));
    EXPECT_FALSE(get.readLine(buffer, 4, false));
    EXPECT_FALSE(get.writeLine(line, false));
    EXPECT_FALSE(get.writeLine("x", false));
    EXPECT_FALSE(get.writeChar('x'));
    ZelTextBufferPutCharAdapter put(buffer, 4);
    char c = 0;
    EXPECT_FALSE(put.readChar(c));
    // One entry for each of the seven refused calls, so every operation is known to report under
    // its own check.
    for (const char* check : {"ZelTextBufferAdapter@29", "ZelTextBufferAdapter@54", "ZelTextBufferAdapter@48",
                              "ZelTextBufferAdapter@66", "ZelTextBufferAdapter@60", "ZelTextBufferAdapter@41",
                              "ZelTextBufferAdapter@35"}) {
        EXPECT_TRUE(checks.contains(check)) << check;
    }
}

TEST(ZelTextBufferAdapterTest, TheCounterCountsWhatItPassesOnEvenWhenRefused)
{
    FailedChecks checks;
    ZelTextBufferPutCharCounterAdapter counter;
    // Without a target the character is refused and not counted, unlike one that a full target
    // refuses.
    EXPECT_FALSE(counter.writeChar('a'));
    EXPECT_EQ(0, counter.getCount());
    EXPECT_TRUE(checks.contains("ZelTextBufferAdapter(m_pBuffer)@140"));

    char target[2] = {};
    ZelTextBufferPutCharAdapter put(target, 2);
    counter.init(&put);
    EXPECT_TRUE(counter.writeChar('a'));
    EXPECT_TRUE(counter.writeChar('b'));
    // The target is full, yet the count goes on to 3. The count thus tells how much room the text
    // would have needed, not how much was stored.
    EXPECT_FALSE(counter.writeChar('c'));
    EXPECT_EQ(3, counter.getCount());
    EXPECT_EQ('b', target[1]);
    // Setting the target again starts the count from zero.
    counter.init(&put);
    EXPECT_EQ(0, counter.getCount());
}

TEST(TextBufferTest, GivesBackWhatWasWrittenUntilRemoved)
{
    TextBuffer buffer(4096);
    for (char c = '0'; c <= '9'; ++c) {
        ASSERT_TRUE(buffer.writeChar(c));
    }
    std::string read;
    char c = 0;
    while (buffer.readChar(c)) {
        read += c;
    }
    EXPECT_EQ("0123456789", read);
    // Removing empties the buffer: the length drops to 0 and there is nothing to read.
    EXPECT_TRUE(buffer.remove());
    EXPECT_FALSE(buffer.readChar(c));
    EXPECT_EQ(0, buffer.getLength());

    // The size given is the full number of characters that fit: two are taken and the third is
    // refused.
    TextBuffer small(2);
    EXPECT_TRUE(small.writeChar('a'));
    EXPECT_TRUE(small.writeChar('b'));
    EXPECT_FALSE(small.writeChar('c'));

    FailedChecks checks;
    ZelString line;
    char text[4];
    EXPECT_FALSE(small.readLine(line, false));
    EXPECT_FALSE(small.readLine(text, 4, false));
    EXPECT_FALSE(small.writeLine(line, false));
    EXPECT_FALSE(small.writeLine("x", false));
    for (const char* check : {"TextBuffer@89", "TextBuffer@83", "TextBuffer@101", "TextBuffer@95"}) {
        EXPECT_TRUE(checks.contains(check)) << check;
    }
}
