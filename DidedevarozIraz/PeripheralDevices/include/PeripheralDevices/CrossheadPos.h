// ICrossheadPos and CrossheadPos: the crosshead position in millimetres
// from the CANopen length sensor (its value in metres) or the laser length
// sensor, and whether it may be used: the length sensor while its control
// runs (state 14), the laser while its raw value is above 195. Once the
// system is up and running, a length sensor that is not usable is said in
// one plain line when the condition begins, not on every call; a crosshead
// without any position source is a failed check.
#ifndef PERIPHERALDEVICES_CROSSHEADPOS_H
#define PERIPHERALDEVICES_CROSSHEADPOS_H

#include <boost/mpl/vector.hpp>

#include "QuorSystem/RBSystemEvents.h"
#include "ZelGeneral/activecxt/EventServiceEntry.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"
#include "ZelGeneral/event/EventHandler.h"

class ICrossheadPos {
public:
    virtual double getPosition() const = 0;
    virtual bool isOk() const = 0;
    virtual bool hasSensor() const = 0;

protected:
    ~ICrossheadPos() = default;
};

using CrossheadPosEvents = boost::mpl::vector<rb::EvSystemUpAndRunning>;

class CrossheadPos : public ICrossheadPos, public zel::events::EventHandler<CrossheadPosEvents> {
public:
    // A null event service throws zel::assert::AssertNotNullFailure.
    CrossheadPos(zel::events::IEventService* eventService, bool useLengthSensor, bool useLaser,
                 zel::datapoint::FloatDatapoint& lengthValue, zel::datapoint::LongDatapoint& lengthState,
                 zel::datapoint::FloatDatapoint& laserValue, zel::datapoint::LongDatapoint& laserRaw);
    ~CrossheadPos() override = default;
    CrossheadPos(const CrossheadPos&) = delete;
    CrossheadPos& operator=(const CrossheadPos&) = delete;

    double getPosition() const override;
    bool isOk() const override;
    bool hasSensor() const override { return m_useLengthSensor || m_useLaser; }

    void handle(const rb::EvSystemUpAndRunning& event) override;

private:
    // The report of the condition, when it differs from the last one.
    void reportCondition(int condition, int line, const char* text) const;

    bool m_systemUpAndRunning = false;
    bool m_useLengthSensor;
    bool m_useLaser;
    zel::datapoint::FloatDatapoint& m_lengthValue;
    zel::datapoint::LongDatapoint& m_lengthState;
    zel::datapoint::FloatDatapoint& m_laserValue;
    zel::datapoint::LongDatapoint& m_laserRaw;
    // The condition last reported (0 none).
    mutable int m_reportedCondition = 0;
    zel::events::EventServiceEntry<CrossheadPosEvents> m_eventEntry;
};

#endif
