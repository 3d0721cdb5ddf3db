#include "ZelGeneral/event/SingleInheritanceLookup.h"

#include <algorithm>
#include <limits>

#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/event/SingleInheritanceException.h"

namespace zel::events {

void SingleInheritanceLookup::addType(TypeList& types, const zel::util::TypeInfo& type)
{
    if (std::find(types.begin(), types.end(), type) == types.end()) {
        types.push_back(type);
    }
}

zel::util::TypeInfo SingleInheritanceLookup::lookup(const TypeList& types, const Event& event)
{
    if (!event.isExactType()) {
        throw SingleInheritanceException("SingleInheritanceLookup", 122, zel::util::TypeInfo(typeid(event)));
    }
    const zel::util::TypeInfo* found = nullptr;
    int best = std::numeric_limits<int>::max();
    for (const zel::util::TypeInfo& type : types) {
        const int distance = event.inheritanceDistance(type);
        if (distance > 0 && distance < best) {
            found = &type;
            best = distance;
        }
    }
    return found != nullptr ? *found : nilTypeInfo();
}

} // namespace zel::events
