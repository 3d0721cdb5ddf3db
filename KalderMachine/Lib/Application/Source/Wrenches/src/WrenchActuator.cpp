#include "Wrenches/WrenchActuator.h"

#include "ZelBasic/AssertionFailure.h"

namespace kalder {
namespace wrenches {

WrenchActuator::WrenchActuator(const Points& points, IMovingMechanicsCommonDataSupplier* commonData,
                               const char* commonDataName)
    : m_points(points), m_pCommonData(commonData)
{
    zel::assert::assertNotNull(m_pCommonData, commonDataName, __FILE__, __LINE__);
    outputs(false, false);
    m_watch.add({m_points.firstInput, m_points.secondInput});
}

WrenchActuator::~WrenchActuator() = default;

void WrenchActuator::outputs(bool first, bool second)
{
    m_points.firstOutput->set(first);
    m_points.secondOutput->set(second);
}

void WrenchActuator::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    if (&datapoint == m_points.firstInput) {
        m_first = m_points.firstInput->get();
    } else if (&datapoint == m_points.secondInput) {
        m_second = m_points.secondInput->get();
    }
}

} // namespace wrenches
} // namespace kalder
