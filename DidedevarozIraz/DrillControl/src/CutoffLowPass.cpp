/*
 * Keeps a low-pass filter's cutoff in step with a datapoint.
 */
#include "DrillControl/CutoffLowPass.h"

namespace rb::drillControl {

CutoffLowPass::CutoffLowPass(zel::datapoint::FloatDatapoint& cutoff, std::uint32_t order)
    : m_cutoff(cutoff), m_lowPass(order)
{
    m_followed.follow(m_cutoff);
    applyCutoff();
}

void CutoffLowPass::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    if (&datapoint == &m_cutoff) {
        applyCutoff();
    }
}

void CutoffLowPass::applyCutoff()
{
    m_lowPass.setCutoff(m_cutoff.get());
    // Each new cutoff also presets the filter to 0.0, so its earlier state is not carried over.
    m_lowPass.preset(0.0);
}

} // namespace rb::drillControl
