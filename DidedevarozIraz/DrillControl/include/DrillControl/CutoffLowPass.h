// rb::drillControl::CutoffLowPass: a Butterworth low-pass whose cut-off
// follows its item: taken at construction and on each change, when the
// filter restarts from 0. The drill rate filters smooth with it.
#ifndef DRILLCONTROL_CUTOFFLOWPASS_H
#define DRILLCONTROL_CUTOFFLOWPASS_H

#include <cstdint>

#include "Signal/ButterworthLowPass.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

namespace rb::drillControl {

class CutoffLowPass : public zel::datapoint::IDatapointSubscriber {
public:
    // The cut-off datapoint is not owned.
    CutoffLowPass(zel::datapoint::FloatDatapoint& cutoff, std::uint32_t order);
    CutoffLowPass(const CutoffLowPass&) = delete;
    CutoffLowPass& operator=(const CutoffLowPass&) = delete;

    double filter(double x) { return m_lowPass.filter(x); }
    void reset() { m_lowPass.preset(0.0); }
    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    void applyCutoff();

    zel::datapoint::FloatDatapoint& m_cutoff;
    rigc::signal::ButterworthLowPass m_lowPass;
    zel::datapoint::FollowedDatapoints m_followed{this};
};

} // namespace rb::drillControl

#endif
