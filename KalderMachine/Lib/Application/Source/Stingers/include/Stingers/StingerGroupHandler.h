// kalder::stinger::StingerGroupHandler: one stinger group of a level. It
// moves its stingers with the lever (mapLever: a lever in -1..1 gives a
// current from the minimum to the maximum with the lever's sign; moveStingers
// gives 0 for a lever of 0),
// holds the shared auxiliary valve under its user index while any stinger
// takes a command, decides contact (only from the sixth outward cycle on,
// or at once after setAutoPress), publishes its level's contact events and
// supervises the stinger pressures with warning and abort reports. A
// warning is raised at most once until the shared
// EvPressureWarningMessageTimer, scheduled 120 s after it, re-arms the
// warnings of every group.
//
// A change of the level's active pressure item makes a kind-5 request
// (ramp to the active pressure) with this group.
#ifndef STINGERS_STINGERGROUPHANDLER_H
#define STINGERS_STINGERGROUPHANDLER_H

#include <map>
#include <vector>

#include <boost/intrusive_ptr.hpp>
#include <boost/mpl/vector.hpp>

#include "Gearbox/IAuxValve.h"
#include "Stingers/Fsm/IPressureOutputControl.h"
#include "Stingers/Fsm/IStingerMoveSurveillance.h"
#include "Stingers/IExternalConditionsKM.h"
#include "Stingers/IStingerGroupHandler.h"
#include "Stingers/StingerEvents.h"
#include "ZelGeneral/activecxt/EventServiceEntry.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/activecxt/ITimerService.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"
#include "ZelGeneral/event/EventHandler.h"

namespace kalder::stinger {

using StingerGroupEvents = boost::mpl::vector<EvPressureWarningMessageTimer>;

class StingerGroupHandler : public IStingerGroupHandler,
                            public zel::events::EventHandler<StingerGroupEvents>,
                            public zel::datapoint::IDatapointSubscriber {
public:
    static constexpr int kHighPressureWarningEvent = 20620;  // EV_STINGER_HIGH_PRESSURE_WARNING
    static constexpr int kHighPressureAbortEvent = 20621;    // EV_STINGER_HIGH_PRESSURE_ABORT
    static constexpr int kLowPressureWarningEvent = 20616;   // EV_LOCKED_STINGER_LOW_PRESSURE_WARNING
    static constexpr int kWarningTimerMs = 120000;
    // Contact tests hold from this many outward cycles on.
    static constexpr int kContactCycles = 6;

    // Nothing is owned; a null event service, timer service or auxiliary
    // valve throws AssertNotNullFailure.
    StingerGroupHandler(zel::events::IEventService* eventService, zel::time::ITimerService* timerService,
                        IAuxValve* auxValve, IStingerMoveSurveillance* moveSurveillance,
                        IPressureOutputControl* outputControl, km::diagnostics::IExternalConditionsKM* externalConditions,
                        zel::datapoint::LongDatapoint* inMinCurrent, zel::datapoint::LongDatapoint* inMaxCurrent,
                        zel::datapoint::LongDatapoint* outMinCurrent, zel::datapoint::LongDatapoint* outMaxCurrent,
                        zel::datapoint::LongDatapoint* autoPressCurrent, zel::datapoint::FloatDatapoint* activePressure,
                        zel::datapoint::FloatDatapoint* contactOkPressure, zel::datapoint::BoolDatapoint* groupContact,
                        zel::datapoint::FloatDatapoint* reachedPercent, int auxValveUser,
                        boost::intrusive_ptr<zel::events::Event> rockContactEvent,
                        boost::intrusive_ptr<zel::events::Event> rockContactLostEvent,
                        boost::intrusive_ptr<zel::events::Event> drillPressureContactEvent,
                        boost::intrusive_ptr<zel::events::Event> lastRequestContactEvent);
    ~StingerGroupHandler() override;
    StingerGroupHandler(const StingerGroupHandler&) = delete;
    StingerGroupHandler& operator=(const StingerGroupHandler&) = delete;

    void moveStingers(int position, int unused, double lever) override;
    void moveStingersUntilContact(int position, int unused, double lever, int kind) override;
    double requestOutputPressure(double pressure) override;
    double requestOutputPressure(int kind) override;
    double requestOutputPressure(int kind, IStingerGroupHandler* group) override;
    void setAutoPress(bool on) override;
    double getGroupPressure(int kind) override;
    bool isAnyStingerOut() override;
    bool checkContactWhenStill(int kind) override;
    bool checkContact(int kind) override;
    bool checkContactLost(int kind) override;
    int supervisePressure(int abortEventId, int warningEventId, int allowedCount) override;
    void resetContact() override;
    void resetPressureSupervision() override;
    void addStinger(IStingerPressurized* stinger) override;
    IStingerPressurized* removeStinger(int id) override;
    int getStingerCount() override { return static_cast<int>(m_stingers.size()); }
    bool hasStinger(int id) override { return m_stingers.count(id) != 0; }
    void setStoredPressure(double pressure) override { m_storedPressure = pressure; }
    double getStoredPressure() override { return m_storedPressure; }

    using EventHandler::handle;
    void handle(const EvPressureWarningMessageTimer& event) override;

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

    // The current of a lever in -1..1 between minimum and maximum, with the
    // lever's sign; a lever of 0 (not positive) gives -minimum.
    static int mapLever(double lever, int minimum, int maximum);

private:
    struct Statistics {
        double minimum;
        double average;
        double maximum;
    };
    // One of the two pressure warnings, the low one at level 2 and the high
    // one at level 4: raised at most once while armed, and re-armed by the
    // warning timer; eventId is the event it was raised with.
    struct PressureWarning {
        int eventId;
        bool armed = true;
        bool active = false;
    };

    void commandOutputs(int position, int output);
    bool isPressureReached(IStingerPressurized* stinger, int kind, bool floor);
    bool allReached(int kind);
    void publishContact(int kind, bool reached);
    Statistics statistics();
    void report(int eventId, bool state);
    void enterAbort(int abortEventId, const PressureWarning& warning, bool fromWarning);
    int superviseWarning(int level, int previous, PressureWarning& warning, int eventId);
    void endWarning(PressureWarning& warning);

    zel::events::IEventService* m_pEventService;
    zel::time::ITimerService* m_pTimerService;
    IAuxValve* m_pAuxValve;
    IStingerMoveSurveillance* m_pMoveSurveillance;
    IPressureOutputControl* m_pOutputControl;
    km::diagnostics::IExternalConditionsKM* m_pExternalConditions;
    zel::datapoint::LongDatapoint* m_pInMinCurrent;
    zel::datapoint::LongDatapoint* m_pInMaxCurrent;
    zel::datapoint::LongDatapoint* m_pOutMinCurrent;
    zel::datapoint::LongDatapoint* m_pOutMaxCurrent;
    zel::datapoint::LongDatapoint* m_pAutoPressCurrent;
    zel::datapoint::FloatDatapoint* m_pActivePressure;
    zel::datapoint::FloatDatapoint* m_pContactOkPressure;
    zel::datapoint::BoolDatapoint* m_pGroupContact;
    zel::datapoint::FloatDatapoint* m_pReachedPercent;
    boost::intrusive_ptr<zel::events::Event> m_rockContactEvent;
    boost::intrusive_ptr<zel::events::Event> m_rockContactLostEvent;
    boost::intrusive_ptr<zel::events::Event> m_drillPressureContactEvent;
    boost::intrusive_ptr<zel::events::Event> m_lastRequestContactEvent;

    std::map<int, IStingerPressurized*> m_stingers;
    std::vector<int> m_levels;
    int m_inMinCurrent = 0;
    int m_inMaxCurrent = 0;
    int m_outMinCurrent = 0;
    int m_outMaxCurrent = 0;
    double m_activePressure = 0.0;
    double m_contactOkPressure = 0.0;
    int m_autoPressCurrent = 0;
    int m_moveCounter = 0;
    double m_reachedFactor = 0.0;
    int m_auxValveUser;
    int m_supervisionLevel = 0;
    int m_abortEventId = kLowPressureWarningEvent;
    int m_lastContactKind = 0;
    double m_lastRequestedPressure = 0.0;
    bool m_out = true;
    double m_storedPressure = 0.0;
    PressureWarning m_lowWarning{kLowPressureWarningEvent};
    PressureWarning m_highWarning{kHighPressureWarningEvent};
    zel::events::EventServiceEntry<StingerGroupEvents> m_eventEntry;
    zel::datapoint::FollowedDatapoints m_watch{this};
};

} // namespace kalder::stinger

#endif
