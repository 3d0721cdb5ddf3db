/*
 * Keeps the latest value of the ratio datapoint and notes that one has arrived; change
 * notifications are passed to m_followed.
 */
#include "Gearbox/PlanetGearbox.h"

namespace rb::gearbox {

PlanetGearbox::PlanetGearbox(zel::datapoint::FloatDatapoint& ratio) : m_followed(this)
{
    m_followed.follow(ratio, [this, &ratio]() {
        m_ratio = ratio.get();
        m_ratioReceived = true;
    });
}

void PlanetGearbox::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    m_followed.refresh(datapoint);
}

} // namespace rb::gearbox
