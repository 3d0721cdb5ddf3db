// ruDedu::tools::IDebugLogger: the trace output of a machine function.
// Where a trace goes is the logger's business (DebugLogger.h); callers only
// format their line.
//
//     m_pLogger->print("RMIdleMainState::onEntry\n");
#ifndef TOOLS_IDEBUGLOGGER_H
#define TOOLS_IDEBUGLOGGER_H

namespace ruDedu::tools {

class IDebugLogger {
public:
    // One line of trace, printf-style.
    virtual void print(const char* format, ...) __attribute__((format(printf, 2, 3))) = 0;
    // One line at the console position x, y.
    virtual void printXY(int x, int y, const char* format, ...) __attribute__((format(printf, 4, 5))) = 0;

protected:
    ~IDebugLogger() = default;
};

} // namespace ruDedu::tools

#endif
