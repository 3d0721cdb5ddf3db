// km::allockey::KMAllocKeyData: the operating-mode machine's data object on
// the drill context. It takes from the context's event service
//
//     RunExecuteEvent              -> EvExecute into the machine
//     KMAllocKeyEvent, KMDeallocKeyEvent, the four motor-system events
//                                  -> into the machine
//     KMModeSetupKeyEvent          -> EvTrigModeSetup when the thrust motor
//                                     runs or the diesel engine is on
//     KMModeDrillingKeyEvent       -> EvTrigModeDrilling when the thrust
//                                     motor or the drive runs, else
//                                     EvTrigModeDieselDrilling when the
//                                     diesel engine is on
//
// and otherwise drops the mode keys without a word.
#ifndef OPERATOR_KMALLOCKEYDATA_H
#define OPERATOR_KMALLOCKEYDATA_H

#include <boost/mpl/vector.hpp>

#include "Operator/KMAllocKeyFsmData.h"
#include "QuorSystem/MotorControlEvents.h"
#include "ZelGeneral/activecxt/EventServiceEntry.h"
#include "ZelGeneral/activecxt/SyncEvents.h"
#include "ZelGeneral/event/EventHandler.h"

namespace km::allockey {

using KMAllocKeyDataEvents =
    boost::mpl::vector<zel::activecxt::RunExecuteEvent, KMAllocKeyEvent, KMDeallocKeyEvent, KMModeSetupKeyEvent,
                       KMModeDrillingKeyEvent, rb::motorcontrol::EvAuxilarySystemStarted,
                       rb::motorcontrol::EvRotationSystemStarted, rb::motorcontrol::EvAuxilarySystemStopped,
                       rb::motorcontrol::EvRotationSystemStopped>;

class KMAllocKeyData : public KMAllocKeyFsmData {
public:
    // Registers its handler and subscription with the event service.
    KMAllocKeyData(zel::fsm::IFsm* fsm, zel::events::IEventService* eventService,
                   zel::time::ITimerService* timerService, IKMAllocKeyDataObj* dataObj,
                   const kalder::IKMConfiguration* configuration, zel::datapoint::LongDatapoint* machineMode,
                   IKMKeyLeds* keyLeds = nullptr, const SystemConfiguration* systemConfiguration = nullptr);
    ~KMAllocKeyData() override;
    KMAllocKeyData(const KMAllocKeyData&) = delete;
    KMAllocKeyData& operator=(const KMAllocKeyData&) = delete;

private:
    class InternalEventHandler : public zel::events::EventHandler<KMAllocKeyDataEvents> {
    public:
        explicit InternalEventHandler(KMAllocKeyData* owner) : m_pOwner(owner) {}
        using EventHandler::handle;
        void handle(const zel::activecxt::RunExecuteEvent& event) override;
        void handle(const KMAllocKeyEvent& event) override { m_pOwner->forward(event); }
        void handle(const KMDeallocKeyEvent& event) override { m_pOwner->forward(event); }
        void handle(const KMModeSetupKeyEvent& event) override;
        void handle(const KMModeDrillingKeyEvent& event) override;
        void handle(const rb::motorcontrol::EvAuxilarySystemStarted& event) override { m_pOwner->forward(event); }
        void handle(const rb::motorcontrol::EvRotationSystemStarted& event) override { m_pOwner->forward(event); }
        void handle(const rb::motorcontrol::EvAuxilarySystemStopped& event) override { m_pOwner->forward(event); }
        void handle(const rb::motorcontrol::EvRotationSystemStopped& event) override { m_pOwner->forward(event); }

    private:
        KMAllocKeyData* m_pOwner;
    };

    void forward(const zel::events::Event& event);

    zel::events::IEventService* m_pEventService;
    InternalEventHandler m_handler;
    zel::events::EventServiceEntry<KMAllocKeyDataEvents> m_eventEntry;
};

} // namespace km::allockey

#endif
