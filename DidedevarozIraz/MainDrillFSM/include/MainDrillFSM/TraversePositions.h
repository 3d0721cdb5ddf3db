// rb::autoTraverse::TraversePositions: the stop positions the automatic
// traverse picks its target from, each a float item that is either a
// crosshead or a height position, with one tolerance item for all. The
// values are those last notified by the datapoints (0 until then).
//
//     TraversePositions positions(10, toleranceDatapoint);
//     positions.addPosition(&lowerStop, true);   // index 0
//     positions.addPosition(&upperStop, true);   // index 1
//     positions.findNextPosition(index, target, crosshead, true, crossheadNow, heightNow);
//
// Forward is towards lower position values. A next position lies ahead of
// its reference (the crosshead or the height position, by its flag) by more
// than twice the tolerance; of equal distances the lowest index wins. A
// position added beyond the capacity is refused (-1, an assert report).
#ifndef MAINDRILLFSM_TRAVERSEPOSITIONS_H
#define MAINDRILLFSM_TRAVERSEPOSITIONS_H

#include "MainDrillFSM/IAutoTraverse.h"
#include "ZelBasic/ZelVector.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"

namespace rb::autoTraverse {

struct TraversePosition {
    zel::datapoint::FloatDatapoint* datapoint = nullptr;
    float position = 0.0f;
    bool crosshead = false;
};

class TraversePositions : public ITraversePositions, public zel::datapoint::IDatapointSubscriber {
public:
    // Beyond every position: what findEndPosition gives out without one.
    static constexpr float kFarAway = 100000.0f;

    TraversePositions(int capacity, zel::datapoint::FloatDatapoint& tolerance);
    ~TraversePositions() override;
    TraversePositions(const TraversePositions&) = delete;
    TraversePositions& operator=(const TraversePositions&) = delete;

    float getTolerance() override { return m_tolerance; }
    bool isAtAnyPosition(float value) override;
    int addPosition(zel::datapoint::FloatDatapoint* datapoint, bool crosshead) override;
    bool findNextPosition(int& index, float& position, bool& crosshead, bool forward, float crossheadReference,
                          float heightReference) override;
    bool findEndPosition(float& position, bool& crosshead, bool forward) override;
    bool getPositionAt(float& position, int index, bool& crosshead) override;

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

    int getCount() const { return m_count; }

private:
    int m_capacity;
    zel::datapoint::FloatDatapoint& m_dpTolerance;
    float m_tolerance = 0.0f;
    int m_count = 0;
    ZelVector<TraversePosition> m_positions;
};

} // namespace rb::autoTraverse

#endif
