// Test helpers of the simulated bus and serial lines: a namespace of their
// own for the test (TREVO_NAMESPACE and PELLAN_NAMESPACE, inherited by the
// peers it starts), and a recorder of the text printed through printHook.
#ifndef HW_TESTS_SIMULATIONSPACE_H
#define HW_TESTS_SIMULATIONSPACE_H

#include <chrono>
#include <functional>
#include <string>

#include "ZelBasic/PrintHooks.h"

class SimulationSpace {
public:
    SimulationSpace();
    // Removes the bus's shared objects of the namespace.
    ~SimulationSpace();
    SimulationSpace(const SimulationSpace&) = delete;
    SimulationSpace& operator=(const SimulationSpace&) = delete;

    // A net name unique to this test.
    std::string net(const std::string& base) const;

    // Waits until the condition holds, at most ten seconds.
    static bool eventually(const std::function<bool()>& condition,
                           std::chrono::milliseconds limit = std::chrono::seconds(10));

private:
    std::string m_space;
};

// Installed for its lifetime: keeps what is printed through printHook.
class PrintRecorder {
public:
    PrintRecorder();
    ~PrintRecorder();
    PrintRecorder(const PrintRecorder&) = delete;
    PrintRecorder& operator=(const PrintRecorder&) = delete;

    std::string text() const;

private:
    PrintHookFunction m_previous;
};

#endif
