// Tests of BaseException, the plain exceptions, StringBuilder, the argument
// and parse exceptions and the specialised framework exceptions.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "ZelBasic/BaseException.h"
#include "ZelBasic/Exceptions.h"
#include "ZelBasic/FileInaccessibleException.h"
#include "ZelBasic/FileParseException.h"
#include "ZelBasic/NoSuchArgumentException.h"
#include "ZelBasic/ParseException.h"
#include "ZelBasic/SerializationException.h"
#include "ZelBasic/StdExceptionWrapper.h"
#include "ZelBasic/StringBuilder.h"
#include "ZelBasic/UnknownVisitorException.h"
#include "ZelBasicTest/ThrownFailure.h"

using namespace zel::exception;

TEST(BaseExceptionTest, WhatIsFileAndLine)
{
    // The folder part up to the last backslash is dropped, so C:\a\b\Foo.cpp shows as Foo.cpp. The
    // base type puts just file and line into what(); "msg" is reached through getMessage().
    BaseException e("C:\\a\\b\\Foo.cpp", 42, "msg");
    EXPECT_STREQ(e.what(), "Foo.cpp(42):");
    EXPECT_EQ(e.getMessage(), "msg");
    EXPECT_EQ(e.getLine(), 42);
}

TEST(BaseExceptionTest, EmptyOrNullFileAppendsNothing)
{
    // Without a file name the line number is left out too, so the whole text is empty although 42
    // is still passed.
    BaseException e("", 42, "msg");
    EXPECT_STREQ(e.what(), "");
    // Null pointers for file and message read back as empty strings, so a handler may print them
    // without a null check.
    BaseException n(nullptr, 1, nullptr);
    EXPECT_STREQ(n.what(), "");
    EXPECT_STREQ(n.getFile(), "");
    EXPECT_EQ(n.getMessage(), "");
}

TEST(BaseExceptionTest, WhatTwiceSamePointerCopyBuildsOwn)
{
    IllegalStateException e("Foo", 42, std::string("FSM is not initialized"));
    const char* first = e.what();
    // On char pointers EXPECT_EQ and EXPECT_NE compare addresses, not characters. A repeated
    // what() must hand out the same buffer, so a pointer taken earlier stays usable, while a copy
    // needs a buffer of its own because it can outlive the original.
    EXPECT_EQ(first, e.what());
    IllegalStateException copy(e);
    EXPECT_NE(copy.what(), first);
    EXPECT_STREQ(copy.what(), "Foo(42): FSM is not initialized.");
}

TEST(BaseExceptionTest, IllegalStateExceptionText)
{
    try {
        throw IllegalStateException("src\\Foo", 42, std::string("FSM is not initialized"));
    } catch (const BaseException& e) {
        EXPECT_STREQ(e.what(), "Foo(42): FSM is not initialized.");
    }
}

TEST(BaseExceptionTest, ThrownMessageIsTheTextOfTheThrownExceptionOnly)
{
    // The expected value is the bare message, without the "Foo(42): " prefix and the closing full
    // stop that what() adds.
    EXPECT_EQ("FSM is not initialized", failuretest::thrownMessage<IllegalStateException>([] {
                  throw IllegalStateException("Foo", 42, std::string("FSM is not initialized"));
              }));
    // A callable that throws nothing yields the marker kNoFailure, which keeps "no exception"
    // apart from an exception with an empty message.
    EXPECT_EQ(failuretest::kNoFailure, failuretest::thrownMessage<IllegalStateException>([] {}));
    // An exception of another type than the one asked for is not swallowed; it passes through
    // thrownMessage to the caller.
    EXPECT_THROW(failuretest::thrownMessage<IllegalStateException>([] { throw NoSuchElementException("Foo", 1, "x"); }),
                 NoSuchElementException);
}

namespace {

// What an exception tells: its text and its message.
struct Description {
    std::string text;
    std::string message;
};

// Copies both texts into strings. The table below passes temporaries, which are destroyed at the
// end of their full expression, so keeping the pointer from what() would leave it dangling.
Description describe(const BaseException& e)
{
    return {e.what(), e.getMessage()};
}

} // namespace

TEST(BaseExceptionTest, EachExceptionDescribesItselfAfterItsFileAndLine)
{
    // A full stop is added after the message even if it already ends in one, hence "class..". A
    // null message leaves "X.cpp(4): .", and an empty file drops the prefix but keeps the
    // separating blank, as in " gone.". For the missing argument and parse cases getMessage() is a
    // fixed phrase, and the details appear in the text alone.
    const struct {
        const char* kind;
        Description got;
        const char* text;
        const char* message;  // nullptr: not looked at
    } cases[] = {
        {"no such element", describe(NoSuchElementException("X.cpp", 1, "none")), "X.cpp(1): none.", nullptr},
        {"invalid iterator", describe(InvalidIteratorException("X.cpp", 2, "it")), "X.cpp(2): it.", nullptr},
        {"not supported", describe(NotSupportedOperationException("X.cpp", 3, "Implement in the inherit class.")),
         "X.cpp(3): Implement in the inherit class..", nullptr},
        {"request time-out", describe(RequestTimeoutException("X.cpp", 4, "late")), "X.cpp(4): late.", nullptr},
        {"request time-out without message", describe(RequestTimeoutException("X.cpp", 4, nullptr)), "X.cpp(4): .",
         nullptr},
        {"message as literal", describe(IllegalStateException("F", 1, "lit")), "F(1): lit.", nullptr},
        {"message as null text", describe(IllegalStateException("F", 1, static_cast<const char*>(nullptr))),
         "F(1): .", nullptr},
        {"message as string", describe(NoSuchElementException("F", 2, std::string("str"))), "F(2): str.", "str"},
        {"plain exception without file", describe(NoSuchElementException("", 5, "gone")), " gone.", nullptr},
        {"missing argument", describe(NoSuchArgumentException("Net", 12, "port")),
         "Net(12): Missing argument 'port'.", "Missing argument"},
        {"parse", describe(ParseException("P.cpp", 3, 17, "unexpected token")),
         "P.cpp(3): Parse failure around position (17): unexpected token.", "Parse exception"},
        {"unregistered type", describe(UnregisteredTypeException("Ser", 7, "T")), "Ser(7): . T.", nullptr},
        {"unregistered type without name", describe(UnregisteredTypeException("Ser", 7, nullptr)), "Ser(7): . .",
         nullptr},
        {"serialization", describe(SerializationException("S.cpp", 1, "stream failed")), "S.cpp(1): stream failed.",
         nullptr},
        {"file inaccessible", describe(FileInaccessibleException("W.cpp", 2, "LOG\\A.TXT")),
         "W.cpp(2): Could not open \"LOG\\A.TXT\".", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(c.got.text, c.text);
        // Comparing a std::string with a null pointer is undefined, so the rows without an
        // expected message must be skipped here.
        if (c.message != nullptr) {
            EXPECT_EQ(c.got.message, c.message);
        }
    }
}

TEST(BaseExceptionTest, CaughtAsStdException)
{
    // Handlers that know just std::exception must still get the full text through the virtual
    // what().
    try {
        throw NotSupportedOperationException("Ts.cpp", 9, "t1 and t2 must have equal ticks per second.");
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Ts.cpp(9): t1 and t2 must have equal ticks per second..");
    }
}

TEST(StringBuilderTest, AppendForms)
{
    StringBuilder b(10);
    // The cast picks the overload for char pointers, which writes the word null instead of reading
    // through the pointer. The result has 15 characters, so the 10 given to the constructor does
    // not bound the text.
    b.append(static_cast<const char*>(nullptr)).append(' ').append(true).append(' ').append(false);
    EXPECT_EQ(b.toString(), "null true false");
    b.clear();
    // 65535 is the largest 16-bit value; handled as a signed short it would come out as -1.
    b.append(static_cast<unsigned short>(65535));
    EXPECT_EQ(b.toString(), "65535");
    b.clear();
    // 4000000000 does not fit a signed 32-bit integer and the last number is the largest 64-bit
    // one, so each would turn negative if an overload went through a signed type.
    b.append(-12).append(std::string("|")).append(4000000000u).append("|").append(static_cast<std::uint64_t>(18446744073709551615ull));
    EXPECT_EQ(b.toString(), "-12|4000000000|18446744073709551615");
    b.clear();
    b.appendBlanks(3).append("x");
    EXPECT_EQ(b.toString(), "   x");
    EXPECT_EQ(StringBuilder(static_cast<const char*>(nullptr)).toString(), "null");
    EXPECT_EQ(StringBuilder(std::string("s")).toString(), "s");
}

TEST(StringBuilderTest, CallerFormatAndNullFormat)
{
    StringBuilder b;
    // The pieces join without a separator: 255 as %04x gives "00ff", 7 with a null format falls
    // back to plain decimal "7", and 9 as %03u gives "009".
    b.append(255, "%04x");
    b.append(7u, nullptr);
    b.append(static_cast<unsigned short>(9), "%03u");
    EXPECT_EQ(b.toString(), "00ff7009");
}

TEST(StringBuilderTest, FormatBeyond49CharactersIsCut)
{
    StringBuilder b;
    // The full result would be 59 zeros and a final 1. Just the first 49 characters are kept, so
    // the 1 is lost and zeros remain.
    b.append(1, "%060d");
    EXPECT_EQ(b.toString(), std::string(49, '0'));
}

TEST(ArgumentExceptionsTest, FileParseReplacesOnlyTheParsePart)
{
    // File, line and message are laid out as for ParseException, but the phrase between them names
    // the parsed file and the pair (4, 9). The 0 passed as third argument does not show in the
    // text.
    FileParseException e("Addr.cpp", 30, 0, "bad line", "Unknown", 4, 9);
    EXPECT_STREQ(e.what(), "Addr.cpp(30): Error parsing 'Unknown' around (4, 9): bad line.");
    try {
        // Throwing a named object throws a copy of it, so this also checks that a copy caught as
        // the base type keeps the derived text.
        throw e;
    } catch (const ParseException& p) {
        EXPECT_STREQ(p.what(), "Addr.cpp(30): Error parsing 'Unknown' around (4, 9): bad line.");
    }
}

TEST(SpecialisedExceptionsTest, StdExceptionWrapper)
{
    std::runtime_error inner("boom");
    // The given text and the inner what() are joined by a bare colon, with no blank and no closing
    // full stop. A null text leaves the colon in place, giving ":boom".
    StdExceptionWrapper e("D.cpp", 5, inner, "runtime");
    EXPECT_STREQ(e.what(), "D.cpp(5): runtime:boom");
    StdExceptionWrapper n("D.cpp", 5, inner, nullptr);
    EXPECT_STREQ(n.what(), "D.cpp(5): :boom");
    StdExceptionWrapper copy(e);
    EXPECT_STREQ(copy.what(), "D.cpp(5): runtime:boom");
}

TEST(SpecialisedExceptionsTest, UnknownVisitor)
{
    zel::behavior::UnknownVisitorException e("V.cpp", 8, "Event", "Printer");
    EXPECT_STREQ(e.what(), "V.cpp(8): Visitable 'Event' does not know about visitor 'Printer'.");
    try {
        // The thrown copy is read through a BaseException reference and must still name both the
        // visitable and the visitor.
        throw e;
    } catch (const BaseException& b) {
        EXPECT_STREQ(b.what(), "V.cpp(8): Visitable 'Event' does not know about visitor 'Printer'.");
    }
}
