// HelvikStartup: the start-up options of the simulator, which a rig's
// program entry derives from and hands to startSimulation:
//
// - panelModules: per net (0 the central net, 1 to 4 the boom nets) the
//   module numbers that the operator-panel simulator simulates; the I/O
//   simulator leaves them out, the operator-panel simulator keeps only them;
// - otherModules: per net further module numbers the I/O simulator leaves
//   out;
// - the net mode of the central net, of the four boom nets and of the three
//   display nets: the first byte of each net's parameter block;
// - opSimMode: the operator-panel mode.
//
// The three questions answer false here; a rig answers them for its nets.
#ifndef HELVIKBASE_HELVIKSTARTUP_H
#define HELVIKBASE_HELVIKSTARTUP_H

#include <cstdint>

#include "ZelBasic/ZelList.h"
#include "ZelBasic/ZelMap.h"
#include "ZelBasic/ZelVector.h"
#include "ZelGeneral/database/ZelDataBase.h"

class HelvikStartup {
public:
    static constexpr std::int32_t kNets = 5;
    static constexpr std::int32_t kBooms = 4;
    static constexpr std::int32_t kDisplays = 3;

    typedef ZelList<std::int32_t> ModuleList;

    HelvikStartup();
    virtual ~HelvikStartup();

    // The boom's CAN net uses 29-bit identifiers.
    virtual bool usesExtendedBoomNet(std::int32_t boom) const;
    // A display net with 11-bit identifiers is created for display 0 to 2.
    virtual bool createsDisplayNet(std::int32_t display) const;
    // A display net with 29-bit identifiers is created for display 0 to 2.
    virtual bool createsExtendedDisplayNet(std::int32_t display) const;

    // The central mode and every boom and display mode.
    void setNetModes(std::uint8_t mode);
    // Appends to the panel modules of net 0 to 4; another net is the list
    // vector's failed check, and the number goes to a list nobody reads.
    void addPanelModule(std::int32_t net, std::int32_t moduleNumber);

    const ModuleList& getPanelModules(std::int32_t net) const { return m_panelModules[net]; }
    const ModuleList& getOtherModules(std::int32_t net) const { return m_otherModules[net]; }
    std::uint8_t getNetMode() const { return m_netMode; }
    std::uint8_t getBoomNetMode(HwUnitNo boom) const;
    std::uint8_t getDisplayNetMode(HwUnitNo display) const;
    bool isOpSimMode() const { return m_opSimMode; }
    void setOpSimMode(bool on) { m_opSimMode = on; }

protected:
    ZelVector<ModuleList>& otherModules() { return m_otherModules; }

private:
    ZelVector<ModuleList> m_panelModules;
    ZelVector<ModuleList> m_otherModules;
    std::uint8_t m_netMode = 0;
    ZelMap<HwUnitNo, std::uint8_t> m_boomNetModes;
    ZelMap<HwUnitNo, std::uint8_t> m_displayNetModes;
    bool m_opSimMode = false;
};

#endif
