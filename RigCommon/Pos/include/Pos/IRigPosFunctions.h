// IRigPosFunctions: the rig-specific part of manual positioning that the
// manual positioning state machine asks every cycle: the operator's lever
// as link reference velocities (computeLinkVelocities of the machine), the
// acceleration limit, the calibration references, and the positioning
// trace in the developer log.
//
// Acceleration limit, per present link with last output u: a request of
// the other sign (0 counts as positive) while |u| > 1e-100 gives 0 (a
// reversal stops first); a speed-up beyond maximum acceleration x cycle
// time is cut to it; slowing down is not limited.
//
// Trace (developer commands 129 / 130 on, 131 off; 133 / 134 timing on /
// off): setLogData keeps the vectors of a cycle, logData writes one line
//     "<tick> CurrPos v.. OutVel v.. Parallell <0|1> RefPos v.. RefVel v.. CylOut v.."
// with "%1.4f " positions, "%1.5f " velocities and "%5d " outputs, "None "
// for an empty row; a row of more than 10 values is a failed check and
// stays empty.
#ifndef POS_IRIGPOSFUNCTIONS_H
#define POS_IRIGPOSFUNCTIONS_H

#include <cstdint>

#include "Hw/ZelStopWatch.h"
#include "ZelBasic/ZelString.h"
#include "ZelBasic/ZelVector.h"

class DbParamOrder;
class IPositionData;
class PosCylinderData;
class PosLinkData;
class PosParameterInterface;
struct PosDeveloperCommandItems;

class IRigPosFunctions {
public:
    // None of the arguments is owned; params may be null. A null tick
    // source is the system's tick count.
    IRigPosFunctions(const ZelVector<PosLinkData*>& links, const ZelVector<PosCylinderData*>& cylinders,
                     double cycleTimeMs, IPositionData* positionData, const PosParameterInterface* params,
                     ZelStopWatch::TickSource ticks = nullptr);
    virtual ~IRigPosFunctions();
    IRigPosFunctions(const IRigPosFunctions&) = delete;
    IRigPosFunctions& operator=(const IRigPosFunctions&) = delete;

    virtual void onIdle() {}
    virtual void onSecondaryOrder(long, long) {}
    virtual void logData();
    virtual void formatPositionRow(ZelString& out, const ZelVector<double>& values, const ZelString& name);
    virtual void formatVelocityRow(ZelString& out, const ZelVector<double>& values, const ZelString& name);
    virtual void formatOutputRow(ZelString& out, const ZelVector<long>& values, const ZelString& name);
    // The reference vectors and the outputs are optional (null).
    virtual void setLogData(const ZelVector<double>& currentPositions, const ZelVector<double>& outputVelocities,
                            const ZelVector<double>* referencePositions, const ZelVector<double>* referenceVelocities,
                            const ZelVector<long>* cylinderOutputs);
    virtual bool handleOrder(const DbParamOrder& order);
    // The calibration references move with the last output velocities.
    virtual void computeCalibrationReferences(ZelVector<double>& velocities, ZelVector<double>& referencePositions);
    virtual void computeCylinderVelocities(ZelVector<double>& out);
    virtual void getCalibrationCommand(short cylinder, ZelVector<bool>& selectedCylinders, double& command,
                                       bool& moveRequest);
    virtual bool isParallelRequested(bool& parallel);
    virtual const ZelVector<bool>& getParallelLinks() const { return m_parallelFlags; }
    virtual void computeParallelReferences(ZelVector<double>& velocities, ZelVector<double>& referencePositions);
    virtual void computeLinkVelocities(ZelVector<double>& velocities) = 0;
    virtual void selectParallelLinks();

    const ZelVector<bool>& getPresentLinks() const { return m_presentLinks; }
    const ZelVector<bool>& getClosedLoopLinks() const { return m_closedLoopFlags; }
    const ZelVector<bool>& getCylinderList() const { return m_cylinderList; }
    void initCalibrationReferences();
    void limitAcceleration(ZelVector<double>& velocities);

    bool isMoveConditionsDeactivated() const { return m_moveConditionsDeactivated; }
    bool isPositionLogging() const { return m_positionLogging; }
    bool isVelocityLogging() const { return m_velocityLogging; }

protected:
    const ZelVector<PosLinkData*>& links() const { return m_links; }
    const ZelVector<PosCylinderData*>& cylinders() const { return m_cylinders; }
    IPositionData* positionData() const { return m_positionData; }
    double cycleSeconds() const { return m_cycleSeconds; }
    ZelVector<bool>& parallelFlags() { return m_parallelFlags; }

private:
    std::int32_t m_deactMoveConditionsItem;
    bool m_moveConditionsDeactivated = false;
    const PosDeveloperCommandItems* m_developerItems;
    bool m_positionLogging = false;
    bool m_velocityLogging = false;
    bool m_timingLogging = false;
    ZelStopWatch::TickSource m_ticks;
    std::uint32_t m_logTick = 0;
    ZelVector<double> m_logCurrentPositions;
    ZelVector<double> m_logOutputVelocities;
    ZelVector<double> m_logReferencePositions;
    ZelVector<double> m_logReferenceVelocities;
    ZelVector<long> m_logCylinderOutputs;
    bool m_logParallel = false;
    ZelVector<bool> m_presentCylinders;
    ZelVector<bool> m_cylinderList;
    ZelVector<PosLinkData*> m_links;
    ZelVector<bool> m_parallelFlags;
    ZelVector<bool> m_closedLoopFlags;
    ZelVector<bool> m_presentLinks;
    ZelVector<double> m_calibrationReferences;
    ZelVector<double> m_lastOutputVelocities;
    ZelVector<PosCylinderData*> m_cylinders;
    long m_linkCount;
    double m_cycleSeconds;
    IPositionData* m_positionData;
};

#endif
