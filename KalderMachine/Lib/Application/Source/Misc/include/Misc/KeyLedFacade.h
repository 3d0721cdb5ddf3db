// kalder::misc::KeyLedFacade: the key-LED operations of the machine
// functions (rb::gearbox::IKeyLed) over the base system's key-LED facade,
// which it builds for each call. The machine functions take the operations
// as a seam and use this one unless they are given another.
#ifndef MISC_KEYLEDFACADE_H
#define MISC_KEYLEDFACADE_H

#include "Gearbox/IKeyLed.h"

namespace kalder::misc {

class KeyLedFacade : public rb::gearbox::IKeyLed {
public:
    // One object for the whole program.
    static KeyLedFacade* instance();

    void ledOn(long key) override;
    void ledOff(long key) override;
    void setLed(long key, long value) override;

protected:
    virtual ~KeyLedFacade() = default;
};

} // namespace kalder::misc

#endif
