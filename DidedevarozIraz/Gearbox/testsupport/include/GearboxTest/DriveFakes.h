// Recording stand-ins of the key LEDs and the auxiliary valve for the drive
// tests.
#ifndef GEARBOXTEST_DRIVEFAKES_H
#define GEARBOXTEST_DRIVEFAKES_H

#include <map>
#include <string>
#include <vector>

#include "Gearbox/IAuxValve.h"
#include "Gearbox/IKeyLed.h"

namespace rb::test {

// Records "on 122", "off 122", "set 122 2" in call order.
class RecordingKeyLed : public gearbox::IKeyLed {
public:
    void ledOn(long key) override { calls.push_back("on " + std::to_string(key)); }
    void ledOff(long key) override { calls.push_back("off " + std::to_string(key)); }
    void setLed(long key, long value) override
    {
        calls.push_back("set " + std::to_string(key) + " " + std::to_string(value));
    }
    std::vector<std::string> calls;
};

// Counts the requests and releases per user and tells who holds the valve.
class CountingAuxValve : public IAuxValve {
public:
    void request(long user) override
    {
        ++requests[user];
        held[user] = true;
    }
    void release(long user) override
    {
        ++releases[user];
        held[user] = false;
    }
    bool isHeld(long user) const
    {
        const auto found = held.find(user);
        return found != held.end() && found->second;
    }
    std::map<long, int> requests;
    std::map<long, int> releases;
    std::map<long, bool> held;
};

} // namespace rb::test

#endif
