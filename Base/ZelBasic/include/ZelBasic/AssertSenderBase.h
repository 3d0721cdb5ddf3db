// The interface through which DebugInfo hands a failed-check
// report to the assert log. Its implementation DebugAssertSender belongs to
// the assert log service, which creates and installs it with
// DebugInfo::setAssertSender.
#ifndef ZELBASIC_ASSERTSENDERBASE_H
#define ZELBASIC_ASSERTSENDERBASE_H

#include <cstdint>

class AssertSenderBase {
public:
    // file: the bare file name (or the "%s(...)" text of the value and
    // formatted reports); line: the line of the check.
    virtual void send(const char* file, std::int32_t line) = 0;
    virtual ~AssertSenderBase();
};

#endif
