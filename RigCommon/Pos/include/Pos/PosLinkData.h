// PosLinkData: one link (joint) of the positioning mechanism: its limits
// in the link's own unit, maximum velocity, acceleration and output change,
// the parameters of its position regulator (read from the element of the
// link number of DBI_MOVE_LINK_PROP_FACT and DBI_MOVE_LINK_INT_FACT; an
// integration factor below 0.001 switches the integral off, 1e100), the
// working-area supervision and end-zone braking switches, and the backlash
// parameters that developer commands 135 to 140 set and log.
//
// The link number -16001 is a placeholder: it reads no item and answers
// every change as handled. A machine's subclass sets its limits and
// constants in its constructor.
#ifndef POS_POSLINKDATA_H
#define POS_POSLINKDATA_H

#include <cstdint>

#include "ZelBasic/PIRegulator.h"

class DbParamOrder;
class PosParameterInterface;
struct PosDeveloperCommandItems;
struct PosLinkParameterItems;

class PosLinkData {
public:
    static constexpr std::int16_t kPlaceholder = -16001;

    // ids may be null: no items then.
    PosLinkData(std::int16_t linkNumber, const PosParameterInterface* ids);
    virtual ~PosLinkData();
    PosLinkData(const PosLinkData&) = delete;
    PosLinkData& operator=(const PosLinkData&) = delete;

    virtual const double& getMaxVelocity() const { return m_maxVelocity; }
    virtual double getUpperBrakePosition() const { return m_maxPosition - m_endZoneMargin; }
    virtual double getLowerBrakePosition() const { return m_minPosition + m_endZoneMargin; }
    // The backlash commands 135 to 140; others do nothing.
    virtual void onDeveloperCommand(unsigned command);
    virtual void resetTargetWindow() { m_targetWindow = 1.0; }
    virtual void resetSettleTime() { m_settleTimeMs = 0; }
    virtual bool acceptsTarget(double) { return true; }
    virtual bool skipsPositionCheck() const { return m_positionCheckSkipped; }
    virtual void readRegulatorFactors();
    // A change of one of the factor items of this link's element; true.
    virtual bool handleOrder(const DbParamOrder& order);
    virtual void setLimits() = 0;
    virtual void resetMinVelocity() = 0;
    virtual void resetSpareFactor() = 0;
    virtual void resetPositionWindow() = 0;

    // Braking on; the margin is timeMs x velocity x 0.001.
    void setEndZone(int timeMs, double velocity);
    void setLimitSupervision(int on) { m_limitSupervision = on; }
    bool isLimitSupervised() const { return m_limitSupervision != 0 && !m_moveConditionsDeactivated; }
    bool isEndZoneBraking() const { return m_endZoneBraking && !m_moveConditionsDeactivated; }
    void setMoveConditionsDeactivated(bool deactivated) { m_moveConditionsDeactivated = deactivated; }
    double getUpperLimitWithTolerance() const { return m_maxPosition + m_limitTolerance; }
    double getLowerLimitWithTolerance() const { return m_minPosition - m_limitTolerance; }

    void setMinVelocity(double v) { m_minVelocity = v; }
    void setSpareFactor(double f) { m_spareFactor = f; }
    void setPositionWindow(double w) { m_positionWindow = w; }
    void setTargetWindow(double w) { m_targetWindow = w; }
    // Seconds, stored as whole milliseconds; negative values are ignored.
    void setSettleTime(double seconds);
    // Answers the previous value.
    double setMaxAcceleration(double a);
    void setReleaseAtTarget(bool release) { m_releaseAtTarget = release; }

    std::int16_t getLinkNumber() const { return m_linkNumber; }
    PIRegulatorParams& getRegulatorParams() { return m_regulatorParams; }
    const double& getMaxPosition() const { return m_maxPosition; }
    const double& getMinPosition() const { return m_minPosition; }
    double getLimitTolerance() const { return m_limitTolerance; }
    double getEndZoneVelocity() const { return m_endZoneVelocity; }
    double getEndZoneMargin() const { return m_endZoneMargin; }
    int getClosedLoop() const { return m_closedLoop; }
    bool isMoveConditionsDeactivated() const { return m_moveConditionsDeactivated; }
    const double& getMaxOutputChange() const { return m_maxOutputChange; }
    const double& getMaxAcceleration() const { return m_maxAcceleration; }
    const double& getPositionWindow() const { return m_positionWindow; }
    const double& getTargetWindow() const { return m_targetWindow; }
    const double& getMinVelocity() const { return m_minVelocity; }
    std::int32_t getSettleTimeMs() const { return m_settleTimeMs; }
    bool isReleaseAtTarget() const { return m_releaseAtTarget; }
    double getSpareFactor() const { return m_spareFactor; }
    bool isBacklashCompensationOn() const { return m_backlashOn; }
    double getBacklashFilterFactor() const { return m_backlashFilterFactor; }
    double getBacklashDistance() const { return m_backlashDistance; }
    std::int32_t getBacklashDetectionTimeMs() const { return m_backlashDetectionTimeMs; }
    std::int32_t getBacklashActiveTimeMs() const { return m_backlashActiveTimeMs; }

protected:
    void setPositionLimits(double maximum, double minimum)
    {
        m_maxPosition = maximum;
        m_minPosition = minimum;
    }
    void setLimitTolerance(double tolerance) { m_limitTolerance = tolerance; }
    void setClosedLoop(int closedLoop) { m_closedLoop = closedLoop; }
    void setPositionCheckSkipped(bool skipped) { m_positionCheckSkipped = skipped; }
    void setMaxVelocity(double v) { m_maxVelocity = v; }
    void setMaxOutputChange(double change) { m_maxOutputChange = change; }

private:
    // Integration times below 0.001 switch the integral off.
    void takeIntegrationFactor(double factor);

    std::int16_t m_linkNumber;
    const PosDeveloperCommandItems* m_developerIds;
    const PosLinkParameterItems* m_factorIds;
    PIRegulatorParams m_regulatorParams;
    double m_maxPosition = 0.0;
    double m_minPosition = 0.0;
    double m_limitTolerance = 0.05;
    bool m_endZoneBraking = false;
    double m_endZoneVelocity = 0.0;
    double m_endZoneMargin = 0.0;
    int m_limitSupervision = 0;
    int m_closedLoop = 0;
    bool m_moveConditionsDeactivated = false;
    bool m_positionCheckSkipped;
    double m_maxVelocity = 1.0;
    double m_maxOutputChange = 10000.0;
    double m_maxAcceleration = 1.0;
    double m_positionWindow = 0.005;
    double m_targetWindow = 0.1;
    double m_minVelocity = 0.0;
    std::int32_t m_settleTimeMs = 0;
    bool m_releaseAtTarget = false;
    double m_spareFactor = 1.0;
    bool m_backlashOn = false;
    double m_backlashFilterFactor = 0.1;
    double m_backlashDistance = 0.0;
    std::int32_t m_backlashDetectionTimeMs = 2500;
    std::int32_t m_backlashActiveTimeMs = 2500;
};

#endif
