/*
 * Registers the rig-common processes in a map of its own and checks names, logical numbers and
 * module types against a fixed list. The module types come from the map's printed listing, caught
 * by swapping the print hook for the length of one call. One counter of failed checks runs through
 * the test: 0 after the first registration, 11 after the second.
 */
#include "RigCommon/RigCommonProcessNames.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <string>

#include "ZelBasic/PrintHooks.h"

#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/process/ProcessMap.h"

namespace {

struct ProcessNameCase {
    std::int32_t id;
    std::int32_t moduleType;
    const char* name;
};

// The hook is a plain function without an object to write to, so the text is kept in a static.
std::string& printedProcessLines()
{
    static std::string lines;
    return lines;
}

__attribute__((format(printf, 1, 2))) int captureProcessLine(const char* format, ...)
{
    char text[400];
    va_list args;
    va_start(args, format);
    const int result = std::vsnprintf(text, sizeof text, format, args);
    // Text beyond 399 characters is cut off, while the result still tells the full length.
    va_end(args);
    printedProcessLines() += text;
    printedProcessLines() += "\n";
    return result;
}

} // namespace

TEST(RigCommonProcessNamesTest, RegistersTheElevenProcessesOnceOnly)
{
    ProcessMap map;
    FailedChecks checks;
    RigCommonProcessNames names(map);
    EXPECT_EQ(0u, checks.count());
    const ProcessNameCase cases[] = {
        {-128, 1, "GUIAidProcess_D"},
        {-129, 0, "MWDProcess_A"},
        {-130, 1, "MWDDefaultFileHandlerProcess_D"},
        {-131, 6, "MWDDefaultFileHandlerProcess_C"},
        {-132, 0, "MaintenanceLogProcess_A"},
        {-133, 0, "AnchorProcess_A"},
        {-134, 0, "DrillProcess_A"},
        {-135, 0, "MoveProcess_A"},
        {-137, 1, "DrillDataCliProcess_D"},
        {-138, 0, "DrillDataCliProcess_A"},
        {-139, 6, "DrillDataCliProcess_C"},
    };
    for (const ProcessNameCase& c : cases) {
        EXPECT_STREQ(c.name, map.getProcessName(ProcessIdent(c.id, 0, 0)).c_str()) << c.id;
        EXPECT_EQ(-1, map.getLogicalNumber(c.id));
    }
    // The id left to the application must stay unnamed.
    EXPECT_STREQ("NoName", map.getProcessName(ProcessIdent(-136, 0, 0)).c_str());

    // The module types, from the map's own listing ("id type logical name").
    const PrintHookFunction previous = printHook;
    printHook = &captureProcessLine;
    map.print();
    // The hook is global, so it is put back before any check prints.
    printHook = previous;
    for (const ProcessNameCase& c : cases) {
        const std::string line =
            std::to_string(c.id) + " " + std::to_string(c.moduleType) + " -1 " + std::string(c.name);
        EXPECT_NE(std::string::npos, printedProcessLines().find(line)) << line;
    }
    RigCommonProcessNames again(map);
    // One report for each refused entry.
    EXPECT_EQ(11u, checks.count());
}
