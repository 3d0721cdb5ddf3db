/*
 * Assembles the operator input: a panel input, a crane radio input and a selector that chooses
 * between them through the remote-activated datapoint. The plunge mechanism flag decides which
 * radio input and selector are created, and both must come from the same branch. The builder owns
 * all three.
 */
#include "Pipeloader/PipeloaderInputBuilder.h"

#include "DrillControl/OwnUnitItems.h"
#include "KMInterface/KMItemIds.h"
#include "Pipeloader/CraneRadioPipeloaderInputs.h"
#include "Pipeloader/PipeloaderInputSelectors.h"
#include "RBInterface/RigDataPointIds.h"
#include "RigCommon/RigCommonDbItemIds.h"

using namespace kalder::pipeloader;

PipeloaderInputBuilder::PipeloaderInputBuilder(KMPipeloaderButtonInput* buttons,
                                               zel::datapoint::IDatapointServer* datapointServer,
                                               bool plungeMechanism, rb::pipeloader::ILeverLeft* lever)
{
    rb::drillControl::OwnUnitItems items(*datapointServer);
    // Created in both cases, with the flag passed on so that it knows whether to serve plunge and
    // gripper.
    m_opPanel = std::make_unique<KMPipeloaderOpPanelInput>(
        buttons, &items.boolPoint(DBI_CLAMP_INTERLOCKED), &items.boolPoint(DBI_RB_SECOND_FUNCTION_PRESSED),
        &items.longPoint(DBI_PIPELOADER_PLACEMENT), plungeMechanism, lever);
    if (plungeMechanism) {
        // All four arguments have the same type, so only their order tells them apart: up, down,
        // then open, close.
        m_craneRadio = std::make_unique<CraneRadioPipeloaderPlungeMechanismInput>(
            &items.boolPoint(DBI_INP_V_CRANE_RADIO_PLUNGE_UP), &items.boolPoint(DBI_INP_V_CRANE_RADIO_PLUNGE_DOWN),
            &items.boolPoint(DBI_INP_V_CRANE_RADIO_PLUNGE_GRIPER_OPEN),
            &items.boolPoint(DBI_INP_V_CRANE_RADIO_PLUNGE_GRIPER_CLOSE));
        m_selector = std::make_unique<PipeloaderWithPlungeMechanismInputSelector>(
            m_opPanel.get(), m_craneRadio.get(), &items.boolPoint(DBI_REMOTE_ACTIVATED));
    } else {
        // Here the radio switches work the clamp instead of the plunge.
        m_craneRadio =
            std::make_unique<CraneRadioPipeloaderInput>(&items.boolPoint(DBI_INP_V_CRANE_RADIO_PIPELOADER_CLAMP_OPEN),
                                                        &items.boolPoint(DBI_INP_V_CRANE_RADIO_PIPELOADER_CLAMP_CLOSE));
        m_selector = std::make_unique<PipeloaderInputSelector>(m_opPanel.get(), m_craneRadio.get(),
                                                               &items.boolPoint(DBI_REMOTE_ACTIVATED));
    }
}

PipeloaderInputBuilder::~PipeloaderInputBuilder()
{
    // The selector goes first because it holds plain pointers to the other two inputs.
    m_selector.reset();
    m_craneRadio.reset();
    m_opPanel.reset();
}
