#include "ZelGeneral/event/SingleInheritanceRoot.h"

namespace zel {
namespace events {

const zel::util::TypeInfo& nilTypeInfo()
{
    static const zel::util::TypeInfo nil(typeid(Nil));
    return nil;
}

} // namespace events
} // namespace zel
