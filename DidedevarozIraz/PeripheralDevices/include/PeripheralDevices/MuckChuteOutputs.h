// MuckChuteOutputs: the four outputs of the muck chute and the stinger,
// switched only while the auxiliary system runs and neither forced outputs
// nor an emergency stop (which stays seen) are active. The auxiliary valve
// is held for user 4 while any of the four outputs is on and released when
// all are off, also when an emergency stop or an auxiliary-system event
// switches them off.
#ifndef PERIPHERALDEVICES_MUCKCHUTEOUTPUTS_H
#define PERIPHERALDEVICES_MUCKCHUTEOUTPUTS_H

#include <array>
#include <cstdint>

#include <boost/mpl/vector.hpp>

#include "Gearbox/IAuxValve.h"
#include "QuorSystem/MotorControlEvents.h"
#include "ZelGeneral/activecxt/EventServiceEntry.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DbParamOrder.h"
#include "ZelGeneral/event/EventHandler.h"

class IMuckChuteOutputs {
public:
    virtual ~IMuckChuteOutputs() = default;
    virtual void subscribeItems(const ProcessIdent& process) = 0;
    virtual void onItemChanged(const DbParamOrder& order) = 0;
    // Each answers whether the output was switched.
    virtual bool setMuckChuteUp(bool on) = 0;
    virtual bool setMuckChuteDown(bool on) = 0;
    virtual bool setStingerUpMuckOpen(bool on) = 0;
    virtual bool setStingerDownMuckClose(bool on) = 0;
};

using MuckChuteEvents =
    boost::mpl::vector<rb::motorcontrol::EvAuxilarySystemStarted, rb::motorcontrol::EvAuxilarySystemStopped>;

class MuckChuteOutputs : public IMuckChuteOutputs, public zel::events::EventHandler<MuckChuteEvents> {
public:
    static constexpr long kAuxValveUser = 4;

    // Neither may be null (zel::assert::AssertNotNullFailure).
    MuckChuteOutputs(IAuxValve* auxValve, zel::events::IEventService* eventService);
    ~MuckChuteOutputs() override = default;
    MuckChuteOutputs(const MuckChuteOutputs&) = delete;
    MuckChuteOutputs& operator=(const MuckChuteOutputs&) = delete;

    void subscribeItems(const ProcessIdent& process) override;
    void onItemChanged(const DbParamOrder& order) override;
    bool setMuckChuteUp(bool on) override { return setOutput(0, on); }
    bool setMuckChuteDown(bool on) override { return setOutput(1, on); }
    bool setStingerUpMuckOpen(bool on) override { return setOutput(2, on); }
    bool setStingerDownMuckClose(bool on) override { return setOutput(3, on); }

    void handle(const rb::motorcontrol::EvAuxilarySystemStarted& event) override;
    void handle(const rb::motorcontrol::EvAuxilarySystemStopped& event) override;

private:
    bool setOutput(std::size_t index, bool on);
    void allOff();
    void updateValve();

    IAuxValve* m_pAuxValve;
    bool m_emergencyStopSeen = false;
    bool m_forcedOutput = false;
    bool m_auxSystemRunning = false;
    bool m_valveHeld = false;
    std::array<bool, 4> m_on{};
    DataBaseAccess m_db;
    zel::events::EventServiceEntry<MuckChuteEvents> m_eventEntry;
};

#endif
