/*
 * Creates an actor for each unit recorded per net and registers the upload preparators as event
 * handlers. Both maps are filled by setUpFbdSdoObjects, which has to run first: a net recorded
 * later gets no actor from this call.
 */
#include "HelvikBase/fbd/FbdActors.h"

#include "Base/module/CurrentModule.h"
#include "HelvikBase/fbd/FbdSdoObjects.h"
#include "ZelGeneral/activecxt/IEventService.h"

namespace helvikbase::fbd {

namespace {

std::vector<FBDActor*>& fbdActorList()
{
    // Never destroyed: the actors live to the end of the program.
    static auto* actors = new std::vector<FBDActor*>();
    return *actors;
}

} // namespace

const std::vector<FBDActor*>& fbdActors()
{
    return fbdActorList();
}

void setUpFbdActors(zel::events::IEventService& eventService, zel::time::ITimerService& timerService)
{
    for (const auto& net : fbdSdoUnitsByNet()) {
        for (const std::int32_t unit : net.second) {
            // The constructor hooks the actor to both services, so the list is needed only for
            // fbdActors.
            fbdActorList().push_back(
                new FBDActor(eventService, timerService, net.first, getModuleNumber(fbdModuleType(), unit)));
        }
    }
    for (const auto& net : fbdUploadPreparatorsByNet()) {
        for (SDOUpLoadFBDPreparator* preparator : net.second) {
            eventService.addEventHandler(preparator);
        }
    }
}

} // namespace helvikbase::fbd
