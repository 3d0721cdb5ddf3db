// IRotationJogInput: the rotation lever of the current jog input panel,
// polled when asked (the jog input manager gives it).
#ifndef ROTATIONMOTORFSM_IROTATIONJOGINPUT_H
#define ROTATIONMOTORFSM_IROTATIONJOGINPUT_H

#include <cstdint>

class IRotationJogInput {
public:
    // The rotation lever value, -1 .. 1.
    virtual double pollRotationLever() = 0;
    // The rotation valve current in mA for the lever, scaled between the
    // given minimum and maximum.
    virtual std::int32_t pollRotationValveCurrent(std::int32_t minMa, std::int32_t maxMa) = 0;

protected:
    ~IRotationJogInput() = default;
};

#endif
