// kalder::wrenches::WrenchPart: a jaw part of the lower worktable wrench,
// two valves (close, open) and two end sensors. It does not stop at an end
// position: the output stays on while the request is repeated. Closed is
// the closed sensor on and the opened sensor off, opened the reverse.
#ifndef WRENCHES_WRENCHPART_H
#define WRENCHES_WRENCHPART_H

#include "Misc/IMovingMechanicsCommonDataSupplier.h"
#include "Wrenches/WrenchActuator.h"
#include "Wrenches/WrenchInterfaces.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

namespace kalder::wrenches {

class WrenchPart : public IWrenchPart {
public:
    // Writes false to both outputs, then subscribes to the sensors. A null
    // supplier throws AssertNotNullFailure ("WrenchPart::m_pCommonData").
    WrenchPart(zel::datapoint::BoolDatapoint* closeOutput, zel::datapoint::BoolDatapoint* openOutput,
               zel::datapoint::BoolDatapoint* closedInput, zel::datapoint::BoolDatapoint* openedInput,
               IMovingMechanicsCommonDataSupplier* commonData);
    WrenchPart(const WrenchPart&) = delete;
    WrenchPart& operator=(const WrenchPart&) = delete;

    bool close() override;
    bool open() override;
    void stop() override;
    bool isClosed() override { return m_valves.atFirst(); }
    bool isOpened() override { return m_valves.atSecond(); }

private:
    bool drive(bool close);

    // First close, second open.
    WrenchActuator m_valves;
};

} // namespace kalder::wrenches

#endif
