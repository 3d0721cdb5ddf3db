// DigitalSignalChangeLogger: logs every change of a long or bool item
// element as a long (a bool as 0 or 1). A failed initial read logs
// 2147483647.
#ifndef SIGNALLOGGER_DIGITALSIGNALCHANGELOGGER_H
#define SIGNALLOGGER_DIGITALSIGNALCHANGELOGGER_H

#include "SignalLogger/ISignalLogger.h"

namespace siglog {

class DigitalSignalChangeLogger : public ISignalLogger {
public:
    DigitalSignalChangeLogger(const ZelString& alias, const DataBaseIdent& valueElement);
    ~DigitalSignalChangeLogger() override;

    void logInitialValue() override;
    void subscribe(const ProcessIdent& process) override;
    void onParameterOrder(const DbParamOrder& order) override;
    void sample() override {}

    // The loggers of this kind that exist.
    static std::int32_t getInstanceCount();

private:
    std::int32_t m_lastValue;
    DataBaseIdent m_valueElement;
    std::int32_t m_valueType;
};

} // namespace siglog

#endif
