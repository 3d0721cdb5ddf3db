// rb::autoTraverse: the automatic traverse, which feeds the drill string to
// a stop position without the operator at the lever, and the stop positions
// it chooses its target from.
#ifndef MAINDRILLFSM_IAUTOTRAVERSE_H
#define MAINDRILLFSM_IAUTOTRAVERSE_H

namespace zel::datapoint {
class FloatDatapoint;
} // namespace zel::datapoint

namespace rb::autoTraverse {

class ITraversePositions {
public:
    virtual float getTolerance() = 0;
    virtual bool isAtAnyPosition(float value) = 0;
    // Returns the new count, or -1 (with an assert report) when full.
    virtual int addPosition(zel::datapoint::FloatDatapoint* datapoint, bool crosshead) = 0;
    virtual bool findNextPosition(int& index, float& position, bool& crosshead, bool forward,
                                  float crossheadReference, float heightReference) = 0;
    virtual bool findEndPosition(float& position, bool& crosshead, bool forward) = 0;
    virtual bool getPositionAt(float& position, int index, bool& crosshead) = 0;

protected:
    ~ITraversePositions() = default;
};

class IAutoTraverse {
public:
    // Whether the traverse now runs.
    virtual bool start(float direction, int mode, bool withRotation) = 0;
    virtual void stop(bool keepJogFeed) = 0;
    virtual void pause() = 0;
    virtual bool isTargetReached() = 0;
    virtual bool isIdle() = 0;

protected:
    ~IAutoTraverse() = default;
};

} // namespace rb::autoTraverse

#endif
