// kalder::wrenches::WrenchActuator: what a worktable wrench's part and its
// lock are built of: two valves, one for each direction (the first and the
// second), their two end sensors and the wrenches' moving-mechanics
// supplier. It checks the supplier, writes false to both outputs, then
// follows the sensors. At an end is that end's sensor on and the other's
// off.
#ifndef WRENCHES_WRENCHACTUATOR_H
#define WRENCHES_WRENCHACTUATOR_H

#include "Misc/IMovingMechanicsCommonDataSupplier.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

namespace kalder::wrenches {

class WrenchActuator : public zel::datapoint::IDatapointSubscriber {
public:
    struct Points {
        zel::datapoint::BoolDatapoint* firstOutput;
        zel::datapoint::BoolDatapoint* secondOutput;
        zel::datapoint::BoolDatapoint* firstInput;
        zel::datapoint::BoolDatapoint* secondInput;
    };

    // A null supplier throws AssertNotNullFailure with the name given,
    // before anything is written.
    WrenchActuator(const Points& points, IMovingMechanicsCommonDataSupplier* commonData, const char* commonDataName);
    ~WrenchActuator() override;
    WrenchActuator(const WrenchActuator&) = delete;
    WrenchActuator& operator=(const WrenchActuator&) = delete;

    const IMovingMechanicsCommonDataSupplier& common() const { return *m_pCommonData; }
    void outputs(bool first, bool second);
    bool atFirst() const { return m_first && !m_second; }
    bool atSecond() const { return m_second && !m_first; }

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    Points m_points;
    IMovingMechanicsCommonDataSupplier* m_pCommonData;
    bool m_first = false;
    bool m_second = false;
    zel::datapoint::FollowedDatapoints m_watch{this};
};

} // namespace kalder::wrenches

#endif
