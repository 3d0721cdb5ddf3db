/*
 * Records how valve current, pressure and torque belong together during a makeup and turns the
 * samples into a table of points. The start-measure datapoint clears the samples and arms the run;
 * after that the makeup progress decides whether getCurrent() returns a stepwise rising current, a
 * ramp down or zero. When the makeup is stopping, the samples are thinned to rising pressures,
 * resampled at even pressure steps and written to the point datapoints. Progress callback and
 * cyclic calls share the samples, the phase and the ramp values.
 */
#include "HydDrive/PressureValveCalibrate.h"

#include "Base/eventreport/EventReporting.h"
#include "RBInterface/RigEventIds.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/NotNull.h"

namespace {

using zel::assert::notNull;

// Passed to the assertion in place of __FILE__, so the reported source does not change with the
// build path.
constexpr const char* kPressureValveCalibrateSource = "PressureValveCalibrate";
// Reserved up front so that push_back() in the cyclic measure() need not reallocate. It is no
// upper limit: further samples make the vectors grow.
constexpr std::size_t kCalibrateSampleCapacity = 1500;

ZelVector<double> calibrateVectorOf(const std::vector<double>& values)
{
    // An empty input gives a vector of size 0, which happens when no sample passes the filter in
    // buildTable().
    ZelVector<double> out(static_cast<std::int32_t>(values.size()), 0.0);
    for (std::size_t i = 0; i < values.size(); ++i) {
        out[static_cast<long>(i)] = values[i];
    }
    return out;
}

} // namespace

PressureValveCalibrate::PressureValveCalibrate(const Inputs& inputs)
    : m_pEventReport(inputs.eventReport),
      m_pTorqueSource(inputs.torqueSource),
      m_pPressureSource(inputs.pressureSource),
      m_startMeasure(notNull(inputs.startMeasure, "PressureValveCalibrate::m_startMeasure", __FILE__, __LINE__)),
      m_calibrateTorqueMax(
          notNull(inputs.calibrateTorqueMax, "PressureValveCalibrate::m_calibrateTorqueMax", __FILE__, __LINE__)),
      m_maxAllowedTorque(
          notNull(inputs.maxAllowedTorque, "PressureValveCalibrate::m_maxAllowedTorque", __FILE__, __LINE__)),
      m_makeupStopRampTime(
          notNull(inputs.makeupStopRampTime, "PressureValveCalibrate::m_makeupStopRampTime", __FILE__, __LINE__)),
      m_pressurePoints(notNull(inputs.pressurePoints, "PressureValveCalibrate::m_pressurePoints", __FILE__, __LINE__)),
      m_currentPoints(notNull(inputs.currentPoints, "PressureValveCalibrate::m_currentPoints", __FILE__, __LINE__)),
      m_torquePoints(notNull(inputs.torquePoints, "PressureValveCalibrate::m_torquePoints", __FILE__, __LINE__)),
      m_makeupTorque(notNull(inputs.makeupTorque, "PressureValveCalibrate::m_makeupTorque", __FILE__, __LINE__)),
      m_dbLoading(notNull(inputs.dbLoading, "PressureValveCalibrate::m_dbLoading", __FILE__, __LINE__)),
      m_cycleTimeMs(inputs.cycleTimeMs),
      m_currentCurve(std::make_unique<LinearApproximationCurve>(3, 3, LinearApproximationCurve::kZeroOutside,
                                                                LinearApproximationCurve::kHoldEndValue)),
      m_torqueCurve(std::make_unique<LinearApproximationCurve>(3, 3, LinearApproximationCurve::kZeroOutside,
                                                               LinearApproximationCurve::kHoldEndValue)),
      m_handler(*this),
      m_followed(this)
{
    zel::assert::assertNotNull(m_pEventReport, "PressureValveCalibrate::m_pEventReport", kPressureValveCalibrateSource,
                               80);
    zel::assert::assertNotNull(inputs.eventService, "PressureValveCalibrate::m_pEventService", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pTorqueSource, "PressureValveCalibrate::m_pTorqueSource", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pPressureSource, "PressureValveCalibrate::m_pPressureSource", __FILE__, __LINE__);
    m_sampledCurrents.reserve(kCalibrateSampleCapacity);
    m_sampledPressures.reserve(kCalibrateSampleCapacity);
    m_sampledTorques.reserve(kCalibrateSampleCapacity);
    m_followed.follow(m_startMeasure);
    m_followed.follow(m_calibrateTorqueMax);
    m_followed.follow(m_maxAllowedTorque);
    m_followed.follow(m_makeupStopRampTime);
    m_followed.follow(m_dbLoading);
    // Entered last, after the pointer checks and reservations, because from here on progress
    // events can reach this object.
    m_eventEntry.enter(inputs.eventService, &m_handler);
}

// The sender is recognised by its address, so the branches work only with the very datapoint
// objects handed to the constructor.
void PressureValveCalibrate::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    if (&datapoint == &m_startMeasure) {
        m_measuring = m_startMeasure.get();
        if (m_measuring) {
            m_current = 0.0;
            // The three lists are cleared together because the same index in each of them belongs
            // to one sample.
            m_sampledCurrents.clear();
            m_sampledPressures.clear();
            m_sampledTorques.clear();
            m_makeupPhase = 0;
            m_warnOnce = true;
            m_measurementComplete = false;
            m_sampleTaken = false;
            m_sampleTurn = true;
            m_pEventReport->reportState(EV_Y155_CALIBRATION_ONGOING, true,
                                        zel::eventreport::EventReporting::reportingIdent());
            // Only an exact zero is replaced; any other makeup torque stays as it was set.
            if (m_makeupTorque.get() == 0.0F) {
                m_makeupTorque.set(0.1F);
            }
        } else {
            m_pEventReport->reportState(EV_Y155_CALIBRATION_ONGOING, false,
                                        zel::eventreport::EventReporting::reportingIdent());
        }
    } else if (&datapoint == &m_calibrateTorqueMax || &datapoint == &m_maxAllowedTorque) {
        updateTorqueLimit();
    } else if (&datapoint == &m_dbLoading) {
        // The two torque limits are compared only after loading has ended, as during loading one
        // may be new and the other still old.
        if (!m_dbLoading.get()) {
            m_databaseReady = true;
            updateTorqueLimit();
        } else {
            m_databaseReady = false;
        }
    } else if (&datapoint == &m_makeupStopRampTime) {
        // Seconds become whole milliseconds, and the cast drops any fraction: 1.5 gives 1500.
        m_stopRampTimeMs = static_cast<int>(m_makeupStopRampTime.get() * 1000.0F);
    }
}

// Keeps the calibration torque within the allowed torque. With 8000 allowed and 10000 requested,
// 8000 is written back to the datapoint and m_calibrationMaxTorque stays unchanged until a later
// call finds the pair in order.
void PressureValveCalibrate::updateTorqueLimit()
{
    if (!m_databaseReady) {
        return;
    }
    const float allowed = m_maxAllowedTorque.get();
    const float calibrateMax = m_calibrateTorqueMax.get();
    if (allowed >= calibrateMax) {
        m_calibrationMaxTorque = calibrateMax;
    } else {
        m_calibrateTorqueMax.set(allowed);
    }
}

void PressureValveCalibrate::onMakeupProgress(std::int32_t progress)
{
    // Stored even when no measurement runs; starting one sets the phase back to 0.
    m_makeupPhase = progress;
    if (!m_measuring) {
        return;
    }
    if (progress == rb::EvMakeupProgress::kStopping) {
        // Both calls work on the samples as they stand now. In this phase getCurrent() no longer
        // reaches measure(), so none are added.
        prepareRampDown();
        buildTable();
    } else if (progress == rb::EvMakeupProgress::kCompleted || progress == rb::EvMakeupProgress::kNotCompleted) {
        // The change notification of this datapoint then clears m_measuring and withdraws the
        // ongoing state.
        m_startMeasure.set(false);
    }
}

void PressureValveCalibrate::prepareRampDown()
{
    // With fewer than two samples there is no span to ramp over; equal end and value make
    // getCurrent() return 0 at once.
    if (m_sampledCurrents.size() < 2) {
        m_rampEnd = m_rampValue = m_rampStep = 0.0;
        return;
    }
    m_rampEnd = m_sampledCurrents.front();
    m_rampValue = m_sampledCurrents.back();
    // With a ramp time of 2000 ms and a cycle of 50 ms this gives 40 cycles, so going from 300
    // down to 100 takes steps of 5. A cycle time of 0 would divide by zero and counts as no
    // cycles.
    const int cycles = m_cycleTimeMs > 0 ? m_stopRampTimeMs / m_cycleTimeMs : 0;
    // A ramp shorter than one cycle ends at once.
    m_rampStep = cycles > 0 ? (m_rampValue - m_rampEnd) / cycles : (m_rampValue - m_rampEnd);
}

void PressureValveCalibrate::buildTable()
{
    std::vector<double> pressures;
    std::vector<double> currents;
    std::vector<double> torques;
    double lastPressure = 0.0;
    for (std::size_t i = 0; i < m_sampledPressures.size(); ++i) {
        // The curves need strictly rising x values, so a sample that does not exceed the last kept
        // pressure is dropped: 5, 7, 6, 9 keeps 5, 7, 9. Starting from 0.0 also drops pressures of
        // zero or below.
        if (m_sampledPressures[i] > lastPressure && m_sampledTorques[i] > 0.0) {
            lastPressure = m_sampledPressures[i];
            pressures.push_back(m_sampledPressures[i]);
            currents.push_back(m_sampledCurrents[i]);
            torques.push_back(m_sampledTorques[i]);
        }
    }
    const ZelVector<double> x = calibrateVectorOf(pressures);
    m_currentCurve = std::make_unique<LinearApproximationCurve>(x, calibrateVectorOf(currents),
                                                                LinearApproximationCurve::kZeroOutside,
                                                                LinearApproximationCurve::kHoldEndValue);
    m_torqueCurve = std::make_unique<LinearApproximationCurve>(x, calibrateVectorOf(torques),
                                                               LinearApproximationCurve::kZeroOutside,
                                                               LinearApproximationCurve::kHoldEndValue);

    // The table datapoints keep their old content unless the run got past the torque limit, gave
    // at least 50 samples and produced two valid curves.
    if (!m_measurementComplete || m_sampledPressures.size() <= 49 || !m_currentCurve->isValid() ||
        !m_torqueCurve->isValid()) {
        m_pEventReport->report(EV_Y155_CALIBRATION_DATA_WARNING, zel::eventreport::EventReporting::reportingIdent());
        return;
    }
    const double first = m_sampledPressures.front();
    // Dividing by 49 places index 49 on the last pressure: from 10 to 108 the step is 2, and 10 +
    // 49 * 2 = 108.
    const double step = (m_sampledPressures.back() - first) / 49.0;
    ZelVector<float> pressurePoints(kTablePoints, 0.0F);
    ZelVector<float> currentPoints(kTablePoints, 0.0F);
    ZelVector<float> torquePoints(kTablePoints, 0.0F);
    for (std::int32_t i = 0; i < kTablePoints; ++i) {
        const double p = first + i * step;
        pressurePoints[i] = static_cast<float>(p);
        currentPoints[i] = static_cast<float>(m_currentCurve->getY(p));
        torquePoints[i] = static_cast<float>(m_torqueCurve->getY(p));
    }
    m_pressurePoints.set(pressurePoints, true);
    m_currentPoints.set(currentPoints, true);
    m_torquePoints.set(torquePoints, true);
}

// The requested pressure is ignored, because during calibration the current is the driven quantity
// and the pressure is its measured result.
double PressureValveCalibrate::getCurrent(double)
{
    if (!m_measuring) {
        return 0.0;
    }
    if (m_makeupPhase == rb::EvMakeupProgress::kStopping) {
        // The step is subtracted before returning, so the first ramp call already lies below the
        // last sampled current. Once the end is reached, later calls return 0.
        if (m_rampEnd < m_rampValue) {
            m_rampValue -= m_rampStep;
            return m_rampValue;
        }
        return 0.0;
    }
    if (m_makeupPhase != rb::EvMakeupProgress::kStarted) {
        return 0.0;
    }
    return measure();
}

double PressureValveCalibrate::measure()
{
    const double torque = m_pTorqueSource->getTorque();
    // Well above the limit the current is held and nothing is sampled. For a limit of 10000 this
    // starts above 12000, and the warning comes once per measurement.
    if (torque > 1.2 * m_calibrationMaxTorque) {
        if (m_warnOnce) {
            m_warnOnce = false;
            m_pEventReport->report(EV_Y155_CALIBRATION_DATA_WARNING,
                                   zel::eventreport::EventReporting::reportingIdent());
        }
        return m_current;
    }
    // Only every second call acts, so each current is returned twice before its effect is read. A
    // recorded sample therefore pairs the pressure and torque read now with the current returned
    // by the two calls before.
    if (!m_sampleTurn) {
        m_sampleTurn = true;
        return m_current;
    }
    m_sampleTurn = false;
    // Without torque there is nothing to record yet; the current just goes on rising.
    if (torque <= 0.0) {
        m_current += kCurrentStep;
        return m_current;
    }
    const double pressure = m_pPressureSource->getEffectivePressure();
    if (torque <= m_calibrationMaxTorque) {
        m_sampledCurrents.push_back(m_current);
        m_sampledPressures.push_back(pressure);
        m_sampledTorques.push_back(torque);
        m_sampleTaken = true;
        m_current += kCurrentStep;
    } else if (m_sampleTaken) {
        // The first torque above the limit closes the measurement, provided a sample within the
        // limit came before. Clearing the flag keeps the following calls from adding this end
        // point again.
        m_sampleTaken = false;
        m_measurementComplete = true;
        m_sampledCurrents.push_back(m_current);
        m_sampledPressures.push_back(pressure);
        m_sampledTorques.push_back(torque);
        m_pEventReport->reportState(EV_Y155_CALIBRATION_ONGOING, false,
                                    zel::eventreport::EventReporting::reportingIdent());
    }
    return m_current;
}
