// rb::drillControl::IDrillDirection: whether the rig drills downwards or
// upwards, and whether the feed moves towards the hole bottom (advancing)
// or away from it (backing). Feed direction: 0 still, 1 down, 2 up.
#ifndef MAINDRILLFSM_IDRILLDIRECTION_H
#define MAINDRILLFSM_IDRILLDIRECTION_H

namespace rb::drillControl {

class IDrillDirection {
public:
    virtual void setFeedDirection(int direction) = 0;
    virtual bool isFeedMoving() const = 0;
    virtual bool isFeedAdvancing() const = 0;
    virtual bool isFeedBacking() const = 0;
    virtual bool isDrillingDownwards() const = 0;
    virtual bool isDrillingUpwards() const = 0;
    virtual bool isNotDownwards() const = 0;
    virtual bool isNotUpwards() const = 0;
    // Upwards drilling or up-reaming only.
    virtual bool isDrillingUpwardsStrict() const = 0;
    // False only while up-reaming.
    virtual bool isHoleLengthIncreasing() const = 0;
    virtual bool isDrillStringGrowing() const = 0;

protected:
    ~IDrillDirection() = default;
};

} // namespace rb::drillControl

#endif
