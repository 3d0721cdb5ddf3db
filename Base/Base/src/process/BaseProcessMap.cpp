#include "Base/process/BaseProcessMap.h"

#include <string>

#include "Base/process/BaseProcessMapTable.h"
#include "ZelGeneral/process/ProcessMap.h"

BaseProcessMap::BaseProcessMap() : BaseProcessMap(*ProcessMap::instance()) {}

BaseProcessMap::BaseProcessMap(IfaceProcessMap& map)
{
    std::size_t count = 0;
    const BaseProcessFamily* families = getBaseProcessFamilies(count);
    for (std::size_t f = 0; f < count; ++f) {
        const BaseProcessFamily& family = families[f];
        for (int variant = 0; variant < BaseProcessFamily::kVariants; ++variant) {
            addBaseProcess(map, family, variant);
        }
    }
}

void addBaseProcess(IfaceProcessMap& map, const BaseProcessFamily& family, int variant)
{
    if (family.processIds[variant] == 0) {
        return;
    }
    const std::string name = std::string(family.stem) + family.suffixes[variant];
    map.add(ProcessMapEntry(family.processIds[variant], kBaseProcessModuleTypes[variant], name.c_str(),
                            family.logicalNumber));
}
