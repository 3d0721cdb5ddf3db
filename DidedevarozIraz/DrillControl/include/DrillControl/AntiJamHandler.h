// rb::drillControl::AntiJamHandler: supervises the actual rotation torque
// (DBI_DRI_ACTUAL_TORQUE) against the torque limit, 98 % of the maximum
// torque, and, with anti-jam on, against the anti-jam level (a percentage
// of the maximum torque), each with its own dwell time:
//
//     1 normal --above the level--> 2 dwell watch running
//     2 --at or below the level--> 1;  2 --dwell passed--> 3 jam
//     3 --strictly below the level--> 1
//
// checkJam reports a jam (kind 1 torque limit, which wins, or 2 anti-jam
// level when asked for) and publishes EvJamConditionChanged (jammed, kind)
// on every change of the two. It also keeps the anti-jam parameters and
// the retry counter of the jam states.
#ifndef DRILLCONTROL_ANTIJAMHANDLER_H
#define DRILLCONTROL_ANTIJAMHANDLER_H

#include <cstdint>

#include "Hw/ZelStopWatch.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

namespace rb::drillControl {

class OwnUnitItems;

class IAntiJamHandler {
public:
    virtual ~IAntiJamHandler() = default;
    virtual bool checkJam(int& kind, bool withAntiJam) = 0;
    virtual bool isTorqueLimitHigh() const = 0;
    virtual bool isAntiJamTorqueHigh() const = 0;
    virtual bool isTorqueBelowRampDownReady() const = 0;
    virtual void superviseTorque() = 0;
    virtual void resetSupervision() = 0;
    virtual bool isAntiJamOn() const = 0;
    virtual void setMaxTorque(double value) = 0;
    virtual void setGuiAntiJamOn(bool on) = 0;
    virtual double getBackOffTime() const = 0;
    virtual double getBackOffFlowPercent() const = 0;
    virtual double getFeedMaxStopTime() const = 0;
    virtual bool isMaxRetriesReached() const = 0;
    virtual void countRetry() = 0;
    virtual void resetRetries() = 0;
    virtual void setResumeMode(int mode) = 0;
    virtual int getResumeMode() const = 0;
};

class AntiJamHandler : public zel::datapoint::IDatapointSubscriber, public IAntiJamHandler {
public:
    // The items of the handler; not owned.
    struct Datapoints {
        zel::datapoint::BoolDatapoint* antiJamOn;           // DBI_DRI_ANTI_JAM_ON
        zel::datapoint::LongDatapoint* antiJamLevel;        // DBI_DRI_ANTI_JAM_LEVEL, percent
        zel::datapoint::FloatDatapoint* feedMaxStopTime;    // DBI_DRI_ANTI_JAM_FEED_MAX_STOP_TIME, s
        zel::datapoint::FloatDatapoint* backOffTime;        // DBI_DRI_ANTI_JAM_BACK_OFF_TIME, s
        zel::datapoint::LongDatapoint* maxRetries;          // DBI_DRI_ANTI_JAM_MAX_RETRIES
        zel::datapoint::FloatDatapoint* antiJamDwellTime;   // DBI_DRI_ANTI_JAM_DWELL_TIME, s
        zel::datapoint::FloatDatapoint* torqueLimitDwellTime; // DBI_DRI_TORQUE_LIMIT_DWELL_TIME, s
        zel::datapoint::FloatDatapoint* actualTorque;       // DBI_DRI_ACTUAL_TORQUE
        zel::datapoint::LongDatapoint* torqueLimitRampDownReady; // DBI_TORQUE_LIMIT_RAMP_DOWN_READY
        zel::datapoint::BoolDatapoint* guiAntiJamOn;        // DBI_GUI_ANTI_JAM_ON, written only
    };
    // The datapoints of the own unit's items above.
    static Datapoints ownUnitDatapoints(OwnUnitItems& items);

    // A null event service or ramp-down-ready datapoint throws
    // AssertNotNullFailure. Every datapoint but the GUI one is subscribed
    // with its present value delivered at once.
    AntiJamHandler(zel::events::IEventService* eventService, const ZelStopWatch& torqueLimitWatch,
                   const ZelStopWatch& antiJamWatch, const Datapoints& datapoints, double backOffFlowPercent);
    AntiJamHandler(const AntiJamHandler&) = delete;
    AntiJamHandler& operator=(const AntiJamHandler&) = delete;

    bool checkJam(int& kind, bool withAntiJam) override;
    bool isTorqueLimitHigh() const override { return m_torqueLimitState == 2 || m_torqueLimitState == 3; }
    bool isAntiJamTorqueHigh() const override { return m_antiJamState == 2 || m_antiJamState == 3; }
    bool isTorqueBelowRampDownReady() const override { return m_rampDownReadyTorque > m_actualTorque; }
    void superviseTorque() override;
    void resetSupervision() override;
    bool isAntiJamOn() const override { return m_antiJamOn; }
    void setMaxTorque(double value) override;
    void setGuiAntiJamOn(bool on) override;
    double getBackOffTime() const override { return m_backOffTime; }
    double getBackOffFlowPercent() const override { return m_backOffFlowPercent; }
    double getFeedMaxStopTime() const override { return m_feedMaxStopTime; }
    bool isMaxRetriesReached() const override { return m_retryCount >= m_maxRetries; }
    void countRetry() override { ++m_retryCount; }
    void resetRetries() override { m_retryCount = 0; }
    void setResumeMode(int mode) override { m_resumeMode = mode; }
    int getResumeMode() const override { return m_resumeMode; }

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

    double getAntiJamTorqueLevel() const { return m_antiJamTorqueLevel; }
    double getTorqueLimit() const { return 0.98 * m_maxTorque; }

private:
    // One step of a supervision state over the level.
    static int stepSupervision(int state, double torque, double level, ZelStopWatch& watch, double dwellTimeS);

    zel::events::IEventService* m_pEventService;
    ZelStopWatch m_torqueLimitWatch;
    ZelStopWatch m_antiJamWatch;
    Datapoints m_dp;
    double m_backOffFlowPercent;
    int m_torqueLimitState = 0;
    int m_antiJamState = 0;
    int m_lastJamKind = 0;
    int m_resumeMode = 0;
    bool m_lastJammed = false;
    bool m_antiJamOn = false;
    double m_maxTorque = 0.0;
    double m_actualTorque = 0.0;
    std::int32_t m_rampDownReadyTorque = 0;
    double m_backOffTime = 0.0;
    double m_antiJamDwellTime = 0.0;
    int m_retryCount = 0;
    int m_maxRetries = 0;
    double m_antiJamTorqueLevel = 0.0;
    double m_torqueLimitDwellTime = 0.0;
    std::int32_t m_antiJamLevelPercent = 0;
    double m_feedMaxStopTime = 0.0;
    zel::datapoint::FollowedDatapoints m_followed{this};
};

} // namespace rb::drillControl

#endif
