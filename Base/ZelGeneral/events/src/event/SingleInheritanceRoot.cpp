#include "ZelGeneral/event/SingleInheritanceRoot.h"

namespace zel::events {

const zel::util::TypeInfo& nilTypeInfo()
{
    // Lives to the end of the program: event threads may still ask while
    // the static destructors run.
    static const zel::util::TypeInfo& nil = *new zel::util::TypeInfo(typeid(Nil));
    return nil;
}

} // namespace zel::events
