// Test helpers for the simulated nets: the simulated bus in a namespace of
// this test program, unique net names, a raw connection that plays App on a
// net, the fixture of a test on its own net, and recorders of console
// output.
#ifndef HELVIKBASE_TESTS_BUSTESTSUPPORT_H
#define HELVIKBASE_TESTS_BUSTESTSUPPORT_H

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "HelvikBase/HelvikModuleInfo.h"
#include "HelvikTestSupport.h"
#include "Hw/IXYPrinter.h"
#include "Hw/PrintList.h"
#include "HwTest/PrintedLines.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/can/CanNetTable.h"
#include "ZelGeneral/can/ICan.h"
#include "can/CanTestSupport.h"

namespace helviktest {

// The bus objects of this program live in a namespace of their own, and a
// second party on a net plays App, as in the CAN service's tests.
using cantest::BusSpace;
using cantest::Peer;

struct BusReady {
    BusReady()
    {
        ensureShell();
        BusSpace::ensure();
    }
};

inline std::string uniqueNetName()
{
    static std::atomic<int> serial{0};
    return "HvNet" + std::to_string(++serial);
}

// The line parameters of the tests' nets.
const DDCanConfiguration kTestNetParameters{{1, 9, 4, 3}};

// A net of its own: the bus ready, this program's module information
// (unit 0), the system configuration's units, the net's name and table,
// and a peer that plays App on it.
struct OwnNet {
    // The module information is uninstalled before anything goes: tasks of
    // the test that still run ask the default one from then on.
    ~OwnNet() { ModuleInfoProvider::instance()->setModuleInfo(nullptr); }

    // Opens the net of the number over the own net, its task running; a
    // net that did not open fails the test.
    void openNet(std::uint16_t number)
    {
        canInit(m_name.c_str(), number, "", kTestNetParameters);
        Can* const can = m_table.find(number);
        ASSERT_NE(can, nullptr) << "net " << number << " did not open on " << m_name;
        OSH_resumeTask(can->getTaskIndex());
    }

    BusReady ready;
    UnitNumber unit{0};
    HelvikModuleInfo info{unit, ""};
    TestUnits units;
    std::string m_name = uniqueNetName();
    CanNetTable m_table;
    Peer app{m_name};
};

// A test on a net of its own.
class OwnNetTest : public ::testing::Test, public OwnNet {
};

// The positioned texts of the console, from its creation on (it stays in
// the print list to the end of the program).
class PositionedTexts : public IXYPrinter {
public:
    static PositionedTexts& instance()
    {
        static PositionedTexts* texts = [] {
            auto* created = new PositionedTexts();
            PrintList::instance()->addPrinter(created);
            return created;
        }();
        return *texts;
    }
    void printAt(int column, int row, const char* text) override
    {
        m_texts.add(std::to_string(column) + "," + std::to_string(row) + ":" + text);
    }
    std::vector<std::string> texts() const { return m_texts.values(); }

private:
    Recorded<std::string> m_texts;
};

// The console lines, from its creation on (it stays in the print list to
// the end of the program).
class PrintedLines : public hwtest::PrintedLines {
public:
    static PrintedLines& instance()
    {
        static PrintedLines* lines = [] {
            auto* created = new PrintedLines();
            PrintList::instance()->addText(created);
            return created;
        }();
        return *lines;
    }
};

} // namespace helviktest

#endif
