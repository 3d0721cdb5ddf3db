#include "DrillControl/PenetrationRateMmPerRev.h"

#include <algorithm>

#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/datapoint/DatapointSubscription.h"

namespace rb {
namespace drillControl {

namespace {

constexpr double kMmPerRevLimit = 500.0;
constexpr double kMmPerRevEpsilon = 0.00001;

} // namespace

PenetrationRateMmPerRevDoublePulseSensor::PenetrationRateMmPerRevDoublePulseSensor(
    IChuckRotationMeasurement* pChuckRotation, zel::datapoint::FloatDatapoint& cutoff)
    : m_pChuckRotation(pChuckRotation), m_cutoff(cutoff)
{
    zel::assert::assertNotNull(m_pChuckRotation, "PenetrationRateMmPerRevDoublePulseSensor::m_pChuckRotation",
                               __FILE__, __LINE__);
    m_cutoff.subscribe(zel::datapoint::DatapointSubscription(false, true, this));
    applyCutoff();
    m_pChuckRotation->reset();
}

PenetrationRateMmPerRevDoublePulseSensor::~PenetrationRateMmPerRevDoublePulseSensor()
{
    m_cutoff.unsubscribe(this);
}

void PenetrationRateMmPerRevDoublePulseSensor::reset()
{
    m_lowPass.preset(0.0);
    m_pChuckRotation->reset();
}

double PenetrationRateMmPerRevDoublePulseSensor::compute(double positionAdvance, double)
{
    m_revolutions = m_pChuckRotation->getRevolutionsCountingDown();
    double filtered = 0.0;
    if (m_revolutions > 0.0) {
        filtered = m_lowPass.filter(m_revolutions);
        m_pChuckRotation->reset();
    } else {
        filtered = m_lowPass.filter(0.0);
    }
    if (positionAdvance > kMmPerRevEpsilon && filtered > kMmPerRevEpsilon) {
        return std::min(positionAdvance / filtered, kMmPerRevLimit);
    }
    return 0.0;
}

void PenetrationRateMmPerRevDoublePulseSensor::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    if (&datapoint == &m_cutoff) {
        applyCutoff();
    }
}

void PenetrationRateMmPerRevDoublePulseSensor::applyCutoff()
{
    m_lowPass.setCutoff(m_cutoff.get());
    m_lowPass.preset(0.0);
}

PenetrationRateMmPerRevSinglePulseSensor::PenetrationRateMmPerRevSinglePulseSensor(
    zel::datapoint::FloatDatapoint& rpm, zel::datapoint::FloatDatapoint& cutoff)
    : m_rpm(rpm), m_cutoff(cutoff)
{
    m_cutoff.subscribe(zel::datapoint::DatapointSubscription(false, true, this));
    applyCutoff();
}

PenetrationRateMmPerRevSinglePulseSensor::~PenetrationRateMmPerRevSinglePulseSensor()
{
    m_cutoff.unsubscribe(this);
}

double PenetrationRateMmPerRevSinglePulseSensor::compute(double, double rateMh)
{
    const double speed = m_rpm.get();
    const double rpm = m_lowPass.filter(speed > 0.0 ? speed : 0.0);
    if (rateMh > 0.0 && rpm > kMmPerRevEpsilon) {
        return std::min(rateMh * 1000.0 / 60.0 / rpm, kMmPerRevLimit);
    }
    return 0.0;
}

void PenetrationRateMmPerRevSinglePulseSensor::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    if (&datapoint == &m_cutoff) {
        applyCutoff();
    }
}

void PenetrationRateMmPerRevSinglePulseSensor::applyCutoff()
{
    m_lowPass.setCutoff(m_cutoff.get());
    m_lowPass.preset(0.0);
}

} // namespace drillControl
} // namespace rb
