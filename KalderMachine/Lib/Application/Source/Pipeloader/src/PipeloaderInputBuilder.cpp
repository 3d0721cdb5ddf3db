#include "Pipeloader/PipeloaderInputBuilder.h"

#include "KMInterface/KMItemIds.h"
#include "Misc/OwnItems.h"
#include "Pipeloader/CraneRadioPipeloaderInputs.h"
#include "Pipeloader/PipeloaderInputSelectors.h"
#include "RBInterface/RigDataPointIds.h"
#include "RigCommon/RigCommonDbItemIds.h"

using namespace kalder::pipeloader;

PipeloaderInputBuilder::PipeloaderInputBuilder(KMPipeloaderButtonInput* buttons,
                                               zel::datapoint::IDatapointServer* datapointServer,
                                               bool plungeMechanism, rb::pipeloader::ILeverLeft* lever)
{
    const kalder::misc::OwnItems items(datapointServer);
    m_opPanel = std::make_unique<KMPipeloaderOpPanelInput>(
        buttons, items.bools(DBI_CLAMP_INTERLOCKED), items.bools(DBI_RB_SECOND_FUNCTION_PRESSED),
        items.longs(DBI_PIPELOADER_PLACEMENT), plungeMechanism, lever);
    if (plungeMechanism) {
        m_craneRadio = std::make_unique<CraneRadioPipeloaderPlungeMechanismInput>(
            items.bools(DBI_INP_V_CRANE_RADIO_PLUNGE_UP), items.bools(DBI_INP_V_CRANE_RADIO_PLUNGE_DOWN),
            items.bools(DBI_INP_V_CRANE_RADIO_PLUNGE_GRIPER_OPEN),
            items.bools(DBI_INP_V_CRANE_RADIO_PLUNGE_GRIPER_CLOSE));
        m_selector = std::make_unique<PipeloaderWithPlungeMechanismInputSelector>(m_opPanel.get(), m_craneRadio.get(),
                                                                                  items.bools(DBI_REMOTE_ACTIVATED));
    } else {
        m_craneRadio =
            std::make_unique<CraneRadioPipeloaderInput>(items.bools(DBI_INP_V_CRANE_RADIO_PIPELOADER_CLAMP_OPEN),
                                                        items.bools(DBI_INP_V_CRANE_RADIO_PIPELOADER_CLAMP_CLOSE));
        m_selector = std::make_unique<PipeloaderInputSelector>(m_opPanel.get(), m_craneRadio.get(),
                                                               items.bools(DBI_REMOTE_ACTIVATED));
    }
}

PipeloaderInputBuilder::~PipeloaderInputBuilder()
{
    m_selector.reset();
    m_craneRadio.reset();
    m_opPanel.reset();
}
