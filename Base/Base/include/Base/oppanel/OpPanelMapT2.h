// The two operator-panel layouts of the base system, filled from the system
// configuration when the map is initialised (OpPanelMap.h):
//
// OpPanelMapT2, panels of DecT2 decoders (type 1, key matrix 0):
//
//     panel  own unit  slots (unit: first key)   active when
//     0      10        160: 0, 161: 1000          DISP_1 active, DecT2 0 and 1 present
//     1      11        162: 0, 163: 1000          DISP_2 active, DecT2 2 and 3 present
//     2      12        164: 0, 165: 1000          DISP_3 active, DecT2 4 and 5 present
//     4      -1        160: 6000                  DecT2 0 on the own boom
//
// OpPanelMapT3, panels of DecT3 decoders (type 3, key matrix 2), no boom
// application panel:
//
//     0      10        190: 0                     DISP_1 active, DecT3 0 present
//     1      11        191: 0                     DISP_2 active, DecT3 1 present
//     2      12        192: 0                     DISP_3 active, DecT3 2 present
//
// A panel whose display is not active stays disabled and its decoders are
// disabled in the system configuration (an entry other than 0 becomes -1),
// even once the configuration is settled. Panels are entered whether
// active or not. The own boom is the own module index + 1.
#ifndef BASE_OPPANEL_OPPANELMAPT2_H
#define BASE_OPPANEL_OPPANELMAPT2_H

#include <cstdint>
#include <memory>

#include "ZelGeneral/can/OpPanelMap.h"

class SystemConfiguration;

class OpPanelMapT2 : public OpPanelMap {
public:
    // The configuration is not owned and must outlive initialise.
    explicit OpPanelMapT2(SystemConfiguration& configuration) : m_configuration(configuration) {}

protected:
    void fill() override;

private:
    SystemConfiguration& m_configuration;
};

class OpPanelMapT3 : public OpPanelMap {
public:
    explicit OpPanelMapT3(SystemConfiguration& configuration) : m_configuration(configuration) {}

protected:
    void fill() override;

private:
    SystemConfiguration& m_configuration;
};

// The start-up's map: panel type 0 builds OpPanelMapT2, 1 OpPanelMapT3, each
// initialised at once; another type is a failed check with the value and no
// map (null). Null as well, without a new map, when one exists already.
std::unique_ptr<OpPanelMap> buildOpPanelMap(std::int32_t panelType, SystemConfiguration& configuration);

#endif
