/*
 * Keeps tests that run at the same time apart on the simulated bus, and captures printed text. A
 * SimulationSpace sets its namespace in the environment, so it must exist before the peers are
 * started. A PrintRecorder swaps printHook for a function that appends to one buffer shared by all
 * recorders, under a mutex.
 */
#include "SimulationSpace.h"

#include "HwTest/TestSpaces.h"

#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace {

std::mutex printedMutex;
std::string capturedPrints;

int recordPrint(const char* format, ...)
{
    // Keeps up to 1023 characters of a print, but returns the full length as printf does.
    char text[1024];
    va_list args;
    va_start(args, format);
    const int length = std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    std::lock_guard<std::mutex> lock(printedMutex);
    capturedPrints += text;
    return length;
}

} // namespace

SimulationSpace::SimulationSpace()
{
    static int serial = 0;
    // The process id separates parallel runs, the serial the spaces within one run.
    m_space = "kalder-hw-" + std::to_string(::getpid()) + "-" + std::to_string(++serial);
    ::setenv("TREVO_NAMESPACE", m_space.c_str(), 1);
    ::setenv("PELLAN_NAMESPACE", m_space.c_str(), 1);
    hwtest::noteTestSpace(m_space);
}

SimulationSpace::~SimulationSpace()
{
    hwtest::removeSpaceObjects(m_space);
    ::unsetenv("TREVO_NAMESPACE");
    ::unsetenv("PELLAN_NAMESPACE");
}

std::string SimulationSpace::net(const std::string& base) const
{
    return base + std::to_string(::getpid() % 100000);
}

bool SimulationSpace::eventually(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // The condition is tried before the clock, so even a zero limit tests it once.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

PrintRecorder::PrintRecorder() : m_previous(printHook)
{
    std::lock_guard<std::mutex> lock(printedMutex);
    capturedPrints.clear();
    printHook = recordPrint;
}

PrintRecorder::~PrintRecorder()
{
    printHook = m_previous;
}

std::string PrintRecorder::text() const
{
    std::lock_guard<std::mutex> lock(printedMutex);
    return capturedPrints;
}
