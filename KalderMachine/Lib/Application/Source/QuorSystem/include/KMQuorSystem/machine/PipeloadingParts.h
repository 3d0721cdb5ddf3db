// PipeloadingParts: the load valve and the pipe loader with its buttons,
// inputs and logger. One part of the drill machine assembly, which builds it;
// its objects are destroyed in reverse order of declaration.
#ifndef KMQUORSYSTEM_MACHINE_PIPELOADING_PARTS_H
#define KMQUORSYSTEM_MACHINE_PIPELOADING_PARTS_H

#include <memory>

#include "Misc/KMAuxValveLoadValveAdapter.h"
#include "Misc/LoadValve.h"
#include "Pipeloader/KMPipeloaderButtonInput.h"
#include "Pipeloader/KMPipeloaderInputEventSender.h"
#include "Pipeloader/PipeloaderControl.h"
#include "Pipeloader/PipeloaderInputBuilder.h"
#include "Tools/DebugLogger.h"

namespace drillmachine {

struct PipeloadingParts {
    std::unique_ptr<LoadValve> loadValve;
    std::unique_ptr<kalder::misc::KMAuxValveLoadValveAdapter> loadValveAdapter;
    std::unique_ptr<KMPipeloaderButtonInput> pipeloaderButtons;
    std::unique_ptr<PipeloaderInputBuilder> pipeloaderInputs;
    std::unique_ptr<ruDedu::tools::DebugLogger> pipeloaderLogger;
    std::unique_ptr<PipeloaderControl> pipeloader;
    std::unique_ptr<KMPipeloaderInputEventSender> pipeloaderInputEvents;
};

} // namespace drillmachine

#endif
