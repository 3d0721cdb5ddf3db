// The simulated operator panel on the decoders of one module type, which
// the decoder type declares beside its setters as kOpPanel and names in
// its hooks (SimulatedModuleHooks.h): the panel type
// of the operator-panel map that has it, its LEDs (count, first channel,
// which is the panel's LED channel base, and channel type), its feed
// outputs and the channel types of its lever axes, lever switches and
// analog lever inputs. OpSim makes the panels of the type, OpSimPanelBuilder
// their signals.
#ifndef HELVIKBASE_OPPANEL_OPSIMPANELTYPE_H
#define HELVIKBASE_OPPANEL_OPSIMPANELTYPE_H

#include <cstdint>

struct OpSimPanelFeed {
    std::int32_t ioType;
    std::int32_t channel;
    const char* name;
    bool analog;
};

struct OpSimPanelType {
    static constexpr int kMaxFeeds = 4;

    std::int32_t panelType;
    std::int32_t leds;
    std::int32_t firstLed;
    std::int32_t ledType;
    // The feed outputs, and whether their group header ("LED feed on
    // <module>") comes before them (else after them).
    OpSimPanelFeed feeds[kMaxFeeds];
    int feedCount;
    bool feedHeaderFirst;
    std::int32_t leverAxisType;
    std::int32_t digitalInType;
    std::int32_t analogInType;
};

#endif
