/*
 * Connects the stinger state machine to its surroundings: changes of watched datapoints and
 * incoming events are turned into members the states can query and into events dispatched to the
 * machine. The datapoint reactions are lambdas registered in the constructor and reached through
 * onDatapointChanged. The nested handler takes the cyclic event and the button events, brings the
 * shared data up to date and only then forwards the event. The remaining methods pass requests of
 * the states on to the lever configurations, the key lamp and the trace log.
 */
#include "Stingers/Fsm/PwmStingerManagerData.h"

#include <string>

#include "Base/eventreport/EventReporting.h"
#include "Hw/os_shell_time.h"
#include "Misc/KeyLedFacade.h"
#include "Stingers/Fsm/PwmStingerManagerFsm.h"
#include "ZelBasic/DeveloperLog.h"
#include "ZelBasic/Duration.h"
#include "ZelBasic/StringBuilder.h"
#include "ZelBasic/ZelString.h"
#include "ZelGeneral/util/CircularBuffer.h"

namespace kalder::stinger {

namespace {

// The cable error events of the pressure sensors, in the order of the raw
// pressure items.
constexpr std::int32_t kStingerCableErrorEvents[8] = {20623, 20624, 20625, 20626, 20627, 20628, 20633, 20634};
constexpr std::int32_t kStingerMenuSilent = -4;

// Every entry held, the oldest first, but those of the execute events: the
// time stamp as a duration, a blank and the entry's text.
template <class T, class L>
void writeStingerTraceEntries(const zel::util::CircularBuffer<T, L>& trace)
{
    auto entries = trace.streamIterator(2147483647);
    while (entries.hasNext()) {
        T entry;
        entries.next(entry);
        StringBuilder text;
        entry->toString(text);
        // The filter works on the text, so an entry that mentions EvExecute anywhere in it is
        // dropped, whatever its kind.
        if (text.str().find("EvExecute") != std::string::npos) {
            continue;
        }
        ZelString stamp;
        zel::time::Duration(entry->getTimeStamp()).toString(stamp);
        ZelString line;
        line.format("%s %s", stamp.c_str(), text.c_str());
        writeDeveloperLogKind1(line, 0);
    }
}

} // namespace

PwmStingerManagerData::PwmStingerManagerData(
    PwmStingerManagerFsm* fsm, zel::events::IEventService* eventService, rb::IEventReport* eventReport,
    IStingerGroupHandler* baseActive, IStingerGroupHandler* basePassive, IStingerGroupHandler* topActive,
    IStingerGroupHandler* topPassive, IStingerInput* baseInput, IStingerInput* topInput,
    IStingerInputActive* inputActive, IStingerMoveSurveillance* moveSurveillance,
    IStingerActiveConfiguration* topConfiguration, IStingerActiveConfiguration* baseConfiguration,
    IKMInclinometerAlarms* rigInclinometer, IKMInclinometerAlarms* derrickInclinometer,
    IDrillCommandBroker* drillCommandBroker, zel::datapoint::LongDatapoint* stateId,
    const std::array<zel::datapoint::LongDatapoint*, 8>& rawPressures, zel::datapoint::BoolDatapoint* interlock,
    zel::datapoint::BoolDatapoint* forcedOutput, zel::datapoint::BoolDatapoint* emergencyStop,
    zel::datapoint::BoolDatapoint* rockContact, zel::datapoint::BoolDatapoint* downreaming,
    zel::datapoint::BoolDatapoint* secondFunction, zel::datapoint::FloatDatapoint* drillPressureKey,
    zel::datapoint::BoolDatapoint* saveTrace, zel::datapoint::LongDatapoint* currentMenu,
    IMovingMechanicsCommonDataSupplier* usageConditions, rb::gearbox::IKeyLed* keyLed)
    : PwmStingerManagerFsmData(fsm, eventService, baseActive, basePassive, topActive, topPassive, baseInput, topInput,
                               inputActive, moveSurveillance, rigInclinometer, derrickInclinometer,
                               drillCommandBroker, eventReport, stateId, usageConditions),
      m_pMachine(fsm),
      m_pTopConfiguration(topConfiguration),
      m_pBaseConfiguration(baseConfiguration),
      m_pInterlock(interlock),
      m_pForcedOutput(forcedOutput),
      m_pEmergencyStop(emergencyStop),
      m_pRockContact(rockContact),
      m_pDownreaming(downreaming),
      m_pDrillPressureKey(drillPressureKey),
      m_pSaveTrace(saveTrace),
      m_pCurrentMenu(currentMenu),
      m_pKeyLed(keyLed != nullptr ? keyLed : kalder::misc::KeyLedFacade::instance()),
      m_drillPressureKeyFactor(drillPressureKey->get() / 100.0),
      m_handler(this)
{
    m_eventEntry.enter(eventService, &m_handler);
    // A true value means that the interlock is disabled, not that it is on. The member is set
    // before the event is dispatched, so that a state reacting to the event already finds the new
    // value.
    m_watch.follow(*m_pInterlock, [this] {
        m_interlockDisabled = m_pInterlock->get();
        if (m_interlockDisabled) {
            dispatch(EvDisableInterlock::prototype());
        } else {
            dispatch(EvEnableInterlock::prototype());
        }
    });
    // Only the start of forcing is an event; the return to false dispatches nothing.
    m_watch.follow(*m_pForcedOutput, [this] {
        if (m_pForcedOutput->get()) {
            dispatch(EvStingerForcedOutput::prototype());
        }
    });
    m_watch.follow(*m_pEmergencyStop, [this] {
        if (m_pEmergencyStop->get()) {
            dispatch(EvEmergencyStop::prototype());
        } else {
            dispatch(EvEmergencyStopReleased::prototype());
        }
    });
    m_watch.follow(*m_pDownreaming, [this] {
        m_downreaming = m_pDownreaming->get();
        if (m_downreaming) {
            dispatch(EvDrillTypeDirectionActiveBaseStingers::prototype());
        } else {
            dispatch(EvDrillTypeDirectionActiveTopStingers::prototype());
        }
    });
    m_watch.copy(*secondFunction, m_secondFunction);
    // The key value is a percentage: 80 gives a factor of 0.8. The constructor's initialiser makes
    // the same division for the first value, so both places must change together.
    m_watch.follow(*m_pDrillPressureKey, [this] { m_drillPressureKeyFactor = m_pDrillPressureKey->get() / 100.0; });
    m_watch.follow(*m_pSaveTrace, [this] {
        if (m_pSaveTrace->get()) {
            writeTrace();
            // The request is taken back once the trace is written, so that the next write of true
            // is a change again. The false written here does nothing if it comes back to this
            // lambda.
            m_pSaveTrace->set(false);
        }
    });
    m_watch.follow(*m_pCurrentMenu, [this] {
        const std::int32_t menu = m_pCurrentMenu->get();
        setReporting(menu != kStingerMenuSilent);
        m_lastMenu = menu;
    });
    // The index ties a raw pressure to its event number: item 6 reports 20633. Each sensor starts
    // as good, so a cable already broken at start is reported in the first cycle, while a good one
    // causes no report.
    for (std::size_t i = 0; i < m_pressureChecks.size(); ++i) {
        m_pressureChecks[i] = PressureSensorCheck{rawPressures[i], true, kStingerCableErrorEvents[i]};
    }
}

PwmStingerManagerData::~PwmStingerManagerData() = default;

void PwmStingerManagerData::setAutoStingerLed(bool on)
{
    m_autoStingerLed = on;
    if (on) {
        m_pKeyLed->ledOn(kAutoStingerLed);
    } else {
        m_pKeyLed->ledOff(kAutoStingerLed);
    }
}

void PwmStingerManagerData::forceAllStingersActive(bool on)
{
    m_pTopConfiguration->forceAllActive(on);
    m_pBaseConfiguration->forceAllActive(on);
}

void PwmStingerManagerData::setTopSelectionChangeable(bool changeable)
{
    m_pTopConfiguration->setChangeable(changeable);
}

void PwmStingerManagerData::setBaseSelectionChangeable(bool changeable)
{
    m_pBaseConfiguration->setChangeable(changeable);
}

void PwmStingerManagerData::applyActiveSelection()
{
    m_pTopConfiguration->apply();
    m_pBaseConfiguration->apply();
}

void PwmStingerManagerData::setAnyStingerRockContact(bool contact)
{
    m_pRockContact->set(contact);
}

void PwmStingerManagerData::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    m_watch.refresh(datapoint);
}

// The first line carries the machine's name and the local time, with the clock part as six digits,
// so 14:05:09 ends in 140509. The entries follow it in the same log.
void PwmStingerManagerData::writeTrace()
{
    OSH_LocalTime now{};
    OSH_getLocalTime(now);
    ZelString first;
    first.format("%s_DynamicTrace_%04d-%02d-%02d_%02d%02d%02d", m_pMachine->getName().c_str(), now.year, now.month,
                 now.day, now.hour, now.minute, now.second);
    writeDeveloperLogKind1(first, 0);
    writeStingerTraceEntries(*m_pMachine->getTraceBuffer());
}

void PwmStingerManagerData::forward(const zel::events::Event& event)
{
    // The handlers hold the event only by const reference, so a clone is dispatched instead of the
    // caller's object.
    dispatch(event.clone());
}

// Reports changes only, not the state in each cycle. When the raw value drops to kCableBrokenRaw
// or below, the event is reported once as active; further cycles are silent until the value is
// above the limit again, which reports it as gone. A value equal to the limit counts as broken.
void PwmStingerManagerData::checkPressureSensorCables()
{
    for (PressureSensorCheck& check : m_pressureChecks) {
        const bool good = check.raw->get() > kCableBrokenRaw;
        if (good != check.good) {
            zel::eventreport::reportEventState(check.eventId, !good);
            check.good = good;
        }
    }
}

void PwmStingerManagerData::InternalEventHandler::handle(const EvExecute& event)
{
    // Both lever inputs are updated before the event goes on, so that the cyclic actions of the
    // states work with the levers of this cycle and not of the one before.
    m_pOwner->baseInput()->update();
    m_pOwner->topInput()->update();
    m_pOwner->checkPressureSensorCables();
    m_pOwner->forward(event);
}

void PwmStingerManagerData::InternalEventHandler::handle(const EvStingerAutoButtonPressed& event)
{
    // A disabled button is dropped completely: the lamp keeps its state and the machine gets no
    // event.
    if (!m_pOwner->m_autoButtonEnabled) {
        return;
    }
    // The lamp state is also the automatic mode that the state actions ask for, so it is toggled
    // before the machine gets the event.
    m_pOwner->setAutoStingerLed(!m_pOwner->isAutoStingerLedOn());
    m_pOwner->forward(event);
}

void PwmStingerManagerData::InternalEventHandler::handle(const km::EvButtonDisablePositionStingerInterlockPushed& event)
{
    // The flag is set ahead of the event, as the release handler clears it ahead of its own, so
    // the two agree when the machine reacts.
    m_pOwner->m_interlockButtonPushed = true;
    m_pOwner->forward(event);
}

void PwmStingerManagerData::InternalEventHandler::handle(
    const km::EvButtonDisablePositionStingerInterlockReleased& event)
{
    m_pOwner->m_interlockButtonPushed = false;
    m_pOwner->forward(event);
}

} // namespace kalder::stinger
