// PressureValveCalibrate: measures the torque valve's table during a
// make-up. Once the start-measure item is set, the first make-up phase
// raises the valve current by 5 every second cycle while the drive turns
// the string, sampling (current, effective pressure, torque), until the
// torque passes the calibration maximum. In the stop phase the current
// ramps back to the first sampled current within the make-up stop ramp
// time, and the 50 table points are written from the samples (rising
// pressures only); too few samples or an incomplete measurement leave the
// table and report event 545. The end of the make-up clears the
// start-measure item. Event 550 is active while a measurement runs.
#ifndef HYDDRIVE_PRESSUREVALVECALIBRATE_H
#define HYDDRIVE_PRESSUREVALVECALIBRATE_H

#include <memory>
#include <vector>

#include <boost/mpl/vector.hpp>

#include "DrillControl/IHydDriveRpmAndTorqueCalculations.h"
#include "DrillControl/IRpmAndTorqueCalculator.h"
#include "HydDrive/PressureValveNonLinearCurve.h"
#include "QuorSystem/IEventReport.h"
#include "QuorSystem/RBSystemEvents.h"
#include "Tools/LinearApproximationCurve.h"
#include "ZelGeneral/activecxt/EventServiceEntry.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/event/EventHandler.h"

class PressureValveCalibrate : public IPressureValveCharacteristic, public zel::datapoint::IDatapointSubscriber {
public:
    static constexpr double kCurrentStep = 5.0;
    static constexpr std::int32_t kTablePoints = 50;

    // The collaborators and items, in the order of construction. Nothing is
    // owned. The factory hands over its table and the highest used pressure
    // too; the measurement reads neither and writes the table's three point
    // vectors.
    struct Inputs {
        PressureValveNonLinearCurve* table = nullptr;
        rb::IEventReport* eventReport = nullptr;
        zel::events::IEventService* eventService = nullptr;
        rb::drillControl::IRpmAndTorqueCalculator* torqueSource = nullptr;
        rb::IHydDriveRpmAndTorqueCalculations* pressureSource = nullptr;
        zel::datapoint::BoolDatapoint* startMeasure = nullptr;
        zel::datapoint::FloatDatapoint* highestUsedPressure = nullptr;
        zel::datapoint::FloatDatapoint* calibrateTorqueMax = nullptr;
        zel::datapoint::FloatDatapoint* maxAllowedTorque = nullptr;
        zel::datapoint::FloatDatapoint* makeupStopRampTime = nullptr;
        zel::datapoint::FloatVectorDatapoint* pressurePoints = nullptr;
        zel::datapoint::FloatVectorDatapoint* currentPoints = nullptr;
        zel::datapoint::FloatVectorDatapoint* torquePoints = nullptr;
        zel::datapoint::FloatDatapoint* makeupTorque = nullptr;
        zel::datapoint::BoolDatapoint* dbLoading = nullptr;
        int cycleTimeMs = 0;
    };

    // The event report, the event service, the two sources and the items
    // the measurement uses must not be null (zel::assert::AssertNotNullFailure).
    explicit PressureValveCalibrate(const Inputs& inputs);
    ~PressureValveCalibrate() override = default;
    PressureValveCalibrate(const PressureValveCalibrate&) = delete;
    PressureValveCalibrate& operator=(const PressureValveCalibrate&) = delete;

    // The pressure is not used: the current follows the measurement.
    double getCurrent(double pressure) override;
    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    using Events = boost::mpl::vector<rb::EvMakeupProgress>;

    class InternalEventHandler : public zel::events::EventHandler<Events> {
    public:
        explicit InternalEventHandler(PressureValveCalibrate& owner) : m_owner(owner) {}
        void handle(const rb::EvMakeupProgress& event) override { m_owner.onMakeupProgress(event.getProgress()); }

    private:
        PressureValveCalibrate& m_owner;
    };

    void onMakeupProgress(std::int32_t progress);
    void updateTorqueLimit();
    void prepareRampDown();
    void buildTable();
    double measure();

    rb::IEventReport* m_pEventReport;
    rb::drillControl::IRpmAndTorqueCalculator* m_pTorqueSource;
    rb::IHydDriveRpmAndTorqueCalculations* m_pPressureSource;
    zel::datapoint::BoolDatapoint& m_startMeasure;
    zel::datapoint::FloatDatapoint& m_calibrateTorqueMax;
    zel::datapoint::FloatDatapoint& m_maxAllowedTorque;
    zel::datapoint::FloatDatapoint& m_makeupStopRampTime;
    zel::datapoint::FloatVectorDatapoint& m_pressurePoints;
    zel::datapoint::FloatVectorDatapoint& m_currentPoints;
    zel::datapoint::FloatVectorDatapoint& m_torquePoints;
    zel::datapoint::FloatDatapoint& m_makeupTorque;
    zel::datapoint::BoolDatapoint& m_dbLoading;
    int m_cycleTimeMs;

    bool m_measuring = false;
    std::int32_t m_makeupPhase = 0;
    double m_current = 0.0;
    double m_calibrationMaxTorque = 0.0;
    bool m_databaseReady = false;
    int m_stopRampTimeMs = 4000;
    std::vector<double> m_sampledCurrents;
    std::vector<double> m_sampledPressures;
    std::vector<double> m_sampledTorques;
    std::unique_ptr<LinearApproximationCurve> m_currentCurve;
    std::unique_ptr<LinearApproximationCurve> m_torqueCurve;
    bool m_sampleTurn = true;
    bool m_sampleTaken = false;
    bool m_warnOnce = true;
    bool m_measurementComplete = false;
    double m_rampEnd = 0.0;
    double m_rampValue = 0.0;
    double m_rampStep = 0.0;
    InternalEventHandler m_handler;
    zel::datapoint::FollowedDatapoints m_followed;
    zel::events::EventServiceEntry<Events> m_eventEntry;
};

#endif
