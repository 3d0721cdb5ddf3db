// HelvikStartupRaiseBoring: the raise-boring rig's start-up options of the
// simulator. Every menu of the window holds up to 800 controls; the central
// net's panel modules are the four decoders of the operator panels (module
// numbers 160 to 163, "DecT2_1" to "DecT2_4"), which an operator-panel
// simulator beside this one simulates; and the net of display 0 is a
// 29-bit net (the engine's) unless in operator-panel mode. No other display
// net and no 29-bit boom net exists.
#ifndef HELVIK_HELVIKSTARTUPRAISEBORING_H
#define HELVIK_HELVIKSTARTUPRAISEBORING_H

#include "HelvikBase/HelvikStartup.h"

class HelvikStartupRaiseBoring : public HelvikStartup {
public:
    static constexpr int kMaxMenuControls = 800;

    // Before any menu exists.
    HelvikStartupRaiseBoring();

    bool createsExtendedDisplayNet(std::int32_t display) const override;
};

#endif
