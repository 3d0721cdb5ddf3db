/*
 * Switches the oil leakage supervision along with the machine's operating mode. Mode events arrive
 * in the handle() overloads, which go through supervised() or diesel() to set the thrust tank's
 * allowed value, the cylinder's enable state and the supervisor's inhibition. Datapoint changes
 * take a second path through m_watch into cached floats. The two paths meet in m_mode, which
 * decides whether a changed value goes on to the tank at once or waits for the next mode event.
 */
#include "KMDiagnostics/OilLeakageModes.h"

#include "ZelBasic/AssertionFailure.h"

namespace km::diagnostics {

namespace {

// The three diesel modes have no datapoint of their own. While m_mode holds one of them, no
// followed value matches and the tank is left alone.
constexpr std::int32_t kIdle = 0;
constexpr std::int32_t kDieselIdle = 1;
constexpr std::int32_t kSetup = 2;
constexpr std::int32_t kDieselSetup = 3;
constexpr std::int32_t kDrilling = 4;
constexpr std::int32_t kDieselDrilling = 5;

} // namespace

OilLeakageModes::OilLeakageModes(zel::events::IEventService* eventService, OilLeakageSupervisorKM* supervisor,
                                 rb::diagnostics::oilLeakage::OilLeakageTank* thrustTank,
                                 rb::diagnostics::oilLeakage::OilLeakageClient* cylinder,
                                 zel::datapoint::FloatDatapoint* idle, zel::datapoint::FloatDatapoint* positioning,
                                 zel::datapoint::FloatDatapoint* drilling)
    : m_pSupervisor(supervisor),
      m_pThrustTank(thrustTank),
      m_pCylinder(cylinder),
      m_pIdle(idle),
      m_pPositioning(positioning),
      m_pDrilling(drilling),
      m_pEventService(eventService)
{
    zel::assert::assertNotNull(m_pEventService, "OilLeakageModes::m_pEventService", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pSupervisor, "OilLeakageModes::m_pSupervisor", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pThrustTank, "OilLeakageModes::m_pThrustTank", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pCylinder, "OilLeakageModes::m_pCylinder", __FILE__, __LINE__);
    // A changed value of a mode is copied, and given to the thrust tank while
    // that mode holds.
    const auto followModeValue = [this](zel::datapoint::FloatDatapoint* point, float& value, std::int32_t mode) {
        // The mode is compared when the change arrives, not when the follower is registered. A new
        // drilling value received in idle is stored in m_drilling and reaches the tank with the
        // next drilling event.
        m_watch.follow(*point, [this, point, &value, mode] {
            value = point->get();
            if (m_mode == mode) {
                m_pThrustTank->setSecondaryValue(value);
            }
        });
    };
    followModeValue(m_pIdle, m_idle, kIdle);
    followModeValue(m_pPositioning, m_positioning, kSetup);
    followModeValue(m_pDrilling, m_drilling, kDrilling);
    m_eventEntry.enter(m_pEventService, this);
}

OilLeakageModes::~OilLeakageModes() = default;

void OilLeakageModes::supervised(std::int32_t mode, float allowed, bool cylinder)
{
    m_pThrustTank->setSecondaryValue(allowed);
    m_pCylinder->setEnabled(cylinder);
    // Inhibition is lifted after the tank and cylinder are set, so the supervisor resumes with the
    // new mode's limit and clients.
    m_pSupervisor->setInhibited(false);
    m_mode = mode;
}

// The tank keeps its last allowed value here, which has no effect on the result because update()
// skips evaluate() while inhibited.
void OilLeakageModes::diesel(std::int32_t mode)
{
    m_pSupervisor->setInhibited(true);
    m_pCylinder->setEnabled(false);
    m_mode = mode;
}

void OilLeakageModes::handle(const km::EvKMModeIdle&)
{
    supervised(kIdle, m_idle, true);
}

void OilLeakageModes::handle(const km::EvKMModeDieselIdle&)
{
    diesel(kDieselIdle);
}

void OilLeakageModes::handle(const km::EvKMModeSetup&)
{
    // Setup and drilling start from reset clients, whereas idle carries on with what the clients
    // have gathered.
    m_pSupervisor->resetAll();
    supervised(kSetup, m_positioning, true);
}

void OilLeakageModes::handle(const km::EvKMModeDieselSetup&)
{
    diesel(kDieselSetup);
}

void OilLeakageModes::handle(const km::EvKMModeDrilling&)
{
    m_pSupervisor->resetAll();
    // The cylinder is disabled while drilling, and evaluate() leaves disabled clients out of both
    // the leakage sum and the allowed sum.
    supervised(kDrilling, m_drilling, false);
}

void OilLeakageModes::handle(const km::EvKMModeDieselDrilling&)
{
    diesel(kDieselDrilling);
}

void OilLeakageModes::handle(const kalder::stinger::EvStingerAutoButtonPressed&)
{
    m_pSupervisor->resetAll();
}

void OilLeakageModes::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    m_watch.refresh(datapoint);
}

} // namespace km::diagnostics
