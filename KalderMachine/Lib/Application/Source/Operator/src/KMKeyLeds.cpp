/*
 * Switches key LEDs by creating a temporary IKeyLed for each call, so one process-wide KMKeyLeds
 * object serves every caller.
 */
#include "Operator/IKMKeyLeds.h"

#include "Base/keyled/IKeyLed.h"

namespace km {

KMKeyLeds* KMKeyLeds::instance()
{
    static KMKeyLeds leds;
    return &leds;
}

void KMKeyLeds::ledOn(std::int32_t key)
{
    IKeyLed().ledOn(key);
}

void KMKeyLeds::ledOff(std::int32_t key)
{
    IKeyLed().ledOff(key);
}

void KMKeyLeds::ledOnAtPanel(std::int32_t key, std::int32_t panel)
{
    IKeyLed().panelLedOn(key, panel);
}

} // namespace km
