/*
 * Sets the menu control limit and adds panel modules 160 to 163 while the start-up object is
 * constructed.
 */
#include "helvik/HelvikStartupRaiseBoring.h"

#include "Gui/Menu.h"

namespace {

constexpr std::int32_t kRaiseBoringPanelDecoders[] = {160, 161, 162, 163};

} // namespace

HelvikStartupRaiseBoring::HelvikStartupRaiseBoring()
{
    Menu::setMaxControls(kMaxMenuControls);
    for (std::int32_t module : kRaiseBoringPanelDecoders) {
        addPanelModule(0, module);
    }
}

// The answer depends on the OpSim mode, which runHelvik sets before startSimulation.
bool HelvikStartupRaiseBoring::createsExtendedDisplayNet(std::int32_t display) const
{
    return display == 0 && !isOpSimMode();
}
