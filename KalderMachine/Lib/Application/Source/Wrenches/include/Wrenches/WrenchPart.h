// kalder::wrenches::WrenchPart: a jaw part of the lower worktable wrench,
// two valves (close, open) and two end sensors. It does not stop at an end
// position: the output stays on while the request is repeated. Closed is
// the closed sensor on and the opened sensor off, opened the reverse.
#ifndef WRENCHES_WRENCHPART_H
#define WRENCHES_WRENCHPART_H

#include "Misc/IMovingMechanicsCommonDataSupplier.h"
#include "Wrenches/WrenchInterfaces.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

namespace kalder {
namespace wrenches {

class WrenchPart : public IWrenchPart, public zel::datapoint::IDatapointSubscriber {
public:
    // Writes false to both outputs, then subscribes to the sensors. A null
    // supplier throws AssertNotNullFailure ("WrenchPart::m_pCommonData").
    WrenchPart(zel::datapoint::BoolDatapoint* closeOutput, zel::datapoint::BoolDatapoint* openOutput,
               zel::datapoint::BoolDatapoint* closedInput, zel::datapoint::BoolDatapoint* openedInput,
               IMovingMechanicsCommonDataSupplier* commonData);
    ~WrenchPart() override;
    WrenchPart(const WrenchPart&) = delete;
    WrenchPart& operator=(const WrenchPart&) = delete;

    bool close() override;
    bool open() override;
    void stop() override;
    bool isClosed() override { return m_closed && !m_opened; }
    bool isOpened() override { return m_opened && !m_closed; }

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    bool drive(bool close);

    zel::datapoint::BoolDatapoint* m_pCloseOutput;
    zel::datapoint::BoolDatapoint* m_pOpenOutput;
    zel::datapoint::BoolDatapoint* m_pClosedInput;
    zel::datapoint::BoolDatapoint* m_pOpenedInput;
    bool m_closed = false;
    bool m_opened = false;
    IMovingMechanicsCommonDataSupplier* m_pCommonData;
};

} // namespace wrenches
} // namespace kalder

#endif
