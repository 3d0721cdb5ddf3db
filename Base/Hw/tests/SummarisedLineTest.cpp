#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Hw/SummarisedLine.h"
#include "HwTest/PrintedLines.h"

namespace {

std::uint32_t g_summaryTicks = 0;
std::uint32_t summaryTicks()
{
    return g_summaryTicks;
}

} // namespace

// The first line at once; those within the second after it counted and
// said once the second is over, by the next one or by a flush; a line
// after a quiet second alone again.
TEST(SummarisedLineTest, LinesWithinASecondAreCountedAndSaidOnceItIsOver)
{
    hwtest::PrintedLines& printed = hwtest::printedSinceFirstCall();
    printed.take();
    g_summaryTicks = 0xfffffe00u; // right across the wrap of the ticks
    SummarisedLine line("Client came", &summaryTicks);
    line.print();
    for (int i = 0; i < 5; ++i) {
        g_summaryTicks += 100;
        line.print();
    }
    line.flush();
    EXPECT_EQ(std::vector<std::string>{"Client came"}, printed.take());
    g_summaryTicks += 500;
    line.flush();
    EXPECT_EQ(std::vector<std::string>{"Client came (5 times in 1.0 s)"}, printed.take());
    g_summaryTicks += 300;
    line.print();
    line.print();
    g_summaryTicks += 1700;
    line.print();
    EXPECT_EQ(std::vector<std::string>{"Client came (3 times in 2.0 s)"}, printed.take());
    g_summaryTicks += 5000;
    line.flush();
    line.print();
    EXPECT_EQ(std::vector<std::string>{"Client came"}, printed.take());
}
