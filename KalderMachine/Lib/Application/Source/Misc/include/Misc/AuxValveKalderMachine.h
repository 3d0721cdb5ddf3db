// AuxValveKalderMachine: the one auxiliary hydraulic circuit that the
// machine functions share. Each user holds a fixed user number (0 to 26),
// requests the circuit while it needs it and releases it afterwards; once
// per cycle update switches DBI_OUT_R_AUX_HYD_CURCUIT on while any user
// requests and off when none does, and hands the pressure controller the
// highest level a requesting user needs:
//
//     level 3 (high)    users 19, 24
//     level 2 (normal)  users 0, 3, 4, 6, 18, 25, 26
//     level 1 (low)     users 5, 10
//     level 0           everyone else, and nobody requesting
//
// The cyclic switching acts only while the auxiliary system runs, once the
// start delay has passed since EvAuxilarySystemStarted, and never while the
// emergency stop or one of the six forced-output items is set; then it
// leaves both outputs as they are. The start and the stop of the auxiliary
// system switch the circuit off at once; an emergency stop drops every
// request and holds the valve passive until the next start plus the delay.
//
//     AuxValveKalderMachine* valve = AuxValveKalderMachine::instance();
//     valve->init(5000, &pressureCtrl, eventService);  // drill context
//     valve->subscribeItems(drillContextIdent);          // its sync start
//     valve->onDbParamOrder(order);                      // every DB order
//     valve->update();                                   // every cycle
//
// The valve serves both views of the circuit the lower libraries use: the
// gearboxes', the muck chute's and the positioning's (::IAuxValve) and the
// motor machines' (rb::motorcontrol::IAuxValve, with releaseAll). Users
// call request and release from the drill context's thread and, for the
// positioning cylinders (users 18 and 24), from the move process's thread:
// the request flags are atomic, everything else belongs to the drill
// context's thread. A user number outside 0..26 is a failed check and
// changes nothing; a call before init is a failed check and still acts.
#ifndef MISC_AUXVALVEKALDERMACHINE_H
#define MISC_AUXVALVEKALDERMACHINE_H

#include <array>
#include <atomic>
#include <cstdint>

#include <boost/mpl/vector.hpp>

#include "Gearbox/IAuxValve.h"
#include "Hw/ZelStopWatch.h"
#include "MotorControlFSM/IAuxValve.h"
#include "QuorSystem/MotorControlEvents.h"
#include "ZelGeneral/activecxt/EventServiceEntry.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DbParamOrder.h"
#include "ZelGeneral/event/EventHandler.h"

class PressureCtrl;

using AuxValveEvents =
    boost::mpl::vector<rb::motorcontrol::EvAuxilarySystemStarted, rb::motorcontrol::EvAuxilarySystemStopped>;

class AuxValveKalderMachine : public IAuxValve,
                              public rb::motorcontrol::IAuxValve,
                              public zel::events::EventHandler<AuxValveEvents> {
public:
    static constexpr std::int32_t kUsers = 27;

    // The program's valve, built on first use under the singleton mutex.
    static AuxValveKalderMachine* instance();

    AuxValveKalderMachine();
    // The start delay measured on the given tick source.
    explicit AuxValveKalderMachine(ZelStopWatch::TickSource ticks);
    ~AuxValveKalderMachine() override = default;
    AuxValveKalderMachine(const AuxValveKalderMachine&) = delete;
    AuxValveKalderMachine& operator=(const AuxValveKalderMachine&) = delete;

    // Neither pointer is owned; a null one throws AssertNotNullFailure
    // ("AuxValveKalderMachine::m_pPressureCtrl", "...::m_pEventService") and
    // leaves the valve not initialised.
    void init(std::int32_t startDelayMs, PressureCtrl* pressureCtrl, zel::events::IEventService* eventService);
    // The seven input items, notified to the process as DbParamOrder mails.
    void subscribeItems(const ProcessIdent& process);
    void onDbParamOrder(const DbParamOrder& order);
    void update();

    void request(std::int32_t user) override;
    void release(std::int32_t user) override;
    void releaseAll() override;
    void request(long user) override { request(static_cast<std::int32_t>(user)); }
    void release(long user) override { release(static_cast<std::int32_t>(user)); }

    // Whether the user's request is set (false outside 0..26).
    bool isRequested(std::int32_t user) const;

    using EventHandler::handle;
    void handle(const rb::motorcontrol::EvAuxilarySystemStarted& event) override;
    void handle(const rb::motorcontrol::EvAuxilarySystemStopped& event) override;

private:
    bool isValidUser(std::int32_t user, std::int32_t line) const;
    void checkInitialised(std::int32_t line) const;
    void setPressureLevel();
    void switchOn();
    void switchOff();
    void writeOutput(bool on);

    std::array<std::atomic<bool>, kUsers> m_requests;
    std::int32_t m_startDelayMs = 0;
    bool m_pipeloaderForced = false;
    bool m_drillingForced = false;
    bool m_positioningForced = false;
    bool m_stingerForced = false;
    bool m_wrenchForced = false;
    bool m_commonForced = false;
    bool m_emergencyStop = false;
    bool m_auxSystemRunning = false;
    PressureCtrl* m_pPressureCtrl = nullptr;
    bool m_initialised = false;
    bool m_outputOn = false;
    ZelStopWatch m_startDelay;
    DataBaseAccess m_db;
    zel::events::EventServiceEntry<AuxValveEvents> m_eventEntry;
};

#endif
