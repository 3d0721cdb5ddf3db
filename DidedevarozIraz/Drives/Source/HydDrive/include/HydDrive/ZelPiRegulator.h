// ZelPiRegulator: a PI regulator with a sample time in seconds, positional
// (mode 0) or incremental (any other mode), its output limited to
// [minimum, maximum] (+1 / -1 unless set). Positional: integral +=
// sample time / integration time x error, output = integral + gain x
// error; at a limit the integral is cleared when the proportional part
// alone passes it, else held at the limit when the integral alone does.
// An integration time of 0 or of 1e6 and more switches the integral off.
#ifndef HYDDRIVE_ZELPIREGULATOR_H
#define HYDDRIVE_ZELPIREGULATOR_H

struct ZelPiRegulatorData {
    double integrationTime = 1000000.0;
    double gain = 0.0;
};

class ZelPiRegulator {
public:
    ZelPiRegulator(double sampleTime, ZelPiRegulatorData& data, int mode);

    void setLimits(double maximum, double minimum);
    double update(double error);
    // Stores the parameters (the integral switched off as above).
    void setParameters(const ZelPiRegulatorData& data);
    void reset();

private:
    double m_sampleTime;
    ZelPiRegulatorData& m_data;
    int m_mode;
    double m_maximum = 1.0;
    double m_minimum = -1.0;
    double m_lastError = 0.0;
    double m_lastOutput = 0.0;
    double m_integral = 0.0;
};

#endif
