#include "Pipeloader/PipeloaderInputBuilder.h"

#include "KMInterface/KMItemIds.h"
#include "Pipeloader/CraneRadioPipeloaderInputs.h"
#include "Pipeloader/PipeloaderInputSelectors.h"
#include "RBInterface/RigDataPointIds.h"
#include "RigCommon/RigCommonDbItemIds.h"
#include "ZelGeneral/datapoint/DbDatapointConfig.h"

using namespace kalder::pipeloader;

PipeloaderInputBuilder::PipeloaderInputBuilder(KMPipeloaderButtonInput* buttons,
                                               zel::datapoint::IDatapointServer* datapointServer,
                                               bool plungeMechanism, rb::pipeloader::ILeverLeft* lever)
{
    auto point = [](std::int32_t id) -> zel::datapoint::DbDatapointConfig {
        return zel::datapoint::DbDatapointConfig(DataBaseIdent::own(id));
    };
    auto bools = [&](std::int32_t id) { return &datapointServer->getBoolDatapoint(point(id)); };
    m_opPanel = std::make_unique<KMPipeloaderOpPanelInput>(
        buttons, bools(DBI_CLAMP_INTERLOCKED), bools(DBI_RB_SECOND_FUNCTION_PRESSED),
        &datapointServer->getLongDatapoint(point(DBI_PIPELOADER_PLACEMENT)), plungeMechanism, lever);
    if (plungeMechanism) {
        m_craneRadio = std::make_unique<CraneRadioPipeloaderPlungeMechanismInput>(
            bools(DBI_INP_V_CRANE_RADIO_PLUNGE_UP), bools(DBI_INP_V_CRANE_RADIO_PLUNGE_DOWN),
            bools(DBI_INP_V_CRANE_RADIO_PLUNGE_GRIPER_OPEN), bools(DBI_INP_V_CRANE_RADIO_PLUNGE_GRIPER_CLOSE));
        m_selector = std::make_unique<PipeloaderWithPlungeMechanismInputSelector>(
            m_opPanel.get(), m_craneRadio.get(), bools(DBI_REMOTE_ACTIVATED));
    } else {
        m_craneRadio = std::make_unique<CraneRadioPipeloaderInput>(bools(DBI_INP_V_CRANE_RADIO_PIPELOADER_CLAMP_OPEN),
                                                                   bools(DBI_INP_V_CRANE_RADIO_PIPELOADER_CLAMP_CLOSE));
        m_selector = std::make_unique<PipeloaderInputSelector>(m_opPanel.get(), m_craneRadio.get(),
                                                              bools(DBI_REMOTE_ACTIVATED));
    }
}

PipeloaderInputBuilder::~PipeloaderInputBuilder()
{
    m_selector.reset();
    m_craneRadio.reset();
    m_opPanel.reset();
}
