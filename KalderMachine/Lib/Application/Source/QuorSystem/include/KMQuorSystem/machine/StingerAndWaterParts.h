// StingerAndWaterParts: the stinger control, the item calculator and the water
// system; the managers are owned by their parts. One part of the drill machine
// assembly, which builds it; its objects are destroyed in reverse order of
// declaration.
#ifndef KMQUORSYSTEM_MACHINE_STINGER_AND_WATER_PARTS_H
#define KMQUORSYSTEM_MACHINE_STINGER_AND_WATER_PARTS_H

#include <memory>

#include "KMQuorSystem/DbItemCalculator.h"
#include "Stingers/StingerControlAssembly.h"
#include "Water/WaterSystemAssembly.h"

namespace drillmachine {

struct StingerAndWaterParts {
    kalder::stinger::StingerControlParts stingerParts;
    kalder::stinger::PwmStingerManager* stingerManager = nullptr;
    std::unique_ptr<DbItemCalculator> dbItemCalculator;
    std::unique_ptr<kalder::water::WaterSystemParts> water;
    kalder::water::WaterManager* waterManager = nullptr;
};

} // namespace drillmachine

#endif
