#ifndef ZELBASIC_PIREGULATOR_H
#define ZELBASIC_PIREGULATOR_H

#include <memory>

// Parameters of a PIRegulator. The integration time is in the same unit as
// the regulator's sample time.
struct PIRegulatorParams {
    PIRegulatorParams() = default;
    PIRegulatorParams(double integrationTime_, double gain_) : integrationTime(integrationTime_), gain(gain_) {}

    double integrationTime = 1000000.0;
    double gain = 0.0;
};

// Discrete proportional-integral controller with output limits and
// anti-windup, run once per sample period by update (error).
//
// Incremental (velocity) mode:
//     u = K (T / Ti e + e - last error) + last output, clamped to the limits.
// Positional mode:
//     integral += T / Ti e; u = integral + K e, clamped to the limits. When
//     the output saturates, the integral is cleared if the proportional part
//     alone saturates, else held at the limit it passed.
//
// The parameter record is either the caller's (shared with other
// regulators and not owned) or one the regulator allocates for itself.
class PIRegulator {
public:
    // Uses the caller's record, which must outlive the regulator. A null
    // record is a failed check; the regulator then uses a record of its own
    // with the default parameters.
    PIRegulator(double sampleTime, PIRegulatorParams* params, bool incremental);
    // Allocates its own record holding the two values unchanged.
    PIRegulator(double sampleTime, double integrationTime, double gain, bool incremental);

    PIRegulator(const PIRegulator&) = delete;
    PIRegulator& operator=(const PIRegulator&) = delete;
    PIRegulator(PIRegulator&&) = default;
    PIRegulator& operator=(PIRegulator&&) = default;

    // Copies the values into the regulator's record. An integration time of
    // 0, of 1000000 or more, or not a number is stored as 1e100, which
    // practically switches the integral action off.
    void setParameters(const PIRegulatorParams& values);
    const PIRegulatorParams& getParameters() const { return *m_params; }

    void setLimits(double maximum, double minimum);

    // Last error, last output and integral sum back to 0.
    void reset();

    // One regulator step for the error e; returns the output, which is also
    // kept as the last output. An integration time of 0 or NaN in the record
    // counts as no integral action. An error that is not a number is a failed
    // check: the state is kept and the last output returned.
    double update(double e);

    double getLastOutput() const { return m_lastOutput; }

private:
    std::unique_ptr<PIRegulatorParams> m_ownParams;
    PIRegulatorParams* m_params;
    double m_maximum = 1.0;
    double m_minimum = -1.0;
    double m_lastError = 0.0;
    double m_lastOutput = 0.0;
    double m_sampleTime;
    bool m_incremental;
    double m_integral = 0.0;
};

#endif
