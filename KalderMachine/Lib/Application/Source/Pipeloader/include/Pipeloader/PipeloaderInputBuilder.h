// PipeloaderInputBuilder: builds the pipe loader's inputs over the
// machine's items at once: the operator panel's, then with the plunge
// mechanism the crane radio's plunge and gripper switches and the selector
// that keeps swing, zoom and clamp on the panel, otherwise the crane
// radio's clamp switches and the selector that hands everything to the
// remote while DBI_REMOTE_ACTIVATED. The drill context takes the selector.
#ifndef PIPELOADER_PIPELOADERINPUTBUILDER_H
#define PIPELOADER_PIPELOADERINPUTBUILDER_H

#include <memory>

#include "DrillControl/ILeverLeft.h"
#include "Pipeloader/IKMPipeloaderInput.h"
#include "Pipeloader/KMPipeloaderButtonInput.h"
#include "Pipeloader/KMPipeloaderOpPanelInput.h"
#include "ZelGeneral/datapoint/IDatapointServer.h"

class PipeloaderInputBuilder {
public:
    // The lever is the operator panel's left lever unless another is given.
    PipeloaderInputBuilder(KMPipeloaderButtonInput* buttons, zel::datapoint::IDatapointServer* datapointServer,
                           bool plungeMechanism, rb::pipeloader::ILeverLeft* lever = nullptr);
    ~PipeloaderInputBuilder();
    PipeloaderInputBuilder(const PipeloaderInputBuilder&) = delete;
    PipeloaderInputBuilder& operator=(const PipeloaderInputBuilder&) = delete;

    kalder::pipeloader::IKMPipeloaderInput* getSelector() const { return m_selector.get(); }

private:
    std::unique_ptr<kalder::pipeloader::KMPipeloaderOpPanelInput> m_opPanel;
    std::unique_ptr<kalder::pipeloader::IKMPipeloaderInput> m_craneRadio;
    std::unique_ptr<kalder::pipeloader::IKMPipeloaderInput> m_selector;
};

#endif
