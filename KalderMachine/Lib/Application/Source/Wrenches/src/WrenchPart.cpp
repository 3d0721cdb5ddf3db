#include "Wrenches/WrenchPart.h"

#include "Wrenches/WrenchMotion.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/datapoint/DatapointSubscription.h"

namespace kalder {
namespace wrenches {

WrenchPart::WrenchPart(zel::datapoint::BoolDatapoint* closeOutput, zel::datapoint::BoolDatapoint* openOutput,
                       zel::datapoint::BoolDatapoint* closedInput, zel::datapoint::BoolDatapoint* openedInput,
                       IMovingMechanicsCommonDataSupplier* commonData)
    : m_pCloseOutput(closeOutput),
      m_pOpenOutput(openOutput),
      m_pClosedInput(closedInput),
      m_pOpenedInput(openedInput),
      m_pCommonData(commonData)
{
    zel::assert::assertNotNull(m_pCommonData, "WrenchPart::m_pCommonData", __FILE__, __LINE__);
    m_pCloseOutput->set(false);
    m_pOpenOutput->set(false);
    m_pClosedInput->subscribe(zel::datapoint::DatapointSubscription(false, true, this));
    m_pOpenedInput->subscribe(zel::datapoint::DatapointSubscription(false, true, this));
}

WrenchPart::~WrenchPart()
{
    m_pClosedInput->unsubscribe(this);
    m_pOpenedInput->unsubscribe(this);
}

bool WrenchPart::drive(bool close)
{
    if (isForced(*m_pCommonData)) {
        return false;
    }
    const bool move = mayMove(*m_pCommonData);
    m_pCloseOutput->set(move && close);
    m_pOpenOutput->set(move && !close);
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
    if (!isForced(*m_pCommonData)) {
        m_pCloseOutput->set(false);
        m_pOpenOutput->set(false);
    }
}

void WrenchPart::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    if (&datapoint == m_pClosedInput) {
        m_closed = m_pClosedInput->get();
    } else if (&datapoint == m_pOpenedInput) {
        m_opened = m_pOpenedInput->get();
    }
}

} // namespace wrenches
} // namespace kalder
