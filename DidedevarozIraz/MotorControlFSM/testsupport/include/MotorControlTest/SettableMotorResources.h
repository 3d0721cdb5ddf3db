// Motor resources for tests: each system answers started as its field says
// (all started until a test says otherwise).
#ifndef MOTORCONTROLTEST_SETTABLEMOTORRESOURCES_H
#define MOTORCONTROLTEST_SETTABLEMOTORRESOURCES_H

#include "MotorControlFSM/IMotorResources.h"

namespace motortest {

class SettableMotorResources : public rb::motorcontrol::IMotorResources {
public:
    bool isRotationSystemStarted() override { return rotation; }
    bool isFeedSystemStarted() override { return feed; }
    bool isAuxilarySystemStarted() override { return auxiliary; }
    bool isLubeSystemStarted() override { return lube; }
    bool rotation = true;
    bool feed = true;
    bool auxiliary = true;
    bool lube = true;
};

} // namespace motortest

#endif
