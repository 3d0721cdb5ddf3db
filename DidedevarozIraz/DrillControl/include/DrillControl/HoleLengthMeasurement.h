// rb::drillControl::HoleLengthMeasurement: the length of the drilled hole in
// DBI_HOLE_LENGTH_M (metres). Once per sync cycle it integrates the movement
// of the chuck point (the height position) while the feed advances into the
// hole. Across make-ups and break-outs it keeps where the bit stood when
// the current pipe was made up, how far the string was backed off before
// the last break-out and the deepest point reached with the current pipe,
// so that drilling the same stretch twice is counted once. Those three
// values live in items too (DBI_HLM_POS_AT_MAKE, DBI_HLM_BACKED_BEFORE_BREAK,
// DBI_HLM_POS_AT_DEEPEST_DRILLED_WITH_CURRENT_PIPE) and are loaded at system
// start and when a parameter load ends.
//
// Downwards the position falls as the hole grows, upwards it rises; while
// up-reaming the advance shortens the remaining hole.
//
//     hlm.update();   // each cycle, after the penetration rate
#ifndef DRILLCONTROL_HOLELENGTHMEASUREMENT_H
#define DRILLCONTROL_HOLELENGTHMEASUREMENT_H

#include <boost/mpl/vector.hpp>

#include "MainDrillFSM/IDrillDirection.h"
#include "PeripheralDevices/CrossheadPos.h"
#include "PeripheralDevices/HeightPos.h"
#include "QuorSystem/RBSystemEvents.h"
#include "Tools/IDebugLogger.h"
#include "ZelGeneral/activecxt/EventServiceEntry.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"
#include "ZelGeneral/event/EventHandler.h"

namespace rb::drillControl {

class IHoleLengthMeasurement {
public:
    virtual void update() = 0;
    virtual double getPosAtDeepestDrilledWithCurrentPipe() = 0;

protected:
    ~IHoleLengthMeasurement() = default;
};

using HoleLengthEvents =
    boost::mpl::vector<EvBreakInProgress, EvMakeupProgress, EvHoleIsStartedOrStopped, EvSystemUpAndRunning>;

class HoleLengthMeasurement : public IHoleLengthMeasurement,
                              public zel::events::EventHandler<HoleLengthEvents>,
                              public zel::datapoint::IDatapointSubscriber {
public:
    // A position deeper than every real one, downwards.
    static constexpr double kNoPositionDownwards = 9999.0;

    // None may be null (zel::assert::AssertNotNullFailure); nothing is owned
    // and nothing is read here.
    HoleLengthMeasurement(zel::events::IEventService* pEventService, IHeightPos* pHeightPos,
                          ICrossheadPos* pCrossheadPos, IDrillDirection* pDrillDirection,
                          ruDedu::tools::IDebugLogger* pDebugLogger, zel::datapoint::BoolDatapoint* dpHlmOn,
                          zel::datapoint::FloatDatapoint* dpHlmPosAtMake,
                          zel::datapoint::FloatDatapoint* dpHlmBackedBeforeBreak,
                          zel::datapoint::FloatDatapoint* dpHlmPosAtDeepestDrilledWithCurrentPipe,
                          zel::datapoint::FloatDatapoint* dpHoleLengthM, zel::datapoint::BoolDatapoint* dbLoading);
    HoleLengthMeasurement(const HoleLengthMeasurement&) = delete;
    HoleLengthMeasurement& operator=(const HoleLengthMeasurement&) = delete;

    void update() override;
    double getPosAtDeepestDrilledWithCurrentPipe() override { return m_pipeDeepest; }

    void handle(const EvBreakInProgress& event) override;
    void handle(const EvMakeupProgress& event) override;
    void handle(const EvHoleIsStartedOrStopped& event) override;
    void handle(const EvSystemUpAndRunning& event) override;
    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    double position() const { return m_pHeightPos->getHeight() / 1000.0; }
    bool isUpwards() const { return m_pDrillDirection->isDrillingUpwardsStrict(); }
    void measure(double p, bool upwards);
    void addToHoleLength(double delta);
    void handleMake();
    void handleBreak();
    void reset();
    void loadFromItems();
    void setPosAtMake(double value);
    void setBackedBeforeBreak(double value);
    void setPipeDeepest(double value);

    IHeightPos* m_pHeightPos;
    ICrossheadPos* m_pCrossheadPos;
    IDrillDirection* m_pDrillDirection;
    ruDedu::tools::IDebugLogger* m_pDebugLogger;
    zel::datapoint::BoolDatapoint* m_dpHlmOn;
    zel::datapoint::FloatDatapoint* m_dpHlmPosAtMake;
    zel::datapoint::FloatDatapoint* m_dpHlmBackedBeforeBreak;
    zel::datapoint::FloatDatapoint* m_dpHlmPosAtDeepestDrilledWithCurrentPipe;
    zel::datapoint::FloatDatapoint* m_dpHoleLengthM;
    zel::datapoint::BoolDatapoint* m_dbLoading;
    int m_drillStatus = 0;
    bool m_hlmOn = true;
    double m_posAtMake = 0.0;
    double m_backedBeforeBreak = 0.0;
    double m_lastPos = 0.0;
    double m_pipeDeepest = 0.0;
    double m_holeLength = 0.0;
    int m_breaks = 0;
    bool m_lengthSensorOk = false;
    // A reset taken while the length sensor was not ok took no real
    // position: the deepest point is taken when the sensor is ok again.
    bool m_resetWithoutSensor = false;
    bool m_systemStarted = false;
    bool m_lastUpwards = false;
    zel::datapoint::FollowedDatapoints m_followed{this};
    zel::events::EventServiceEntry<HoleLengthEvents> m_eventEntry;
};

} // namespace rb::drillControl

#endif
