// AnalogSignalChangeLogger: on each tick, logs a long or float item element
// as a float when it moved by at least the resolution since the last logged
// value and the threshold mode holds (0 ignore: always; 1 above: value >
// threshold; 2 below: value < threshold). Threshold and resolution may
// follow items of their own, whose orders are taken at any time.
#ifndef SIGNALLOGGER_ANALOGSIGNALCHANGELOGGER_H
#define SIGNALLOGGER_ANALOGSIGNALCHANGELOGGER_H

#include "SignalLogger/ISignalLogger.h"

namespace siglog {

class AnalogSignalChangeLogger : public ISignalLogger {
public:
    enum ThresholdMode : std::int32_t { kIgnore = 0, kAbove = 1, kBelow = 2 };

    // Element items with id -1 are not used.
    AnalogSignalChangeLogger(const ZelString& alias, const DataBaseIdent& valueElement, std::int32_t mode,
                             const DataBaseIdent& thresholdElement, const DataBaseIdent& resolutionElement);
    ~AnalogSignalChangeLogger() override;

    void logInitialValue() override;
    void subscribe(const ProcessIdent& process) override;
    void onParameterOrder(const DbParamOrder& order) override;
    void sample() override;

    void setResolution(double resolution) { m_resolution = resolution; }

    static std::int32_t getInstanceCount();

private:
    bool readValue(double& value);

    std::int32_t m_valueType;
    DataBaseIdent m_thresholdElement;
    DataBaseIdent m_resolutionElement;
    std::int32_t m_mode;
    double m_lastLogged;
    double m_threshold;
    double m_resolution;
    DataBaseIdent m_valueElement;
};

} // namespace siglog

#endif
