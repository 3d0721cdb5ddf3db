// IMotorKeyLed: the LED of a motor's start key, as the motor machines switch
// it (mode 2 while a start is in progress). The program serves it through
// the key-LED facade (Base/keyled/IKeyLed.h); the tests record it.
#ifndef MOTORCONTROLFSM_IMOTORKEYLED_H
#define MOTORCONTROLFSM_IMOTORKEYLED_H

#include <cstdint>

class IMotorKeyLed {
public:
    virtual void ledOn(std::int32_t key) = 0;
    virtual void ledOff(std::int32_t key) = 0;
    virtual void setLed(std::int32_t key, std::int32_t mode) = 0;

protected:
    ~IMotorKeyLed() = default;
};

#endif
