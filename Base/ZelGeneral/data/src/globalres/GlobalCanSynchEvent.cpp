#include "ZelGeneral/globalres/GlobalCanSynchEvent.h"

#include "ZelBasic/Singleton.h"

namespace {

struct CanSynchEvent {
    CanSynchEvent() { OSH_createEvent(&handle, "GlobalCanSynchEvent"); }
    OSH_Event handle = nullptr;
};

} // namespace

OSH_Event getGlobalCanSynchEvent()
{
    return Singleton<CanSynchEvent>().instance()->handle;
}
