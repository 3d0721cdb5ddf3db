// Simulated inputs and outputs on the nets of the operator-panel tests, the
// tests' fixture, and an operator-panel map of two DecT2 panels (panel 0:
// units 160 and 161, panel 1: units 162 and 163, the second unit of each
// from key 1000).
#ifndef HELVIKBASE_TESTS_OPPANEL_PANELTESTSUPPORT_H
#define HELVIKBASE_TESTS_OPPANEL_PANELTESTSUPPORT_H

#include <gtest/gtest.h>

#include <cstdint>

#include "HelvikBase/ItemDescriptor.h"
#include "HelvikBase/Net.h"
#include "HelvikBase/Nets.h"
#include "HelvikBase/SimulatedInputItem.h"
#include "HelvikBase/SimulatedOutputItem.h"
#include "HelvikModuleInfoFixture.h"
#include "HelvikTestSupport.h"
#include "ItemTestSupport.h"
#include "ZelGeneral/can/OpPanel.h"
#include "ZelGeneral/can/OpPanelMap.h"

namespace helviktest {

inline ItemDescriptor panelItem(std::int32_t ioType, std::int32_t signal, std::int32_t net, std::int32_t unit,
                                std::int32_t channel)
{
    return itemDescriptor(ioType, signal, net, unit, channel, {"B---", "PANEL_SIGNAL", "OP panel decoders"});
}

// The net of the slot, made (without modules) when the slot is empty.
inline Net& panelNet(std::int32_t slot)
{
    Net* net = nullptr;
    if (!Nets::instance()->getNet(slot, net)) {
        net = new Net(static_cast<std::uint16_t>(slot));
        Nets::instance()->setNet(slot, net);
    }
    return *net;
}

inline SimulatedAinItem* analogInput(std::int32_t ioType, std::int32_t signal, std::int32_t net = 0,
                                     std::int32_t channel = 0)
{
    auto* item = new SimulatedAinItem(panelItem(ioType, signal, net, 0, channel));
    panelNet(net).getInputs().addAnalogInput(item);
    return item;
}

inline SimulatedDiginItem* digitalInput(std::int32_t ioType, std::int32_t signal, std::int32_t net = 0,
                                        std::int32_t channel = 0)
{
    auto* item = new SimulatedDiginItem(panelItem(ioType, signal, net, 0, channel));
    panelNet(net).getInputs().addDigitalInput(item);
    return item;
}

inline SimulatedDigOutItem* digitalOutput(std::int32_t ioType, std::int32_t signal, std::int32_t unit,
                                          std::int32_t channel)
{
    auto* item = new SimulatedDigOutItem(panelItem(ioType, signal, 0, unit, channel));
    panelNet(0).getOutputs().addDigitalOutput(item);
    return item;
}

class TwoPanelMap : public OpPanelMap {
protected:
    void fill() override
    {
        reservePanels(0, 2);
        for (std::int32_t index = 0; index < 2; ++index) {
            OpPanel panel;
            panel.type = OpPanel::kDecT2Panel;
            panel.enabled = 1;
            panel.unit = 10 + index;
            panel.setSlot(0, 160 + 2 * index, 0, 0);
            panel.setSlot(1, 161 + 2 * index, 1000, 0);
            addPanel(index, panel);
        }
    }
};

// The world of a panel test: DecT2 units 0 to 3 on the central net and
// unit 0 on boom 0, the only active boom, with the failed checks recorded.
class PanelTest : public ::testing::Test {
protected:
    PanelTest()
    {
        units.setUnits(UnitFamily::DecT2, -1, {0, 1, 2, 3});
        units.setUnits(UnitFamily::DecT2, 0, {0});
        units.setActiveBooms({0});
    }

    Shell shell;
    SimulatorModuleInfo moduleInfo;
    Checks checks;
    TestUnits units;
};

} // namespace helviktest

#endif
