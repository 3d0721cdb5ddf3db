// km::diagnostics::OilLeakageModes: the oil leakage supervision by
// operating mode. Idle, setup and drilling set the thrust tank's allowed
// loss (DBI_OIL_LEAK_MAX_VOLUME_DIFF_IDLE, _POSITIONING, _DRILLING; a
// changed value applies at once in its own mode) and the stinger cylinder
// client is supervised in idle and setup only; setup and drilling restart
// the balance first. The diesel modes inhibit the supervision. The stinger
// auto key restarts the balance.
#ifndef KMDIAGNOSTICS_OILLEAKAGEMODES_H
#define KMDIAGNOSTICS_OILLEAKAGEMODES_H

#include <cstdint>

#include <boost/mpl/vector.hpp>

#include "Diagnostics/OilLeakage/OilLeakageClient.h"
#include "KMDiagnostics/OilLeakageSupervisorKM.h"
#include "KMEvents/KMModeEvents.h"
#include "KMEvents/StingerButtonEvents.h"
#include "ZelGeneral/activecxt/EventServiceEntry.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"
#include "ZelGeneral/event/EventHandler.h"

namespace km::diagnostics {

using OilLeakageModeEvents =
    boost::mpl::vector<km::EvKMModeIdle, km::EvKMModeDieselIdle, km::EvKMModeSetup, km::EvKMModeDieselSetup,
                       km::EvKMModeDrilling, km::EvKMModeDieselDrilling, kalder::stinger::EvStingerAutoButtonPressed>;

class OilLeakageModes : public zel::datapoint::IDatapointSubscriber,
                        public zel::events::EventHandler<OilLeakageModeEvents> {
public:
    // Nothing is owned; null collaborators throw AssertNotNullFailure with
    // the member's name.
    OilLeakageModes(zel::events::IEventService* eventService, OilLeakageSupervisorKM* supervisor,
                    rb::diagnostics::oilLeakage::OilLeakageTank* thrustTank,
                    rb::diagnostics::oilLeakage::OilLeakageClient* cylinder, zel::datapoint::FloatDatapoint* idle,
                    zel::datapoint::FloatDatapoint* positioning, zel::datapoint::FloatDatapoint* drilling);
    ~OilLeakageModes() override;
    OilLeakageModes(const OilLeakageModes&) = delete;
    OilLeakageModes& operator=(const OilLeakageModes&) = delete;

    std::int32_t modeCode() const { return m_mode; }

    using EventHandler::handle;
    void handle(const km::EvKMModeIdle& event) override;
    void handle(const km::EvKMModeDieselIdle& event) override;
    void handle(const km::EvKMModeSetup& event) override;
    void handle(const km::EvKMModeDieselSetup& event) override;
    void handle(const km::EvKMModeDrilling& event) override;
    void handle(const km::EvKMModeDieselDrilling& event) override;
    void handle(const kalder::stinger::EvStingerAutoButtonPressed& event) override;

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    void supervised(std::int32_t mode, float allowed, bool cylinder);
    void diesel(std::int32_t mode);

    OilLeakageSupervisorKM* m_pSupervisor;
    rb::diagnostics::oilLeakage::OilLeakageTank* m_pThrustTank;
    rb::diagnostics::oilLeakage::OilLeakageClient* m_pCylinder;
    zel::datapoint::FloatDatapoint* m_pIdle;
    zel::datapoint::FloatDatapoint* m_pPositioning;
    zel::datapoint::FloatDatapoint* m_pDrilling;
    float m_idle = 0.0F;
    float m_positioning = 0.0F;
    float m_drilling = 0.0F;
    std::int32_t m_mode = 0;
    zel::events::IEventService* m_pEventService;
    zel::datapoint::FollowedDatapoints m_watch{this};
    zel::events::EventServiceEntry<OilLeakageModeEvents> m_eventEntry;
};

} // namespace km::diagnostics

#endif
