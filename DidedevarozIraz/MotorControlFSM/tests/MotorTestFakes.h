// The motor control machines' outputs in their tests, recorded: the debug
// lines, the aux valve calls ("request 11", "release 11", "releaseAll"),
// the start key's LED mode and the status bar values of one motor.
#ifndef MOTORCONTROLFSM_TESTS_MOTORTESTFAKES_H
#define MOTORCONTROLFSM_TESTS_MOTORTESTFAKES_H

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "MotorControlFSM/IAuxValve.h"
#include "MotorControlFSM/IMotorKeyLed.h"
#include "MotorControlFSM/MotorStatusBarMail.h"
#include "Tools/IDebugLogger.h"

namespace motortest {

class RecordingLogger : public ruDedu::tools::IDebugLogger {
public:
    void print(const char* format, ...) override
    {
        char text[256];
        va_list args;
        va_start(args, format);
        std::vsnprintf(text, sizeof text, format, args);
        va_end(args);
        lines.emplace_back(text);
    }
    void printXY(int, int, const char*, ...) override {}
    std::vector<std::string> lines;
};

class RecordingAuxValve : public rb::motorcontrol::IAuxValve {
public:
    void request(std::int32_t user) override { calls.push_back("request " + std::to_string(user)); }
    void release(std::int32_t user) override { calls.push_back("release " + std::to_string(user)); }
    void releaseAll() override { calls.emplace_back("releaseAll"); }
    std::vector<std::string> calls;
};

// -1 before the first call, then 0 off, 1 on, or the mode set.
class RecordingKeyLed : public IMotorKeyLed {
public:
    void ledOn(std::int32_t) override { mode = 1; }
    void ledOff(std::int32_t) override { mode = 0; }
    void setLed(std::int32_t, std::int32_t m) override { mode = m; }
    std::int32_t mode = -1;
};

// The statuses sent for the given motor, each change once.
class RecordingStatusBar : public IMotorStatusBarMail {
public:
    explicit RecordingStatusBar(std::int32_t motorNumber) : m_motor(motorNumber) {}
    void send(std::int32_t motor, std::int32_t status) override
    {
        if (motor == m_motor && (sent.empty() || sent.back() != status)) {
            sent.push_back(status);
        }
    }
    std::vector<std::int32_t> sent;

private:
    std::int32_t m_motor;
};

} // namespace motortest

#endif
