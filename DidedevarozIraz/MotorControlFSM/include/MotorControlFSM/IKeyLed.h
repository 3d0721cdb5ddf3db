// IKeyLed: the LED of an operator key, on every key-LED driver. The motor
// machines pass mode 2 while a start is in progress.
#ifndef MOTORCONTROLFSM_IKEYLED_H
#define MOTORCONTROLFSM_IKEYLED_H

#include <cstdint>

class IKeyLed {
public:
    virtual void ledOn(std::int32_t key) = 0;
    virtual void ledOff(std::int32_t key) = 0;
    virtual void setLed(std::int32_t key, std::int32_t mode) = 0;

protected:
    ~IKeyLed() = default;
};

#endif
