/*
 * Sends text through three print functions in a child process and checks what arrives at a line
 * sink and an XY printer registered in the program's PrintList. The child gives the number of the
 * first failed check as its exit code.
 */
#include "ZelGeneral/database/PrintOutputs.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Hw/Cprin.h"
#include "Hw/PrintList.h"
#include "HwTest/LineSink.h"
#include "process/ProcessTestSupport.h"

namespace {

class Positions : public IXYPrinter {
public:
    void printAt(int column, int row, const char* text) override
    {
        texts.push_back(std::to_string(column) + "," + std::to_string(row) + ":" + text);
    }
    std::vector<std::string> texts;
};

// In a process of its own: the program's print list with a console drawn
// into a temporary stream. Answers the number of the first check that
// failed.
int printThroughTheProgramsList()
{
    proctest::ensureShell();
    Cprin_setOutput(std::tmpfile(), false);
    hwtest::LineSink lines;
    Positions positions;
    PrintList::instance()->addText(&lines);
    PrintList::instance()->addPrinter(&positions);

    // printString has no format step, so the percent sign arrives as it stands.
    printString(ZelString("50%d"));
    if (lines.lines != std::vector<std::string>{"50%d"}) {
        return 1;
    }
    // The formatted text is cut to 299 characters.
    printText("%s", std::string(400, 'x').c_str());
    if (lines.lines.size() != 2 || lines.lines[1] != std::string(299, 'x')) {
        return 2;
    }
    // Both line ends are dropped before the XY printer gets the text.
    printTextXY(3, 4, "%s\n\n", "status");
    if (positions.texts != std::vector<std::string>{"3,4:status"}) {
        return 3;
    }
    if (getConsoleWidth() != 75) {
        return 4;
    }
    return 0;
}

TEST(PrintOutputsTest, TextsReachEveryOutputOfTheProgramsList)
{
    EXPECT_EXIT(std::_Exit(printThroughTheProgramsList()), ::testing::ExitedWithCode(0), "");
}

} // namespace
