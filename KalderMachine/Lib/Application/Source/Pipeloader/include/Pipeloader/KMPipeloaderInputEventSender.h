// KMPipeloaderInputEventSender: publishes rb::pipeloader::EvPipeloaderInputChanged
// once per change of the pipe loader commands. update, once per cycle,
// compares the swing and zoom directions, the clamp and, with the plunge
// mechanism, the plunge and gripper with the last seen values (a change of
// speed alone is no change); on a change the event, neutral when every
// command is 0, goes to the event service's dispatch, or to its publish in
// the publish mode.
#ifndef PIPELOADER_KMPIPELOADERINPUTEVENTSENDER_H
#define PIPELOADER_KMPIPELOADERINPUTEVENTSENDER_H

#include "Pipeloader/IKMPipeloaderInput.h"
#include "ZelGeneral/activecxt/IEventService.h"

class KMPipeloaderInputEventSender {
public:
    // Null collaborators throw AssertNotNullFailure with the member's name.
    KMPipeloaderInputEventSender(zel::events::IEventService* eventService,
                                 kalder::pipeloader::IKMPipeloaderInput* input, bool publishMode,
                                 bool plungeMechanism);

    void update();

private:
    zel::events::IEventService* m_pEventService;
    kalder::pipeloader::IKMPipeloaderInput* m_pInputManager;
    bool m_publishMode;
    bool m_plungeMechanism;
    kalder::pipeloader::PipeloaderMotionCommand m_swing;
    kalder::pipeloader::PipeloaderMotionCommand m_zoom;
    int m_clamp = 0;
    int m_plunge = 0;
    int m_gripper = 0;
};

#endif
