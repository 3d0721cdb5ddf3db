#include "ZelBasic/CommandLine.h"

#include <gtest/gtest.h>

#include <string>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/CommandLineArgumentAccessor.h"
#include "ZelBasicTest/FailedChecks.h"

TEST(CommandLineTest, ReadsKeysAndValuesInPairs)
{
    ZelString value;
    const ZelCommandLine card("CPU-Card: 42\n", ": \n");
    EXPECT_TRUE(card.getValue("CPU-Card", value));
    EXPECT_EQ(value, "42");
    EXPECT_FALSE(card.getValue("cpu-card", value));

    const ZelCommandLine odd("a b c", " ");
    EXPECT_EQ(odd.getCount(), 1);
    EXPECT_TRUE(odd.getValue(ZelString("a"), value));
    EXPECT_EQ(value, "b");
    EXPECT_FALSE(odd.getValue("c", value));

    EXPECT_EQ(ZelCommandLine("CPU-Card", ": \n").getCount(), 0);
    EXPECT_EQ(ZelCommandLine("; a 1", " ").getCount(), 0);

    const ZelCommandLine twice("k 1 k 2", " ");
    EXPECT_TRUE(twice.getValue("k", value));
    EXPECT_EQ(value, "2");
}

TEST(CommandLineTest, MoreThanThirtyKeysAreRefused)
{
    std::string text;
    for (int i = 0; i < 31; ++i) {
        text += "k" + std::to_string(i) + " v" + std::to_string(i) + " ";
    }
    FailedChecks capture;
    const ZelCommandLine line(text.c_str(), " ");
    EXPECT_EQ(line.getCount(), 30);
    EXPECT_EQ(capture.reports().size(), 1u);
    ZelString value;
    EXPECT_TRUE(line.getValue("k29", value));
    EXPECT_FALSE(line.getValue("k30", value));
}

TEST(CommandLineTest, ArgumentStoreChecksItsInput)
{
    char program[] = "App";
    char first[] = "17";
    char option[] = "-cannet:";
    char value[] = "2";
    char* argv[] = {program, first, option, value, nullptr};
    EXPECT_THROW(CommandLineArgumentAccessor::store(-1, argv), zel::assert::AssertGreaterEqualFailure<int>);
    EXPECT_THROW(CommandLineArgumentAccessor::store(1, nullptr), zel::assert::AssertNotNullFailure);

    CommandLineArgumentAccessor::store(4, argv);
    EXPECT_TRUE(CommandLineArgumentAccessor::isFilled());
    EXPECT_EQ(CommandLineArgumentAccessor::getCount(), 4);
    EXPECT_EQ(CommandLineArgumentAccessor::getArgument(0), "App");
    EXPECT_EQ(CommandLineArgumentAccessor::getArgument(4), "");
    EXPECT_EQ(CommandLineArgumentAccessor::getArgumentText(), "17 -cannet: 2");
    EXPECT_EQ(getCommandLineModuleNumber(), 17);
    EXPECT_EQ(getCommandLineModuleKey(), 1);
    EXPECT_EQ(getCommandLineOption("-cannet"), 2);
    EXPECT_EQ(getCommandLineOption("-other"), 0);

    CommandLineArgumentAccessor::store(0, argv);
    EXPECT_EQ(CommandLineArgumentAccessor::getCount(), 0);
    EXPECT_EQ(CommandLineArgumentAccessor::getArgumentText(), "");
    // The module number is read once and kept.
    EXPECT_EQ(getCommandLineModuleNumber(), 17);
}

TEST(CommandLineTest, ModuleNumberAndOptionsFromTheText)
{
    const struct {
        const char* text;
        std::uint16_t number;
    } numbers[] = {{"17 -cannet: 2", 17}, {" 258x", 258}, {"-cannet: 2 17", 0}, {"", 0}, {"65535", 65535}};
    for (const auto& c : numbers) {
        EXPECT_EQ(parseModuleNumber(c.text), c.number) << c.text;
    }
    FailedChecks capture;
    EXPECT_EQ(parseModuleNumber("65536"), 0);
    EXPECT_EQ(parseModuleNumber("-3"), 0);
    EXPECT_EQ(parseModuleNumber("99999999999999999999"), 0);
    EXPECT_EQ(capture.reports().size(), 3u);

    EXPECT_EQ(parseCommandLineOption("3 -cannet: 4", "-cannet"), 4);
    EXPECT_EQ(parseCommandLineOption("3 -cannet:4 -x 9", "-x"), 9);
    EXPECT_EQ(parseCommandLineOption("3 -cannet", "-cannet"), 0);
    EXPECT_EQ(parseCommandLineOption("3 -cannet: x", "-cannet"), 0);
    EXPECT_EQ(parseCommandLineOption("3 -cannet: 99999999999", "-cannet"), 0);
    EXPECT_EQ(parseCommandLineOption("3 -cannet 0x3", "-cannet"), 3);
    EXPECT_EQ(parseCommandLineOption("3 -cannet 0x1F", "-cannet"), 31);
    EXPECT_EQ(parseCommandLineOption("3 -cannet 0x", "-cannet"), 0);
    EXPECT_EQ(parseCommandLineOption("3 -cannet 0xg", "-cannet"), 0);
}
