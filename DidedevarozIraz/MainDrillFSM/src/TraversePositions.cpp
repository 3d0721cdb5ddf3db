/*
 * Keeps a bounded list of traverse positions, each fed by a datapoint, and answers which one lies
 * next, which lies furthest, and whether a value is at one of them. addPosition() fills the list
 * and subscribes to the datapoint; onDatapointChanged() then copies new values into the entries.
 * The searches use these copies and the tolerance, which arrives the same way. Forward means
 * towards smaller values throughout.
 */
#include "MainDrillFSM/TraversePositions.h"

#include <cmath>

#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/datapoint/DatapointSubscription.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

namespace rb::autoTraverse {

TraversePositions::TraversePositions(int capacity, zel::datapoint::FloatDatapoint& tolerance)
    : m_capacity(capacity > 0 ? capacity : 0), m_dpTolerance(tolerance), m_positions(m_capacity)
{
    m_dpTolerance.subscribe(zel::datapoint::DatapointSubscription(this));
}

TraversePositions::~TraversePositions()
{
    // The subscriptions carry a pointer to this object, so they have to end before it does.
    m_dpTolerance.unsubscribe(this);
    for (int i = 0; i < m_count; ++i) {
        m_positions[i].datapoint->unsubscribe(this);
    }
}

bool TraversePositions::isAtAnyPosition(float value)
{
    for (int i = 0; i < m_count; ++i) {
        const float p = m_positions[i].position;
        // Both limits are excluded: for position 10 and tolerance 0.5, a value of 10.4 matches and
        // 10.5 does not.
        if (p - m_tolerance < value && value < p + m_tolerance) {
            return true;
        }
    }
    return false;
}

int TraversePositions::addPosition(zel::datapoint::FloatDatapoint* datapoint, bool crosshead)
{
    if (datapoint == nullptr || m_count >= m_capacity) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, m_count);
        return -1;
    }
    TraversePosition& entry = m_positions[m_count];
    entry.datapoint = datapoint;
    entry.crosshead = crosshead;
    // Counted before subscribing, because onDatapointChanged() searches only the entries below
    // m_count. The return value is the new count, so the first position gives 1 although its index
    // is 0.
    ++m_count;
    datapoint->subscribe(zel::datapoint::DatapointSubscription(this));
    return m_count;
}

bool TraversePositions::findNextPosition(int& index, float& position, bool& crosshead, bool forward,
                                         float crossheadReference, float heightReference)
{
    float best = kFarAway;
    bool found = false;
    for (int i = 0; i < m_count; ++i) {
        const TraversePosition& entry = m_positions[i];
        const float reference = entry.crosshead ? crossheadReference : heightReference;
        const bool ahead = forward ? entry.position < reference : entry.position > reference;
        const float distance = std::fabs(reference - entry.position);
        // Positions within twice the tolerance count as already reached. Going forward from 10
        // with tolerance 0.5, 9.5 is skipped and 8 is chosen before 6. When nothing qualifies, the
        // outputs keep the caller's values.
        if (ahead && distance > 2.0f * m_tolerance && distance < best) {
            index = i;
            position = entry.position;
            crosshead = entry.crosshead;
            best = distance;
            found = true;
        }
    }
    return found;
}

bool TraversePositions::findEndPosition(float& position, bool& crosshead, bool forward)
{
    // The start value lies beyond any expected position, so the first entry replaces it. Unlike in
    // findNextPosition(), position is overwritten even when the list is empty, so the return value
    // has to be checked.
    position = forward ? kFarAway : -kFarAway;
    bool found = false;
    for (int i = 0; i < m_count; ++i) {
        const TraversePosition& entry = m_positions[i];
        if (forward ? entry.position < position : entry.position > position) {
            position = entry.position;
            crosshead = entry.crosshead;
            found = true;
        }
    }
    return found;
}

bool TraversePositions::getPositionAt(float& position, int index, bool& crosshead)
{
    if (index < 0 || index >= m_count) {
        return false;
    }
    position = m_positions[index].position;
    crosshead = m_positions[index].crosshead;
    return true;
}

void TraversePositions::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    if (&datapoint == &m_dpTolerance) {
        m_tolerance = m_dpTolerance.get();
        return;
    }
    for (int i = 0; i < m_count; ++i) {
        if (&datapoint == m_positions[i].datapoint) {
            m_positions[i].position = m_positions[i].datapoint->get();
            return;
        }
    }
}

} // namespace rb::autoTraverse
