/*
 * Adds one entry per process table row to the given map or, without an argument, to the shared
 * instance.
 */
#include "KMApp/KMProcessMap.h"

#include "ZelGeneral/process/ProcessMap.h"

void buildKMProcessMap()
{
    buildKMProcessMap(*ProcessMap::instance());
}

void buildKMProcessMap(IfaceProcessMap& map)
{
    std::size_t count = 0;
    const KMProcessRow* rows = getKMProcessRows(count);
    for (std::size_t i = 0; i < count; ++i) {
        map.add(ProcessMapEntry(rows[i].processId, rows[i].nodeType, nullptr));
    }
}
