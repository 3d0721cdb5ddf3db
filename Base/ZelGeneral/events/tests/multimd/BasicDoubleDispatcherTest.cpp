// The double dispatcher calls the function of the exact pair of dynamic
// types, keeps the first registration of a pair and names both types when
// it has none.
#include <string>

#include <gtest/gtest.h>

#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/multimd/detail/BasicDoubleDispatcher.h"

using zel::multimd::NoSuchCallbackException;

namespace {

struct Shape {
    virtual ~Shape() = default;
};
struct Circle : Shape {
    int radius = 2;
};
struct Square : Shape {
    int side = 3;
};
struct BigCircle : Circle {
};

int circleSquare(const Circle& c, const Square& s)
{
    return c.radius * 10 + s.side;
}

int secondCircleSquare(const Circle& /*c*/, const Square& /*s*/)
{
    return -1;
}

using Dispatcher = zel::multimd::detail::BasicDoubleDispatcher<Shape, int>;

} // namespace

TEST(BasicDoubleDispatcher, CallsTheFunctionOfTheExactPairWithTheTypedOperands)
{
    Dispatcher dispatcher;
    dispatcher.add<Circle, Square>(&circleSquare);
    dispatcher.add<Circle, Square>(&secondCircleSquare);
    const Circle circle;
    const Square square;
    EXPECT_EQ(23, dispatcher.dispatch(circle, square)) << "the first registration stays";

    EXPECT_THROW(dispatcher.dispatch(square, circle), NoSuchCallbackException) << "no reversed search";
    EXPECT_THROW(dispatcher.dispatch(BigCircle(), square), NoSuchCallbackException) << "no base-class search";
}

TEST(BasicDoubleDispatcher, AMissingPairNamesBothTypes)
{
    const Dispatcher dispatcher;
    try {
        dispatcher.dispatch(Square(), Circle());
        FAIL() << "no exception";
    } catch (const NoSuchCallbackException& e) {
        EXPECT_TRUE(e.getFirst() == typeid(Square));
        EXPECT_TRUE(e.getSecond() == typeid(Circle));
        const std::string what = e.what();
        EXPECT_NE(std::string::npos,
                  what.find(": Callback with argument list ( (anonymous namespace)::Square, "
                            "(anonymous namespace)::Circle ) does not exist."))
            << what;
    }
}

TEST(BasicDoubleDispatcher, ANullCallbackIsRefusedAndChangesNothing)
{
    Dispatcher dispatcher;
    int (*none)(const Circle&, const Square&) = nullptr;
    EXPECT_THROW((dispatcher.add<Circle, Square>(none)), zel::assert::AssertNotNullFailure);
    EXPECT_THROW(dispatcher.dispatch(Circle(), Square()), NoSuchCallbackException);
    dispatcher.add<Circle, Square>(&secondCircleSquare);
    EXPECT_EQ(-1, dispatcher.dispatch(Circle(), Square()));
}
