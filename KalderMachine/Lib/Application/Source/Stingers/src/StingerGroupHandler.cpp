/*
 * Drives a set of stingers as one group: it turns lever values into currents, requests pressure,
 * decides when contact is reached or lost and supervises the pressure. moveStingersUntilContact
 * counts its cycles in m_moveCounter, and contact is judged only from kContactCycles on; moving in
 * or losing contact starts the count again. The pressure last requested is kept for a later
 * contact check. supervisePressure reduces the stingers' levels to one result and remembers it, so
 * that reports follow changes and are not repeated in each cycle. The set changes through
 * addStinger and removeStinger and may be empty.
 */
#include "Stingers/StingerGroupHandler.h"

#include <cmath>
#include <utility>

#include "Base/eventreport/EventReporting.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/DebugInfo.h"

namespace kalder::stinger {

namespace {
// Above this pressure a stinger counts as out, whatever direction was commanded last.
constexpr double kStingerOutPressure = 6.0;
} // namespace

StingerGroupHandler::StingerGroupHandler(
    zel::events::IEventService* eventService, zel::time::ITimerService* timerService, IAuxValve* auxValve,
    IStingerMoveSurveillance* moveSurveillance, IPressureOutputControl* outputControl,
    km::diagnostics::IExternalConditionsKM* externalConditions, zel::datapoint::LongDatapoint* inMinCurrent,
    zel::datapoint::LongDatapoint* inMaxCurrent, zel::datapoint::LongDatapoint* outMinCurrent,
    zel::datapoint::LongDatapoint* outMaxCurrent, zel::datapoint::LongDatapoint* autoPressCurrent,
    zel::datapoint::FloatDatapoint* activePressure, zel::datapoint::FloatDatapoint* contactOkPressure,
    zel::datapoint::BoolDatapoint* groupContact, zel::datapoint::FloatDatapoint* reachedPercent, int auxValveUser,
    boost::intrusive_ptr<zel::events::Event> rockContactEvent,
    boost::intrusive_ptr<zel::events::Event> rockContactLostEvent,
    boost::intrusive_ptr<zel::events::Event> drillPressureContactEvent,
    boost::intrusive_ptr<zel::events::Event> lastRequestContactEvent)
    : m_pEventService(eventService),
      m_pTimerService(timerService),
      m_pAuxValve(auxValve),
      m_pMoveSurveillance(moveSurveillance),
      m_pOutputControl(outputControl),
      m_pExternalConditions(externalConditions),
      m_pInMinCurrent(inMinCurrent),
      m_pInMaxCurrent(inMaxCurrent),
      m_pOutMinCurrent(outMinCurrent),
      m_pOutMaxCurrent(outMaxCurrent),
      m_pAutoPressCurrent(autoPressCurrent),
      m_pActivePressure(activePressure),
      m_pContactOkPressure(contactOkPressure),
      m_pGroupContact(groupContact),
      m_pReachedPercent(reachedPercent),
      m_rockContactEvent(std::move(rockContactEvent)),
      m_rockContactLostEvent(std::move(rockContactLostEvent)),
      m_drillPressureContactEvent(std::move(drillPressureContactEvent)),
      m_lastRequestContactEvent(std::move(lastRequestContactEvent)),
      m_auxValveUser(auxValveUser)
{
    zel::assert::assertNotNull(m_pEventService, "StingerGroupHandler::m_pEventService", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pTimerService, "StingerGroupHandler::m_pTimerService", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pAuxValve, "StingerGroupHandler::m_pAuxValve", __FILE__, __LINE__);
    m_eventEntry.enter(m_pEventService, this);
    m_watch.copy(*m_pInMinCurrent, m_inMinCurrent);
    m_watch.copy(*m_pInMaxCurrent, m_inMaxCurrent);
    m_watch.copy(*m_pOutMinCurrent, m_outMinCurrent);
    m_watch.copy(*m_pOutMaxCurrent, m_outMaxCurrent);
    m_watch.copy(*m_pAutoPressCurrent, m_autoPressCurrent);
    m_watch.follow(*m_pActivePressure, [this] {
        // Stored before the request, so the group handed to the output control already holds the
        // new value.
        m_activePressure = m_pActivePressure->get();
        requestOutputPressure(5, this);
    });
    m_watch.copy(*m_pContactOkPressure, m_contactOkPressure);
    m_watch.follow(*m_pReachedPercent, [this] { m_reachedFactor = m_pReachedPercent->get() / 100.0; });
}

StingerGroupHandler::~StingerGroupHandler() = default;

// Maps the size of the lever value linearly onto minimum to maximum and gives the current its
// sign: with 200 and 600, 0.5 gives 400 and -0.5 gives -400. A positive maximum below minimum is
// raised to it, so the current stays at minimum; a maximum of 0 is kept, and full lever then gives
// 0. A lever of 0 yields -minimum, so moveStingers calls this only for other values.
int StingerGroupHandler::mapLever(double lever, int minimum, int maximum)
{
    if (maximum < minimum && maximum > 0) {
        maximum = minimum;
    }
    const double span = static_cast<double>(maximum) - minimum;
    if (lever > 0.0) {
        return minimum + static_cast<int>(std::trunc(lever * span));
    }
    return -(minimum + static_cast<int>(std::trunc(-lever * span)));
}

void StingerGroupHandler::moveStingers(int position, int, double lever)
{
    int output = 0;
    if (lever < 0.0) {
        output = mapLever(lever, m_inMinCurrent, m_inMaxCurrent);
        // Moving in discards the counted cycles, so contact has to build up again. A lever of 0
        // leaves both the count and m_out as they are.
        m_moveCounter = 0;
        m_out = false;
    } else if (lever > 0.0) {
        output = mapLever(lever, m_outMinCurrent, m_outMaxCurrent);
        m_out = true;
    }
    commandOutputs(position, output);
}

void StingerGroupHandler::moveStingersUntilContact(int position, int, double lever, int kind)
{
    const int output = mapLever(lever, m_outMinCurrent, m_outMaxCurrent);
    bool anyMoving = false;
    for (const auto& entry : m_stingers) {
        const bool addressed = position == 5 || position == entry.first;
        // A stinger that has reached its pressure gets 0 while the others go on, as do those not
        // addressed. The true applies the floor for kinds 6 to 8, so a group with little pressure
        // is still driven towards contact.
        const int value = addressed && !isPressureReached(entry.second, kind, true) ? output : 0;
        // setOutput has to stand first: with the operands swapped, || would skip the remaining
        // stingers after the first one that moves.
        anyMoving = entry.second->setOutput(value) || anyMoving;
    }
    if (anyMoving) {
        m_pAuxValve->request(m_auxValveUser);
        ++m_moveCounter;
        m_out = true;
    } else {
        m_pAuxValve->release(m_auxValveUser);
    }
}

void StingerGroupHandler::commandOutputs(int position, int output)
{
    bool anyMoving = false;
    for (const auto& entry : m_stingers) {
        // Each stinger is written on each call, so one outside position is set to 0 and does not
        // keep an older output.
        const int value = position == 5 || position == entry.first ? output : 0;
        anyMoving = entry.second->setOutput(value) || anyMoving;
    }
    if (anyMoving) {
        m_pAuxValve->request(m_auxValveUser);
        if (output < 0) {
            m_moveCounter = 0;
        }
    } else {
        m_pAuxValve->release(m_auxValveUser);
    }
}

// The argument type picks the meaning: a double is a pressure, an int a kind, so 5.0 and 5 take
// different paths. All three overloads store the returned pressure, which contact kind 9 compares
// with.
double StingerGroupHandler::requestOutputPressure(double pressure)
{
    m_lastRequestedPressure = m_pOutputControl->setPressure(pressure);
    return m_lastRequestedPressure;
}

double StingerGroupHandler::requestOutputPressure(int kind)
{
    m_lastRequestedPressure = m_pOutputControl->selectPressure(kind);
    return m_lastRequestedPressure;
}

double StingerGroupHandler::requestOutputPressure(int kind, IStingerGroupHandler* group)
{
    m_lastRequestedPressure = m_pOutputControl->selectGroupPressure(kind, *group);
    return m_lastRequestedPressure;
}

void StingerGroupHandler::setAutoPress(bool on)
{
    m_pExternalConditions->setAutoPressActive(on);
    // Presets the count instead of building it up cycle by cycle. It comes before commandOutputs,
    // which sets it back to 0 when a negative output moves a stinger.
    m_moveCounter = 8;
    if (on) {
        m_out = true;
        commandOutputs(5, m_autoPressCurrent);
    } else {
        commandOutputs(5, 0);
    }
}

StingerGroupHandler::Statistics StingerGroupHandler::statistics()
{
    if (m_stingers.empty()) {
        return {0.0, 0.0, 0.0};
    }
    // Pressures of 100, 120, 140 and 160 give 100, 130 and 160. The start values bound the result:
    // the minimum is at most 10000 and the maximum at least 0.
    double minimum = 10000.0;
    double sum = 0.0;
    double maximum = 0.0;
    for (const auto& entry : m_stingers) {
        const double pressure = entry.second->getPressure();
        if (pressure < minimum) {
            minimum = pressure;
        }
        sum += pressure;
        if (pressure > maximum) {
            maximum = pressure;
        }
    }
    return {minimum, sum / static_cast<double>(m_stingers.size()), maximum};
}

double StingerGroupHandler::getGroupPressure(int kind)
{
    switch (kind) {
    case 6:
        return statistics().minimum;
    case 7:
        return statistics().average;
    case 8:
        return statistics().maximum;
    case 0:
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return 0.0;
    default:
        return 0.0;
    }
}

bool StingerGroupHandler::isAnyStingerOut()
{
    if (m_stingers.empty()) {
        return false;
    }
    for (const auto& entry : m_stingers) {
        if (entry.second->getPressure() > kStingerOutPressure) {
            return true;
        }
    }
    // Without enough pressure the last commanded direction decides, so a stinger sent out but not
    // yet loaded still counts as out.
    return m_out;
}

bool StingerGroupHandler::isPressureReached(IStingerPressurized* stinger, int kind, bool floor)
{
    // Until enough cycles are counted, no pressure passes as reached, however high it is.
    if (m_moveCounter < kContactCycles) {
        return false;
    }
    const double pressure = stinger->getPressure();
    switch (kind) {
    case 3:
        return stinger->hasRockContact();
    case 4:
        return pressure > m_reachedFactor * m_activePressure;
    case 6:
    case 7:
    case 8: {
        double reference = getGroupPressure(kind);
        // With a factor of 0.9, a group pressure of 30 and a contact OK pressure of 50, the floor
        // asks for more than 0.9 * 50 = 45 instead of 27.
        if (floor && reference < m_contactOkPressure) {
            reference = m_contactOkPressure;
        }
        return pressure > m_reachedFactor * reference;
    }
    case 9:
        return pressure > m_reachedFactor * m_lastRequestedPressure;
    case 0:
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return false;
    default:
        return false;
    }
}

bool StingerGroupHandler::allReached(int kind)
{
    if (m_stingers.empty()) {
        return false;
    }
    for (const auto& entry : m_stingers) {
        if (!isPressureReached(entry.second, kind, false)) {
            return false;
        }
    }
    return true;
}

void StingerGroupHandler::publishContact(int kind, bool reached)
{
    if (!reached) {
        return;
    }
    // Runs on each successful check, so the event is published again while contact lasts. Kinds 6
    // to 8 set the flag and the kind but publish nothing.
    m_lastContactKind = kind;
    m_pGroupContact->set(true);
    switch (kind) {
    case 3:
        m_pEventService->publish(m_rockContactEvent);
        break;
    case 4:
        m_pEventService->publish(m_drillPressureContactEvent);
        break;
    case 9:
        m_pEventService->publish(m_lastRequestContactEvent);
        break;
    default:
        break;
    }
}

bool StingerGroupHandler::checkContactWhenStill(int kind)
{
    // Unlike checkContact, this also demands that the flow is no longer above its limit.
    const bool reached = allReached(kind) && !m_pMoveSurveillance->isMoving() && m_moveCounter >= kContactCycles;
    publishContact(kind, reached);
    return reached;
}

bool StingerGroupHandler::checkContact(int kind)
{
    const bool reached = allReached(kind) && m_moveCounter >= kContactCycles;
    publishContact(kind, reached);
    return reached;
}

bool StingerGroupHandler::checkContactLost(int kind)
{
    // Whatever makes allReached false counts as lost, including an empty group or a count below
    // kContactCycles. resetContact clears the count, so cycles must build up again before contact
    // can be found.
    if (allReached(kind)) {
        return false;
    }
    resetContact();
    m_pEventService->publish(m_rockContactLostEvent);
    return true;
}

void StingerGroupHandler::report(int eventId, bool state)
{
    zel::eventreport::reportEventState(eventId, state);
}

// Returns 3 or 5 for a low or high abort, 2 or 4 for the warnings, 1 when none of these counts
// exceeds allowedCount and 0 for a warning held back. The order of the tests is the priority: with
// allowedCount 1, two stingers at level 3 give the low abort even if the other two are at 5.
int StingerGroupHandler::supervisePressure(int abortEventId, int warningEventId, int allowedCount)
{
    m_levels.clear();
    for (const auto& entry : m_stingers) {
        m_levels.push_back(entry.second->getPressureLevel());
    }
    int counts[6] = {0, 0, 0, 0, 0, 0};
    for (int level : m_levels) {
        if (level >= 0 && level <= 5) {
            ++counts[level];
        }
    }
    const int previous = m_supervisionLevel;
    int result = 1;
    if (counts[3] > allowedCount) {
        result = 3;
        if (previous != 3) {
            // Kept because the report is taken back in a later call, whose arguments may name
            // another event.
            m_abortEventId = abortEventId;
            enterAbort(abortEventId, m_lowWarning, previous == 2);
        }
    } else if (counts[5] > allowedCount) {
        result = 5;
        if (previous != 5) {
            enterAbort(kHighPressureAbortEvent, m_highWarning, previous == 4);
        }
    } else if (counts[2] > allowedCount) {
        result = superviseWarning(2, previous, m_lowWarning, warningEventId);
    } else if (counts[4] > allowedCount) {
        result = superviseWarning(4, previous, m_highWarning, kHighPressureWarningEvent);
    } else {
        if (previous == 3) {
            report(m_abortEventId, false);
        }
        if (previous == 2) {
            endWarning(m_lowWarning);
        }
        if (previous == 4) {
            endWarning(m_highWarning);
        }
    }
    m_supervisionLevel = result;
    return result;
}

// Entering an abort level: the abort published and reported, and the
// warning of the level left behind reported off.
void StingerGroupHandler::enterAbort(int abortEventId, const PressureWarning& warning, bool fromWarning)
{
    m_pEventService->publish(EvLockedStingerAbortPressure::prototype());
    report(abortEventId, true);
    m_lowWarning.active = false;
    m_highWarning.active = false;
    if (fromWarning) {
        report(warning.eventId, false);
    }
}

// The result at a warning level: the level while the warning stays or is
// raised now, 0 while a raised warning waits for the warning timer.
int StingerGroupHandler::superviseWarning(int level, int previous, PressureWarning& warning, int eventId)
{
    if (previous == level) {
        return level;
    }
    // The 0 is stored as the supervision level, so the next call does not take the warning as
    // standing and tries again to raise it.
    if (!warning.armed || warning.active) {
        return 0;
    }
    warning.armed = false;
    report(eventId, true);
    warning.eventId = eventId;
    m_lowWarning.active = false;
    m_highWarning.active = false;
    // Set after both flags are cleared, so at most one of the two warnings is active.
    warning.active = true;
    m_pTimerService->scheduleTimer(EvPressureWarningMessageTimer::prototype(), kWarningTimerMs);
    return level;
}

void StingerGroupHandler::endWarning(PressureWarning& warning)
{
    if (warning.active) {
        warning.active = false;
        report(warning.eventId, false);
    }
}

void StingerGroupHandler::resetContact()
{
    m_moveCounter = 0;
    m_pGroupContact->set(false);
    m_lastContactKind = 0;
}

// Makes the next supervisePressure treat an abort or warning as new, and arms both warnings
// without waiting for the timer. It sends no reports itself.
void StingerGroupHandler::resetPressureSupervision()
{
    m_supervisionLevel = 0;
    m_lowWarning.armed = true;
    m_lowWarning.active = false;
    m_highWarning.armed = true;
    m_highWarning.active = false;
}

void StingerGroupHandler::addStinger(IStingerPressurized* stinger)
{
    m_stingers.emplace(stinger->getId(), stinger);
}

// Hands the stinger back without deleting it, so that it can join another group; an id not in this
// group gives null.
IStingerPressurized* StingerGroupHandler::removeStinger(int id)
{
    const auto found = m_stingers.find(id);
    if (found == m_stingers.end()) {
        return nullptr;
    }
    IStingerPressurized* const stinger = found->second;
    m_stingers.erase(found);
    return stinger;
}

void StingerGroupHandler::handle(const EvPressureWarningMessageTimer&)
{
    // One timer event serves both warnings, so raising either of them leads to both being armed
    // again.
    m_lowWarning.armed = true;
    m_highWarning.armed = true;
}

void StingerGroupHandler::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    m_watch.refresh(datapoint);
}

} // namespace kalder::stinger
