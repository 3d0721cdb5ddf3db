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
    BaseException e("C:\\a\\b\\Foo.cpp", 42, "msg");
    EXPECT_STREQ(e.what(), "Foo.cpp(42):");
    EXPECT_EQ(e.getMessage(), "msg");
    EXPECT_EQ(e.getLine(), 42);
}

TEST(BaseExceptionTest, EmptyOrNullFileAppendsNothing)
{
    BaseException e("", 42, "msg");
    EXPECT_STREQ(e.what(), "");
    BaseException n(nullptr, 1, nullptr);
    EXPECT_STREQ(n.what(), "");
    EXPECT_STREQ(n.getFile(), "");
    EXPECT_EQ(n.getMessage(), "");
}

TEST(BaseExceptionTest, WhatTwiceSamePointerCopyBuildsOwn)
{
    IllegalStateException e("Foo", 42, std::string("FSM is not initialized"));
    const char* first = e.what();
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
    EXPECT_EQ("FSM is not initialized", failuretest::thrownMessage<IllegalStateException>([] {
                  throw IllegalStateException("Foo", 42, std::string("FSM is not initialized"));
              }));
    EXPECT_EQ(failuretest::kNoFailure, failuretest::thrownMessage<IllegalStateException>([] {}));
    EXPECT_THROW(failuretest::thrownMessage<IllegalStateException>([] { throw NoSuchElementException("Foo", 1, "x"); }),
                 NoSuchElementException);
}

TEST(BaseExceptionTest, PlainExceptionsAllDescribeTheSameWay)
{
    EXPECT_STREQ(NoSuchElementException("X.cpp", 1, "none").what(), "X.cpp(1): none.");
    EXPECT_STREQ(InvalidIteratorException("X.cpp", 2, "it").what(), "X.cpp(2): it.");
    EXPECT_STREQ(NotSupportedOperationException("X.cpp", 3, "Implement in the inherit class.").what(),
                 "X.cpp(3): Implement in the inherit class..");
    EXPECT_STREQ(RequestTimeoutException("X.cpp", 4, "late").what(), "X.cpp(4): late.");
    EXPECT_STREQ(RequestTimeoutException("X.cpp", 4, nullptr).what(), "X.cpp(4): .");
}

TEST(BaseExceptionTest, PlainExceptionsAcceptBothMessageForms)
{
    EXPECT_STREQ(IllegalStateException("F", 1, "lit").what(), "F(1): lit.");
    EXPECT_STREQ(IllegalStateException("F", 1, static_cast<const char*>(nullptr)).what(), "F(1): .");
    EXPECT_STREQ(NoSuchElementException("F", 2, std::string("str")).what(), "F(2): str.");
    EXPECT_EQ(NoSuchElementException("F", 2, std::string("str")).getMessage(), "str");
}

TEST(BaseExceptionTest, EmptyFilePlainExceptionBeginsWithBlank)
{
    NoSuchElementException e("", 5, "gone");
    EXPECT_STREQ(e.what(), " gone.");
}

TEST(BaseExceptionTest, CaughtAsStdException)
{
    try {
        throw NotSupportedOperationException("Ts.cpp", 9, "t1 and t2 must have equal ticks per second.");
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Ts.cpp(9): t1 and t2 must have equal ticks per second..");
    }
}

TEST(StringBuilderTest, AppendForms)
{
    StringBuilder b(10);
    b.append(static_cast<const char*>(nullptr)).append(' ').append(true).append(' ').append(false);
    EXPECT_EQ(b.toString(), "null true false");
    b.clear();
    b.append(static_cast<unsigned short>(65535));
    EXPECT_EQ(b.toString(), "65535");
    b.clear();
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
    b.append(255, "%04x");
    b.append(7u, nullptr);
    b.append(static_cast<unsigned short>(9), "%03u");
    EXPECT_EQ(b.toString(), "00ff7009");
}

TEST(StringBuilderTest, FormatBeyond49CharactersIsCut)
{
    StringBuilder b;
    b.append(1, "%060d");
    EXPECT_EQ(b.toString(), std::string(49, '0'));
}

TEST(ArgumentExceptionsTest, NoSuchArgument)
{
    NoSuchArgumentException e("Net", 12, "port");
    EXPECT_STREQ(e.what(), "Net(12): Missing argument 'port'.");
    EXPECT_EQ(e.getMessage(), "Missing argument");
}

TEST(ArgumentExceptionsTest, Parse)
{
    ParseException e("P.cpp", 3, 17, "unexpected token");
    EXPECT_STREQ(e.what(), "P.cpp(3): Parse failure around position (17): unexpected token.");
    EXPECT_EQ(e.getMessage(), "Parse exception");
}

TEST(ArgumentExceptionsTest, FileParseReplacesOnlyTheParsePart)
{
    FileParseException e("Addr.cpp", 30, 0, "bad line", "Unknown", 4, 9);
    EXPECT_STREQ(e.what(), "Addr.cpp(30): Error parsing 'Unknown' around (4, 9): bad line.");
    try {
        throw e;
    } catch (const ParseException& p) {
        EXPECT_STREQ(p.what(), "Addr.cpp(30): Error parsing 'Unknown' around (4, 9): bad line.");
    }
}

TEST(SpecialisedExceptionsTest, UnregisteredType)
{
    UnregisteredTypeException e("Ser", 7, "T");
    EXPECT_STREQ(e.what(), "Ser(7): . T.");
    EXPECT_STREQ(UnregisteredTypeException("Ser", 7, nullptr).what(), "Ser(7): . .");
}

TEST(SpecialisedExceptionsTest, Serialization)
{
    EXPECT_STREQ(SerializationException("S.cpp", 1, "stream failed").what(), "S.cpp(1): stream failed.");
}

TEST(SpecialisedExceptionsTest, FileInaccessible)
{
    FileInaccessibleException e("W.cpp", 2, "LOG\\A.TXT");
    EXPECT_STREQ(e.what(), "W.cpp(2): Could not open \"LOG\\A.TXT\".");
}

TEST(SpecialisedExceptionsTest, StdExceptionWrapper)
{
    std::runtime_error inner("boom");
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
        throw e;
    } catch (const BaseException& b) {
        EXPECT_STREQ(b.what(), "V.cpp(8): Visitable 'Event' does not know about visitor 'Printer'.");
    }
}
