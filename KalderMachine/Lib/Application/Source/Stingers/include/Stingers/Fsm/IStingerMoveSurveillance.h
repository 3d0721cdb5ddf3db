// kalder::stinger::IStingerMoveSurveillance: whether the stingers move (the
// stinger flow above its limit) and whether the volume moved since they
// started exceeds its alarm limit (called once per cycle).
#ifndef STINGERS_FSM_ISTINGERMOVESURVEILLANCE_H
#define STINGERS_FSM_ISTINGERMOVESURVEILLANCE_H

namespace kalder::stinger {

class IStingerMoveSurveillance {
public:
    virtual bool isMoving() = 0;
    virtual bool isVolumeExceeded() = 0;

protected:
    ~IStingerMoveSurveillance() = default;
};

} // namespace kalder::stinger

#endif
