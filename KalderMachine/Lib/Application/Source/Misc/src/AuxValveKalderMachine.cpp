/*
 * Gathers requests from numbered users for one shared auxiliary hydraulic output and turns them
 * into a pressure level and a switched valve. request() and release() set or clear one atomic flag
 * per user; update() reads the flags and, once the auxiliary system runs and its start delay has
 * expired, sets the level and the output. Database orders keep the forced-output and
 * emergency-stop flags, and while one of these is set update() does nothing. init() has to come
 * first, as it supplies the pressure control and registers for the events that start and stop the
 * delay.
 */
#include "Misc/AuxValveKalderMachine.h"

#include "KMInterface/KMItemIds.h"
#include "Misc/UserRange.h"
#include "PeripheralDevices/PressureCtrl.h"
#include "RBInterface/RigDataPointIds.h"
#include "RigCommon/RigCommonDbItemIds.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/Singleton.h"

namespace {

DataBaseIdent auxValveOwnModuleElement(std::int32_t id)
{
    return DataBaseIdent(id, DataBaseIdent::kOwnUnit, 0);
}

// The pressure levels, the highest first.
const std::int32_t kAuxValveHighUsers[] = {19, 24};
// The entries index m_requests without a range check, so each must stay below kUsers. A user in
// none of the three lists still switches the valve on, but adds no pressure level.
const std::int32_t kAuxValveNormalUsers[] = {0, 3, 4, 6, 18, 25, 26};
const std::int32_t kAuxValveLowUsers[] = {5, 10};

// The order of subscription.
const std::int32_t kAuxValveInputItems[] = {DBI_DRI_FORCED_OUTPUT,       DBI_MOVE_FORCED_OUTPUT,
                                            DBI_PIPELOADER_FORCED_OUTPUT, DBI_STINGERS_FORCED_OUTPUT,
                                            DBI_WRENCH_FORCED_OUTPUT,     DBI_KM_COMMON_FORCED_OUTPUT,
                                            DBI_EMERGENCY_STOP_ACTIVATED};

} // namespace

// The first load spares the mutex once the object exists; the second, made under the mutex,
// catches another thread that created it in the meantime.
AuxValveKalderMachine* AuxValveKalderMachine::instance()
{
    static std::atomic<AuxValveKalderMachine*> s_instance{nullptr};
    AuxValveKalderMachine* valve = s_instance.load();
    if (valve == nullptr) {
        lockSingletonMutex();
        valve = s_instance.load();
        if (valve == nullptr) {
            valve = new AuxValveKalderMachine();
            s_instance.store(valve);
        }
        unlockSingletonMutex();
    }
    return valve;
}

AuxValveKalderMachine::AuxValveKalderMachine() : AuxValveKalderMachine(nullptr) {}

AuxValveKalderMachine::AuxValveKalderMachine(ZelStopWatch::TickSource ticks)
    : m_startDelay(ticks)
{
    for (std::atomic<bool>& r : m_requests) {
        r.store(false);
    }
}

void AuxValveKalderMachine::init(std::int32_t startDelayMs, PressureCtrl* pressureCtrl,
                                 zel::events::IEventService* eventService)
{
    m_startDelayMs = startDelayMs;
    m_pPressureCtrl = pressureCtrl;
    zel::assert::assertNotNull(m_pPressureCtrl, "AuxValveKalderMachine::m_pPressureCtrl", __FILE__, __LINE__);
    zel::assert::assertNotNull(eventService, "AuxValveKalderMachine::m_pEventService", __FILE__, __LINE__);
    // Entered after the delay and the pressure control are stored, because the event handlers use
    // both.
    m_eventEntry.enter(eventService, this);
    m_initialised = true;
}

void AuxValveKalderMachine::subscribeItems(const ProcessIdent& process)
{
    for (std::int32_t id : kAuxValveInputItems) {
        m_db.subscribe(auxValveOwnModuleElement(id), process, false, true);
    }
}

// An order before init() is reported but still evaluated, and ids that match no branch are
// ignored.
void AuxValveKalderMachine::onDbParamOrder(const DbParamOrder& order)
{
    if (!m_initialised) {
        DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "AuxValve not initialized !");
    }
    const std::int32_t id = order.getDataBaseIdent().id;
    if (id == DBI_PIPELOADER_FORCED_OUTPUT) {
        m_pipeloaderForced = order.getBool();
    } else if (id == DBI_DRI_FORCED_OUTPUT) {
        m_drillingForced = order.getBool();
    } else if (id == DBI_MOVE_FORCED_OUTPUT) {
        m_positioningForced = order.getBool();
    } else if (id == DBI_STINGERS_FORCED_OUTPUT) {
        m_stingerForced = order.getBool();
    } else if (id == DBI_WRENCH_FORCED_OUTPUT) {
        m_wrenchForced = order.getBool();
    } else if (id == DBI_KM_COMMON_FORCED_OUTPUT) {
        m_commonForced = order.getBool();
    } else if (id == DBI_EMERGENCY_STOP_ACTIVATED) {
        m_emergencyStop = order.getBool();
        if (m_emergencyStop) {
            // The stop has to act right here, since update() returns early while the flag is set.
            // The requests are cleared too, so users must request again afterwards.
            releaseAll();
            if (m_pPressureCtrl != nullptr) {
                m_pPressureCtrl->setLevel(0);
            }
        }
    }
}

// While an output is forced, neither level nor output is written, so update() does not overwrite
// the forced values.
void AuxValveKalderMachine::update()
{
    if (m_pipeloaderForced || m_drillingForced || m_positioningForced || m_stingerForced || m_wrenchForced ||
        m_commonForced || m_emergencyStop) {
        return;
    }
    if (!m_auxSystemRunning || !m_initialised || !m_startDelay.isExpired()) {
        return;
    }
    // Runs even with no request, which brings the level to 0 before the output goes off.
    setPressureLevel();
    bool any = false;
    for (const std::atomic<bool>& r : m_requests) {
        if (r.load()) {
            any = true;
            break;
        }
    }
    if (any) {
        switchOn();
    } else {
        switchOff();
    }
}

// Takes effect at the next update(), not at once. Requests are flags and not counted: two requests
// by one user are undone by a single release().
void AuxValveKalderMachine::request(std::int32_t user)
{
    checkInitialised(__LINE__);
    if (isValidUser(user, __LINE__)) {
        m_requests[static_cast<std::size_t>(user)].store(true);
    }
}

void AuxValveKalderMachine::release(std::int32_t user)
{
    checkInitialised(__LINE__);
    if (isValidUser(user, __LINE__)) {
        m_requests[static_cast<std::size_t>(user)].store(false);
    }
}

// Writes the output even if m_outputOn is already false, unlike switchOff().
void AuxValveKalderMachine::releaseAll()
{
    checkInitialised(__LINE__);
    for (std::atomic<bool>& r : m_requests) {
        r.store(false);
    }
    m_startDelay.stop();
    m_startDelay.reset();
    writeOutput(false);
}

// An index out of range simply answers false, without a report.
bool AuxValveKalderMachine::isRequested(std::int32_t user) const
{
    return user >= 0 && user < kUsers && m_requests[static_cast<std::size_t>(user)].load();
}

void AuxValveKalderMachine::handle(const rb::motorcontrol::EvAuxilarySystemStarted&)
{
    m_auxSystemRunning = true;
    m_startDelay.startWithTimeout(m_startDelayMs, true);
    // The valve stays off during the delay. Requests made meanwhile are kept and served by the
    // first update() after it expires.
    writeOutput(false);
}

// The requests survive the stop, so one not released by then opens the valve again after the next
// start and its delay.
void AuxValveKalderMachine::handle(const rb::motorcontrol::EvAuxilarySystemStopped&)
{
    m_auxSystemRunning = false;
    m_startDelay.stop();
    m_startDelay.reset();
    if (m_pPressureCtrl != nullptr) {
        m_pPressureCtrl->setLevel(0);
    }
    writeOutput(false);
}

bool AuxValveKalderMachine::isValidUser(std::int32_t user, std::int32_t line) const
{
    return kalder::misc::isUserInRange(user, kUsers, __FILE__, line);
}

// Only reports; the caller carries on. The line is passed in so that the report points to the
// calling method.
void AuxValveKalderMachine::checkInitialised(std::int32_t line) const
{
    if (!m_initialised) {
        DebugInfo::reportAssert(__FILE__, line);
    }
}

// The highest list with an active user wins: users 3 and 19 together give level 3, user 3 alone
// gives 2 and user 5 alone gives 1. It relies on update() having checked m_initialised, as the
// pressure control is used without a null check.
void AuxValveKalderMachine::setPressureLevel()
{
    const auto anyOf = [this](const auto& users) {
        for (std::int32_t user : users) {
            if (m_requests[static_cast<std::size_t>(user)].load()) {
                return true;
            }
        }
        return false;
    };
    std::int32_t level = 0;
    if (anyOf(kAuxValveHighUsers)) {
        level = 3;
    } else if (anyOf(kAuxValveNormalUsers)) {
        level = 2;
    } else if (anyOf(kAuxValveLowUsers)) {
        level = 1;
    }
    m_pPressureCtrl->setLevel(level);
}

// Writes on a change only, so that cyclic update() calls do not repeat the same database write.
void AuxValveKalderMachine::switchOn()
{
    if (!m_outputOn) {
        m_db.setBool(DataBaseIdent::own(DBI_OUT_R_AUX_HYD_CURCUIT), true);
        m_outputOn = true;
    }
}

void AuxValveKalderMachine::switchOff()
{
    if (m_outputOn) {
        writeOutput(false);
    }
}

void AuxValveKalderMachine::writeOutput(bool on)
{
    m_db.setBool(DataBaseIdent::own(DBI_OUT_R_AUX_HYD_CURCUIT), on);
    m_outputOn = on;
}
