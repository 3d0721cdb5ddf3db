/*
 * Drives one wrench half without a lock, straight from command to output. close() and open() share
 * drive(), which does not look at the end sensors: the output stays on, and the answer true, as
 * long as the command is repeated and motion is permitted.
 */
#include "Wrenches/WrenchPart.h"

#include "Wrenches/WrenchMotion.h"

namespace kalder::wrenches {

WrenchPart::WrenchPart(zel::datapoint::BoolDatapoint* closeOutput, zel::datapoint::BoolDatapoint* openOutput,
                       zel::datapoint::BoolDatapoint* closedInput, zel::datapoint::BoolDatapoint* openedInput,
                       IMovingMechanicsCommonDataSupplier* commonData)
    : m_valves({closeOutput, openOutput, closedInput, openedInput}, commonData, "WrenchPart::m_pCommonData")
{
}

bool WrenchPart::drive(bool close)
{
    if (isForced(m_valves.common())) {
        return false;
    }
    // Without permission both terms are false, so the same write that starts a motion also ends
    // it.
    const bool move = mayMove(m_valves.common());
    m_valves.outputs(move && close, move && !close);
    return move;
}

bool WrenchPart::close()
{
    return drive(true);
}

bool WrenchPart::open()
{
    return drive(false);
}

void WrenchPart::stop()
{
    if (!isForced(m_valves.common())) {
        m_valves.outputs(false, false);
    }
}

} // namespace kalder::wrenches
