// kalder::water::FlowRegulator: the PID regulator of the bailing water flow.
// Each step (setError, setMeasurement, step) gives
//
//     sum += e;  P = Kp e;  I = Ki T sum;  D = -Kd (m - m_prev) / T
//
// limited to the output limits; an error not above the dead band counts as
// 0, the derivative acts on the measurement (no kick when the wanted value
// moves), and on saturation the integral sum is cleared (P + D alone beyond
// the limit) or cut back to limit / (Ki T) (I alone beyond it).
//
// A step whose result is not a finite number (a NaN measurement, a
// non-positive sample time) gives 0 and resets the regulator; the
// constructor reports a sample time of 0 or less as a failed check.
#ifndef WATER_FLOWREGULATOR_H
#define WATER_FLOWREGULATOR_H

namespace kalder::water {

class FlowRegulator {
public:
    explicit FlowRegulator(double sampleTimeMs);

    void setKp(double value) { m_kp = value; }
    void setKi(double value) { m_ki = value; }
    void setKd(double value) { m_kd = value; }
    void setMinOutput(double value) { m_minOutput = value; }
    void setMaxOutput(double value) { m_maxOutput = value; }
    void setErrorDeadband(double value) { m_errorDeadband = value; }

    // Clears the integral sum; the measurement becomes the previous one.
    void reset(double measurement);
    void setError(double error);
    void setMeasurement(double measurement) { m_measurement = measurement; }
    double step();

    double getIntegralSum() const { return m_integralSum; }

private:
    double m_errorDeadband = 0.0;
    double m_sampleTime;
    double m_kd = 0.0;
    double m_ki = 0.0;
    double m_kp = 0.0;
    double m_maxOutput = 0.0;
    double m_minOutput = 0.0;
    double m_measurement = 0.0;
    double m_previousMeasurement = 0.0;
    double m_error = 0.0;
    double m_integralSum = 0.0;
};

} // namespace kalder::water

#endif
