#include "Gearbox/PlanetGearbox.h"

#include "ZelGeneral/datapoint/DatapointSubscription.h"

namespace rb {
namespace gearbox {

PlanetGearbox::PlanetGearbox(zel::datapoint::FloatDatapoint& ratio) : m_ratioDp(ratio)
{
    m_ratioDp.subscribe(zel::datapoint::DatapointSubscription(false, true, this));
}

PlanetGearbox::~PlanetGearbox()
{
    m_ratioDp.unsubscribe(this);
}

void PlanetGearbox::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    if (&datapoint == &m_ratioDp) {
        m_ratio = m_ratioDp.get();
        m_ratioReceived = true;
    }
}

} // namespace gearbox
} // namespace rb
