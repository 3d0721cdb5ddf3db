// OpSimPanelBuilder: the simulated operator panels built from the program's
// operator-panel map. For every key-matrix unit of every panel (0-7, in the
// map's two sets) it adds the decoder's LED and feed outputs to the
// simulated I/O lists, and for each lever of that unit the lever's inputs
// with their axes, buttons and sliders to the panel's SimulatedOpPanel
// through OpSim. Set 0 panels get their signals on net 0, set 1 panels on
// net 1; every signal has a new id of the BaseIoIdFactory, the tag "B---"
// and the current group header ("Levers on<module>", "LED1 - 15 on
// <module>", "LED feed on <module>").
//
//     a decoder unit: the LEDs and feed outputs of the panel of its decoder
//         type (opPanel of its hooks, OpSimPanelType.h)
//     lever axis a of lever L on panel p: "OP<p>_<L>_<X|Y|Z>" + "_SIG" (the
//         main input), "_MP" (middle-position switch, kind 1) or "_NEG"
//         (twin, kind 2; negated slider signal, kind 3)
//     lever button b: "B<b>" with the bitmap BMP_OPSIM_LEVER_BUTTON
//
// A missing map, id factory or module information is a failed check naming
// it ("pOpPanelMap", "pBaseIoIdFactory", "pSystem"); such a builder builds
// nothing. Runs on the start-up thread.
#ifndef HELVIKBASE_OPPANEL_OPSIMPANELBUILDER_H
#define HELVIKBASE_OPPANEL_OPSIMPANELBUILDER_H

#include <cstdint>
#include <string>

#include "Base/oppanel/IOpPanelBuilder.h"
#include "HelvikBase/oppanel/OpSimPanelType.h"
#include "ZelBasic/ZelList.h"
#include "ZelGeneral/can/OpPanel.h"

class BaseIoIdFactory;
class OpPanelMap;
namespace zel {
class IModuleInfo;
}

class OpSimPanelBuilder : public IOpPanelBuilder {
public:
    OpSimPanelBuilder(const OpPanelMap* map, BaseIoIdFactory* ids, const zel::IModuleInfo* system);

    void build() override;

private:
    struct Place {
        std::int32_t kind;
        std::int32_t panel;
        const OpSimPanelType* type;
        std::int32_t moduleIndex;
        std::string moduleName;
        std::string group;
    };

    void buildUnit(std::int32_t kind, std::int32_t panel, std::int32_t unit, const ZelList<OneOpPanelLever>& levers);
    void addLedGroup(Place& place);
    void addFeeds(Place& place);
    void buildLever(const Place& place, const OneOpPanelLever& lever);
    std::int32_t buildAxis(const Place& place, const OneOpPanelLever& lever, std::int32_t slot,
                           const OneOpPanelLeverAxis& axis);
    void buildButton(const Place& place, const OneOpPanelLever& lever, std::int32_t slot, std::int32_t channel);
    void header(Place& place, const std::string& group);
    void add(const Place& place, bool input, bool analog, std::int32_t ioType, std::int32_t id,
             std::int32_t channel, const std::string& name);

    const OpPanelMap* m_map;
    BaseIoIdFactory* m_ids;
    const zel::IModuleInfo* m_system;
};

// Hands out one OpSimPanelBuilder over the program's operator-panel map,
// id factory and module information, made on the first request.
class OpSimPanelBuilderFactory : public IOpPanelBuilderFactory {
public:
    OpSimPanelBuilderFactory() = default;
    ~OpSimPanelBuilderFactory() override;
    OpSimPanelBuilderFactory(const OpSimPanelBuilderFactory&) = delete;
    OpSimPanelBuilderFactory& operator=(const OpSimPanelBuilderFactory&) = delete;

    IOpPanelBuilder* getBuilder() override;

private:
    OpSimPanelBuilder* m_builder = nullptr;
};

#endif
