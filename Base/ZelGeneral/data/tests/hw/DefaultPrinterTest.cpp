/*
 * Sends the console output to a temporary file, prints through the process-wide printer and reads
 * the file back. A second test takes and returns the units of a counting semaphore.
 */
#include "ZelGeneral/hw/DefaultPrinter.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>

#include "Hw/Cprin.h"
#include "ZelGeneral/hw/ZelSemaphore.h"

TEST(DefaultPrinterTest, PrintsLinesOnTheConsoleOutput)
{
    std::FILE* output = std::tmpfile();
    ASSERT_NE(nullptr, output);
    Cprin_resetForTesting();
    Cprin_setOutput(output, false);
    DefaultPrinter* printer = DefaultPrinter::instance();
    EXPECT_EQ(printer, DefaultPrinter::instance());
    printer->print("Uncaught exception in main thread:");
    // A null text still ends a line, hence the second newline in the expected text.
    printer->print(nullptr);
    std::fflush(output);

    std::rewind(output);
    char buffer[128] = {};
    const std::size_t n = std::fread(buffer, 1, sizeof(buffer) - 1, output);
    EXPECT_EQ("Uncaught exception in main thread:\n\n", std::string(buffer, n));
    // The console must let go of the temporary file before it is closed below.
    Cprin_setOutput(stdout, false);
    Cprin_resetForTesting();
    std::fclose(output);
}

TEST(ZelSemaphoreTest, CountsUnitsAndTimesOut)
{
    ZelSemaphore semaphore(1, "TestSemaphore");
    EXPECT_TRUE(semaphore.waitTimeout(0));
    EXPECT_FALSE(semaphore.waitTimeout(10));
    semaphore.signal();
    // Two units: one for wait(), one for the next zero wait, so the last wait fails.
    semaphore.signal();
    semaphore.wait();
    EXPECT_TRUE(semaphore.waitTimeout(0));
    EXPECT_FALSE(semaphore.waitTimeout(0));
}
