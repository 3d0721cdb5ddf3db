// rb::gearbox::PlanetGearbox: the fixed planet stage of a hydraulic
// rotation drive; its ratio is a parameter item, valid once it has been
// received.
#ifndef GEARBOX_PLANETGEARBOX_H
#define GEARBOX_PLANETGEARBOX_H

#include "Gearbox/IGearbox.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

namespace rb::gearbox {

class PlanetGearbox : public IGearbox, public zel::datapoint::IDatapointSubscriber {
public:
    explicit PlanetGearbox(zel::datapoint::FloatDatapoint& ratio);
    PlanetGearbox(const PlanetGearbox&) = delete;
    PlanetGearbox& operator=(const PlanetGearbox&) = delete;

    double getRatio() const override { return m_ratio; }
    bool isRatioValid() const override { return m_ratioReceived; }
    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    float m_ratio = 0.0F;
    bool m_ratioReceived = false;
    zel::datapoint::FollowedDatapoints m_followed;
};

} // namespace rb::gearbox

#endif
