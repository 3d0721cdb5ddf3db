// rb::autoShutDown::IAutoShutDownDataObj: what the states and actions of the
// automatic shutdown machine read and command: the cached settings, the
// thrust lever's feed values, the sequence's own data and flags, and the
// machine services.
#ifndef AUTOSHUTDOWN_IAUTOSHUTDOWNDATAOBJ_H
#define AUTOSHUTDOWN_IAUTOSHUTDOWNDATAOBJ_H

#include <cstdint>

#include <boost/intrusive_ptr.hpp>

#include "MainDrillFSM/IDrillDirection.h"
#include "MotorControlFSM/IMotorResources.h"
#include "PeripheralDevices/CrossheadPos.h"
#include "Tools/IDebugLogger.h"
#include "ZelGeneral/activecxt/ITimerService.h"
#include "ZelGeneral/event/Event.h"

namespace rb::autoShutDown {

class IAutoShutDownDataObj {
public:
    virtual ~IAutoShutDownDataObj() = default;

    virtual bool isAutoShutDownActive() const = 0;
    virtual bool isEmergencyStopActivated() const = 0;
    virtual bool isDrillingActive() const = 0;
    virtual std::int32_t getReamingOn() const = 0;
    // Seconds.
    virtual std::int32_t getExcavateRockTime() const = 0;
    virtual std::int32_t getAfterFlushTime() const = 0;
    virtual std::int32_t getTurnOffPumpsWaitTime() const = 0;
    // Millimetres.
    virtual double getBackOffDistance() const = 0;
    // Percent.
    virtual std::int32_t getFeedAtBackOff() const = 0;
    virtual bool isLeaveBailingValveOn() const = 0;

    virtual double getThrustLeverFeedFlow() = 0;
    virtual double getThrustLeverFeedPressure() = 0;
    virtual void setThrustLeverFeedFlow(double percent) = 0;
    virtual void setThrustLeverFeedPressure(double percent) = 0;
    virtual void setSavedFeedFlow(double percent) = 0;
    virtual void setSavedFeedPressure(double percent) = 0;
    virtual double getSavedFeedFlow() const = 0;
    virtual double getSavedFeedPressure() const = 0;
    // Whether the saved feed values belong to the back-off in progress.
    virtual void setFeedValuesSaved(bool saved) = 0;
    virtual bool areFeedValuesSaved() const = 0;
    virtual void setBackOffStartPosition(double position) = 0;
    virtual double getBackOffStartPosition() const = 0;

    virtual void setJamCondition(bool jam) = 0;
    virtual bool isJamCondition() const = 0;
    virtual void setSequenceRunning(bool running) = 0;
    virtual bool isSequenceRunning() const = 0;
    virtual void setSequenceEnding(bool ending) = 0;
    virtual bool isSequenceEnding() const = 0;
    // A step failed: the end of the sequence stops the drill.
    virtual void setSequenceFailed(bool failed) = 0;
    virtual bool isSequenceFailed() const = 0;

    // Reported while DBI_AUTO_SHUTDOWN_SHOW_INFO_MESSAGES is set, or forced.
    virtual void reportEvent(std::int32_t eventId, bool force) = 0;
    virtual void showStatus(std::int32_t status) = 0;
    // Published through the event service (with or without the publisher
    // flag) to the subscribers of the event.
    virtual void sendEvent(const boost::intrusive_ptr<zel::events::Event>& event, bool publisher) = 0;
    virtual zel::time::ITimerService* getTimerService() const = 0;
    virtual ICrossheadPos* getCrossheadPos() const = 0;
    virtual rb::drillControl::IDrillDirection* getDrillDirection() const = 0;
    virtual rb::motorcontrol::IMotorResources* getMotorResources() const = 0;
    virtual ruDedu::tools::IDebugLogger* getDebugLogger() const = 0;
    virtual void sendDrillCommand(std::int32_t command) = 0;
    virtual bool isThrustMotorStopEnabled() const = 0;
    virtual bool isLubeMotorStopEnabled() const = 0;
    virtual bool isBailingStopEnabled() const = 0;
};

} // namespace rb::autoShutDown

#endif
