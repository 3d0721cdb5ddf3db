#include "ZelGeneral/console/ConsoleCommandArguments.h"

#include <gtest/gtest.h>

TEST(ConsoleCommandArgumentsTest, ParsesWordNumbersStringsAndRest)
{
    ConsoleCommandArguments arguments;
    arguments.parse("taskprio 3 -12\t+7 x 9");
    EXPECT_EQ("TASKPRIO", arguments.command);
    EXPECT_EQ(3, arguments.numbers[0]);
    EXPECT_EQ(-12, arguments.numbers[1]);
    EXPECT_EQ(7, arguments.numbers[2]);
    EXPECT_EQ(0, arguments.numbers[3]);
    EXPECT_EQ(0, arguments.numbers[4]);
    EXPECT_EQ("3", arguments.strings[0]);
    EXPECT_EQ("x", arguments.strings[3]);
    EXPECT_EQ("9", arguments.strings[4]);
    EXPECT_EQ("3 -12\t+7 x 9", arguments.rest);
    EXPECT_EQ(-1, arguments.commandNumber);
}

TEST(ConsoleCommandArgumentsTest, NumbersEndAtTheFirstFieldThatIsNone)
{
    struct Case {
        const char* line;
        std::int32_t first;
        std::int32_t second;
    };
    const Case cases[] = {
        {"cmd", 0, 0},
        {"cmd abc 5", 0, 0},
        {"cmd 4abc 5", 4, 0},
        {"cmd 99999999999 -99999999999", 2147483647, -2147483647 - 1},
    };
    for (const Case& c : cases) {
        ConsoleCommandArguments arguments;
        arguments.parse(c.line);
        EXPECT_EQ(c.first, arguments.numbers[0]) << c.line;
        EXPECT_EQ(c.second, arguments.numbers[1]) << c.line;
    }
}

TEST(ConsoleCommandArgumentsTest, EmptyAndLongLines)
{
    ConsoleCommandArguments arguments;
    arguments.parse("   ");
    EXPECT_TRUE(arguments.command.empty());
    EXPECT_TRUE(arguments.rest.empty());

    arguments.parse("go " + std::string(300, 'w') + " tail");
    EXPECT_EQ(199u, arguments.strings[0].size());
    EXPECT_EQ("tail", arguments.strings[1]);
}
