// km::allockey::KMAllocKeyFsmData: the context of the operating-mode
// machine (KMAllocKeyFsm.h). It writes the mode number to
// DBI_KM_MACHINE_MODE, announces the modes on the drill context's event
// service, switches the key LEDs, mails the status-bar symbol to the
// displays and the set-up flag to the move process, answers the machine
// inputs from its data object, and routes the keys of each mode.
//
// Mode key routing (press = key state 0, release = 1):
//
//   routeCommonKey
//     33 34 37 63 81-84 106   forwarded as KMKeyEvent, whatever the state
//     35 / 36 / 95 / 99       pressed: bailing water / external air /
//                             remote panel allocation / water pump
//     64, 75                  wiper, muck chute water: pressed and released
//     97, 98                  water flow up, down: pressed and released,
//                             LED on and off
//     101, 102                only with USE_WATER_SYSTEM 1: air pressure
//                             regulator up, down; 102 also its LED
//   routeSetupKey
//     38                      stinger interlock pushed / released, the key
//                             mail copied to the move process, LED
//     72, 73                  derrick plunge lock, unlock (pressed 1 / 0), LED
//     105                     derrick plunge enable: any state but 0 releases
//   routeTiltSupportKey
//     60, 61                  derrick tilt support up, down (pressed), LED
//     76-79                   forwarded whatever the state
//   routeDrillingKey
//     46 47 50-53 86 95 101 102 105   forwarded whatever the state
//
// The button events are published (to subscribers of any context); the
// forwarded KMKeyEvents and the announcements are dispatched on the drill
// context's own service.
#ifndef OPERATOR_KMALLOCKEYFSMDATA_H
#define OPERATOR_KMALLOCKEYFSMDATA_H

#include <cstdint>

#include <boost/intrusive_ptr.hpp>

#include "Base/config/SystemConfiguration.h"
#include "KMConfiguration/IKMConfiguration.h"
#include "Operator/IKMAllocKeyDataObj.h"
#include "Operator/IKMKeyLeds.h"
#include "Operator/KMKeyEvents.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/activecxt/ITimerService.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"
#include "ZelGeneral/fsm/AbstractFsmContext.h"

namespace km::allockey {

class KMAllocKeyFsmData : public zel::fsm::AbstractFsmContext, public IKMAllocKeyDataObj {
public:
    static constexpr std::int32_t kAllocationKey = 32;
    static constexpr std::int32_t kSetupKey = 41;
    static constexpr std::int32_t kDrillingKey = 42;
    static constexpr std::int32_t kDeallocatedSymbol = -9992;
    static constexpr std::int32_t kAllocatedSymbol = -9991;
    static constexpr std::int32_t kMoveProcess = -135;

    // Nothing is owned. Null key LEDs: the program's; null system
    // configuration: the program's, the one installed in the system
    // configuration provider at each send (none installed: the status bar
    // goes to the own display only).
    KMAllocKeyFsmData(zel::fsm::IFsm* fsm, zel::events::IEventService* eventService,
                      zel::time::ITimerService* timerService, IKMAllocKeyDataObj* dataObj,
                      const kalder::IKMConfiguration* configuration, zel::datapoint::LongDatapoint* machineMode,
                      IKMKeyLeds* keyLeds = nullptr, const SystemConfiguration* systemConfiguration = nullptr);

    void setMachineMode(std::int32_t mode);
    // Dispatched on the drill context's event service.
    void announce(const boost::intrusive_ptr<zel::events::Event>& event);
    IKMKeyLeds& keyLeds() const { return *m_pKeyLeds; }
    zel::time::ITimerService* timerService() const { return m_pTimerService; }
    zel::events::IEventService* eventService() const { return m_pEventService; }
    // The status-bar symbol to the display (-4), and to display 2 and the
    // CCI (-53) where they are configured.
    void sendStatusBarSymbol(std::int32_t symbol) const;
    // RigCommonAllocationMail to the move process.
    void sendSetupAllocation(bool allocated) const;

    bool isThrustOrDriveRunning() const override { return m_pDataObj->isThrustOrDriveRunning(); }
    bool isThrustMotorRunning() const override { return m_pDataObj->isThrustMotorRunning(); }
    bool isDieselEngineOn() const override { return m_pDataObj->isDieselEngineOn(); }
    bool areLeversCentered() const override { return m_pDataObj->areLeversCentered(); }
    bool isDrillingOrThrustOn() const override { return m_pDataObj->isDrillingOrThrustOn(); }
    std::int32_t getAllocatingPanel() const override { return m_pDataObj->getAllocatingPanel(); }

    void routeCommonKey(const KMIncomingKeyEvent& key);
    void routeSetupKey(const KMIncomingKeyEvent& key);
    void routeTiltSupportKey(const KMIncomingKeyEvent& key);
    void routeDrillingKey(const KMIncomingKeyEvent& key);
    // A new KMKeyEvent with the key's code and mail, dispatched.
    void forwardKey(const KMIncomingKeyEvent& key);

private:
    void publish(const boost::intrusive_ptr<zel::events::Event>& event);
    void sendKeyMailToMoveProcess(const KeyMail& key) const;

    zel::events::IEventService* m_pEventService;
    zel::time::ITimerService* m_pTimerService;
    IKMAllocKeyDataObj* m_pDataObj;
    const kalder::IKMConfiguration* m_pConfiguration;
    zel::datapoint::LongDatapoint* m_pMachineMode;
    IKMKeyLeds* m_pKeyLeds;
    const SystemConfiguration* m_pSystemConfiguration;
};

} // namespace km::allockey

#endif
