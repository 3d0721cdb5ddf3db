// SystemUnitLayout: an ISystemConfiguration that holds the values in effect
// of the control-unit entries of SYSCONF.TXT (DISP_1 to DISP_3, CCI_1,
// BOOM_1 to BOOM_4), at their defaults until set: BOOM_1 1, all others 0,
// which is what a program without its file runs with. Module numbers come
// from the installed module information; the alive flags from the unit
// status (UnitStatusClient, the module as a whole).
//
//     SystemUnitLayout layout;
//     layout.setBoom(1, 1);                 // BOOM_2 configured and active
//     SystemConfigurationProvider::instance()->setConfiguration(&layout);
//
// Set the entries during start-up; afterwards the queries may run on any
// thread.
#ifndef BASE_DATABASE_SYSTEMUNITLAYOUT_H
#define BASE_DATABASE_SYSTEMUNITLAYOUT_H

#include <cstdint>

#include "Base/database/ISystemConfiguration.h"
#include "ZelGeneral/can/UnitStatusClient.h"

class SystemUnitLayout : public ISystemConfiguration {
public:
    static constexpr std::int32_t kBooms = 4;
    static constexpr std::int32_t kDisplays = 3;

    SystemUnitLayout();
    explicit SystemUnitLayout(const UnitStatusClient& unitStatus);

    // Boom 0..3 and display 0..2; another number is a failed check and
    // changes nothing.
    void setBoom(HwUnitNo unit, std::int32_t value);
    void setDisplay(std::int32_t display, std::int32_t value);
    void setCci(std::int32_t value) { m_cci = value; }

    std::int32_t getConfiguredBoomUnits(ZelList<HwUnitNo>& units) const override;
    std::int32_t getActiveBoomUnits(ZelList<HwUnitNo>& units) const override;
    bool isBoomActive(HwUnitNo unit) const override;
    std::int32_t getActiveMainModuleNumbers(ZelList<std::int32_t>& modules) const override;
    bool isModuleAlive(std::int32_t moduleNumber) const override;
    bool isCciConfigured() const override { return m_cci != 0; }

private:
    std::int32_t m_booms[kBooms];
    std::int32_t m_displays[kDisplays];
    std::int32_t m_cci;
    UnitStatusClient m_unitStatus;
};

#endif
