/*
 * Holds a pair of valve outputs and a pair of sensor inputs for classes that drive one thing in
 * two directions, such as WrenchLock and WrenchPart. Construction switches both outputs off, and
 * onDatapointChanged() refreshes the input copies.
 */
#include "Wrenches/WrenchActuator.h"

#include "ZelBasic/AssertionFailure.h"

namespace kalder::wrenches {

WrenchActuator::WrenchActuator(const Points& points, IMovingMechanicsCommonDataSupplier* commonData,
                               const char* commonDataName)
    : m_points(points), m_pCommonData(commonData)
{
    zel::assert::assertNotNull(m_pCommonData, commonDataName, __FILE__, __LINE__);
    outputs(false, false);
    m_watch.copy(*m_points.firstInput, m_first);
    m_watch.copy(*m_points.secondInput, m_second);
}

WrenchActuator::~WrenchActuator() = default;

void WrenchActuator::outputs(bool first, bool second)
{
    m_points.firstOutput->set(first);
    m_points.secondOutput->set(second);
}

void WrenchActuator::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    m_watch.refresh(datapoint);
}

} // namespace kalder::wrenches
