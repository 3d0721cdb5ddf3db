// AnalogSignalPeriodicSampleLogger: logs a long item element as a long or a
// float one as a float on the first tick after more than the period since
// the last sample (so on an 80 ms tick a period of 1000 ms gives samples
// 1040 ms apart). The period is measured on the given millisecond ticks.
#ifndef SIGNALLOGGER_ANALOGSIGNALPERIODICSAMPLELOGGER_H
#define SIGNALLOGGER_ANALOGSIGNALPERIODICSAMPLELOGGER_H

#include "Hw/ZelStopWatch.h"
#include "Hw/os_shell_time.h"
#include "SignalLogger/ISignalLogger.h"

namespace siglog {

class AnalogSignalPeriodicSampleLogger : public ISignalLogger {
public:
    AnalogSignalPeriodicSampleLogger(const ZelString& alias, const DataBaseIdent& valueElement, std::int32_t period,
                                     ZelStopWatch::TickSource ticks = OSH_getTickCount);
    ~AnalogSignalPeriodicSampleLogger() override;

    void logInitialValue() override;
    void subscribe(const ProcessIdent& process) override;
    void onParameterOrder(const DbParamOrder&) override {}
    void sample() override;

    static std::int32_t getInstanceCount();

private:
    void takeSample();
    void restart();

    DataBaseIdent m_valueElement;
    std::int32_t m_valueType;
    std::int32_t m_period;
    ZelStopWatch m_watch;
};

} // namespace siglog

#endif
