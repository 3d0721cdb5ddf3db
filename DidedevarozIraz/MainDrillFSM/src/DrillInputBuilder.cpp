/*
 * Builds the drill input chain from the configuration: the lever, the manual input that reads it,
 * and the manager that merges the manual input with the broker's commands. The configuration
 * decides between the plain and the feed-inverted manual input and whether auto drilling is used.
 * The last two constructor arguments are ignored.
 */
#include "MainDrillFSM/DrillInputBuilder.h"

#include "RBInterface/RigDataPointIds.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/datapoint/DbDatapointConfig.h"

namespace rb::drillfsm {

DrillInputBuilder::DrillInputBuilder(zel::events::IEventService* eventService, std::int32_t leverUnit,
                                     IConfiguration* conf, zel::datapoint::IDatapointServer* datapointServer,
                                     IDrillCommandBroker* drillCommandBroker, std::int32_t, std::int32_t)
{
    // Checked first, because the configuration and the datapoint server are used right below.
    zel::assert::assertNotNull(conf, "DrillInputBuilder::pConf", __FILE__, __LINE__);
    zel::assert::assertNotNull(datapointServer, "DrillInputBuilder::pDatapointServer", __FILE__, __LINE__);
    zel::assert::assertNotNull(drillCommandBroker, "DrillInputBuilder::pDrillCommandBroker", __FILE__, __LINE__);

    m_pLever = std::make_unique<RBLever>(leverUnit);
    const bool feedInverted = conf->isDrillLeverFeedInverted();
    zel::datapoint::BoolDatapoint& autoDrillingEnabled = datapointServer->getBoolDatapoint(
        zel::datapoint::DbDatapointConfig(DataBaseIdent::own(DBI_AUTO_DRILLING_ENABLED)));
    const bool useAutoDrilling = conf->isAutoDrillingUsed();
    if (feedInverted) {
        m_pManualDrillInput = std::make_unique<DrillInputFeedInverted>(*m_pLever, autoDrillingEnabled, useAutoDrilling);
    } else {
        m_pManualDrillInput = std::make_unique<DrillInputManual>(*m_pLever, autoDrillingEnabled, useAutoDrilling);
    }
    // The event service may be null, as the manager then publishes nothing. The manager holds only
    // a plain pointer to the manual input.
    m_pDrillInputManager =
        std::make_unique<DrillInputManager>(eventService, m_pManualDrillInput.get(), drillCommandBroker);
}

} // namespace rb::drillfsm
