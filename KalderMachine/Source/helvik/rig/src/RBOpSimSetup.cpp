#include "HelvikRig/RBOpSimSetup.h"

#include <cstdint>

#include "HelvikBase/Nets.h"

namespace {

const std::int32_t kOpSimMiddlePositions[] = {404, 405, 406, 410, 411, 412, 416, 417, 418};

} // namespace

void setLeverMiddlePositions()
{
    Net* central = nullptr;
    if (!Nets::instance()->getNet(0, central)) {
        return;
    }
    for (std::int32_t id : kOpSimMiddlePositions) {
        SimulatedDiginItem* input = nullptr;
        if (central->getInputs().findDigitalInput(id, input)) {
            input->setValue(true);
        }
    }
}
