/*
 * Forwards key LED calls to the object that ::IKeyLed() returns, narrowing the long arguments to
 * 32 bits on the way.
 */
#include "Misc/KeyLedFacade.h"

#include <cstdint>

#include "Base/keyled/IKeyLed.h"

namespace kalder::misc {

KeyLedFacade* KeyLedFacade::instance()
{
    // Created on the first call and not deleted at program exit, so the pointer stays valid during
    // static destruction.
    static KeyLedFacade* const s_facade = new KeyLedFacade();
    return s_facade;
}

void KeyLedFacade::ledOn(long key)
{
    ::IKeyLed().ledOn(static_cast<std::int32_t>(key));
}

void KeyLedFacade::ledOff(long key)
{
    ::IKeyLed().ledOff(static_cast<std::int32_t>(key));
}

void KeyLedFacade::setLed(long key, long value)
{
    ::IKeyLed().setLed(static_cast<std::int32_t>(key), static_cast<std::int32_t>(value));
}

} // namespace kalder::misc
