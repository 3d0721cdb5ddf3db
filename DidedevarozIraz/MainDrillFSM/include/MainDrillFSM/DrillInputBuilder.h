// DrillInputBuilder: builds the drill lever (RBLever of the given unit),
// the manual drill input over it (DrillInputFeedInverted when the
// configuration inverts the drill lever's feed, else DrillInputManual, both
// following DBI_AUTO_DRILLING_ENABLED under the USE_AUTO_DRILLING option)
// and the drill input manager over that input and the broker. The builder
// keeps what it built; the drill context keeps the builder for the life of
// the program and reads the manager from it.
#ifndef MAINDRILLFSM_DRILLINPUTBUILDER_H
#define MAINDRILLFSM_DRILLINPUTBUILDER_H

#include <cstdint>
#include <memory>

#include "MainDrillFSM/DrillInput.h"
#include "MainDrillFSM/RBLever.h"
#include "RBInterface/IConfiguration.h"
#include "ZelGeneral/datapoint/IDatapointServer.h"

namespace rb::drillfsm {

class DrillInputBuilder {
public:
    // A null configuration, server or broker throws AssertNotNullFailure
    // before anything is built. The last two numbers are not used.
    DrillInputBuilder(zel::events::IEventService* eventService, std::int32_t leverUnit, IConfiguration* conf,
                      zel::datapoint::IDatapointServer* datapointServer, IDrillCommandBroker* drillCommandBroker,
                      std::int32_t unused1, std::int32_t unused2);
    DrillInputBuilder(const DrillInputBuilder&) = delete;
    DrillInputBuilder& operator=(const DrillInputBuilder&) = delete;

    DrillInputManager& getDrillInputManager() { return *m_pDrillInputManager; }
    IDrillInput& getManualDrillInput() { return *m_pManualDrillInput; }

private:
    std::unique_ptr<RBLever> m_pLever;
    std::unique_ptr<DrillInputManual> m_pManualDrillInput;
    std::unique_ptr<DrillInputManager> m_pDrillInputManager;
};

} // namespace rb::drillfsm

#endif
