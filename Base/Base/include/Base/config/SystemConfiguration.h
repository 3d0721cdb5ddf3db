// SystemConfiguration: the unit layout of SYSCONF.TXT (configuration id 171)
// and the owner of the eight module presence configurations
// (SystemConfigurations.h), which it creates right after itself, in order,
// and destroys with itself. Its 32 entries, in this order (the packing
// order and the order of the rewritten lines):
//
//     index  key                              range   default  unit number
//     0..2   DISP_1 .. DISP_3                 -1..1   0        10..12
//     3      CCI_1                            -1..1   0        7
//     4      PCCARD_ON_APP                    0..1    0        -
//     5      BOOM_1                           -1..1   1        0
//     6..8   BOOM_2 .. BOOM_4                 -1..1   0        1..3
//     9..12  CENTRAL_RES_1 .. CENTRAL_RES_4   0..1    0        30..33
//     13     CENTRAL_MU_1                     0..1    0        90
//     14,15  CENTRAL_MUT2_1, CENTRAL_MUT2_2   0..1    0        91, 92
//     16..23 CENTRAL_POWIO_1 .. _8            0..1    0        220..227
//     24..31 CENTRAL_PWMIO_1 .. _8            0..1    0        230..237
//
// A value in effect other than 0 means configured, above 0 active; -1 is
// configured but disabled (disable and remove below). List queries empty
// the given list first and answer its count; module numbers come from the
// module information (getModuleNumber), the CCI is module 7. Unit keys in
// the alive queries are the unit number with the boom index (or -1 for the
// central system) in the high half (makeUnitId).
//
// Creating one installs it in SystemConfigurationProvider, through which
// the database asks; destroying it goes back to the default layout.
//
// Start-up milestones of the configuration base, under the names the
// start-up code uses elsewhere: "settled" is Configuration::
// isConfigurationChecked (start state 1), "I/O initialised" is Configuration::
// setSystemPrestarted (start state 7). Once settled the disable operations
// refuse and removeUnit needs force.
#ifndef BASE_CONFIG_SYSTEMCONFIGURATION_H
#define BASE_CONFIG_SYSTEMCONFIGURATION_H

#include <array>
#include <cstdint>
#include <memory>

#include "Base/config/PresenceConfiguration.h"
#include "Base/config/SystemConfigurations.h"
#include "Base/database/ISystemConfiguration.h"
#include "Base/iomodules/IoModuleCodes.h"
#include "ZelGeneral/can/UnitStatusClient.h"

class SystemConfiguration : public PresenceConfiguration, public ISystemConfiguration {
public:
    static constexpr int kCfgId = 171;
    enum SystemParam {
        DISP_1,
        DISP_2,
        DISP_3,
        CCI_1,
        PCCARD_ON_APP,
        BOOM_1,
        BOOM_2,
        BOOM_3,
        BOOM_4,
        CENTRAL_RES_1,
        CENTRAL_MU_1 = CENTRAL_RES_1 + 4,
        CENTRAL_MUT2_1,
        CENTRAL_POWIO_1 = CENTRAL_MUT2_1 + 2,
        CENTRAL_PWMIO_1 = CENTRAL_POWIO_1 + 8,
        ITEM_COUNT = CENTRAL_PWMIO_1 + 8
    };
    static constexpr std::int32_t kDisplays = 3;

    SystemConfiguration();
    explicit SystemConfiguration(const UnitStatusClient& unitStatus);
    ~SystemConfiguration() override;

    // The program's system configuration: the one that installed itself in
    // the SystemConfigurationProvider; null while only the provider's
    // default layout is there.
    static const SystemConfiguration* installed();

    // Marks itself and SystemConfiguration2 to 8 as loaded.
    void accept() override;
    // Its own values and those of SystemConfiguration2 to 8 go back to the
    // defaults.
    void restoreDefaults() override;

    // The presence configuration of the number: 0 this one, 1..8
    // SystemConfiguration1..8; another number is a failed check and answers
    // this one.
    PresenceConfiguration& presence(std::int32_t configuration);
    const PresenceConfiguration& presence(std::int32_t configuration) const;

    // Display 0..2 and boom 0..3; another number is a failed check, false.
    bool isDisplayConfigured(std::int32_t display) const;
    bool isDisplayActive(std::int32_t display) const;
    bool isBoomConfigured(std::int32_t boom) const;
    bool isBoomActive(HwUnitNo boom) const override;
    bool isCciConfigured() const override { return value(CCI_1) != 0; }
    bool isCciActive() const { return value(CCI_1) > 0; }
    bool isPcCardOnApp() const { return value(PCCARD_ON_APP) != 0; }
    std::int32_t getMachineType() const { return m_config1->getMachineType(); }
    bool isCentralUnitAlive(std::int32_t unit) const;

    std::int32_t getActiveDisplays(ZelList<std::int32_t>& list) const;
    std::int32_t getActiveBoomUnits(ZelList<HwUnitNo>& list) const override;
    std::int32_t getConfiguredBoomUnits(ZelList<HwUnitNo>& list) const override;
    // The positions of the active modules of a module type on the central
    // net and on boom 0..3, from the type's presence items (its description,
    // Base/iomodules/IoModuleTypes.h); none for a type without items there.
    // Another boom is a failed check and an empty list.
    std::int32_t getActiveCentralModules(std::int32_t typeCode, ZelList<std::int32_t>& list) const;
    std::int32_t getActiveBoomModules(std::int32_t typeCode, std::int32_t boom, ZelList<std::int32_t>& list) const;
    std::int32_t getDccmApps(ZelList<std::int32_t>& list) const { return m_config4->listDccmApplications(list); }

    // Active displays (type 1), active booms (type 0), then 7 when the CCI
    // is active.
    std::int32_t getActiveMainModuleNumbers(ZelList<std::int32_t>& list) const override;
    // 0, 1, 2, 3, 10, 11, 12, 7.
    std::int32_t getAllMainModuleNumbers(ZelList<std::int32_t>& list) const;
    // Active displays, booms, then the central I/O type 2, resolvers, DEC
    // type 2, MU, MU type 2, DEC type 3, power, PWM and MMI I/O modules,
    // then 7 when the CCI is active.
    std::int32_t getCentralModuleNumbers(ZelList<std::int32_t>& list) const;
    // The active I/O type 2, resolver, DEC type 2, DEC type 3, power, PWM
    // and MMI I/O modules of the boom.
    std::int32_t getBoomModuleNumbers(std::int32_t boom, ZelList<std::int32_t>& list) const;
    // Every active unit answers alive (CCI, displays, central modules, then
    // each active boom and its modules); false at the first that does not.
    bool areAllConfiguredUnitsAlive() const;
    bool isModuleAlive(std::int32_t moduleNumber) const override;

    // Set the entry to -1 when it is not 0; refused after the configuration
    // was settled.
    void disableDisplay(std::int32_t display);
    void disableCci();
    void disableBoom(std::int32_t boom);
    // Marks one unit as not present: boom -1 looks the unit up among the
    // own entries, else hands it to the presence configurations that the
    // descriptions name for their central positions (4, 5 and 8); boom
    // 0..3 hands it to SystemConfiguration2 to 8. Refused
    // after the configuration was settled unless forced.
    void removeUnit(std::int32_t unit, std::int32_t boom, bool force);

private:
    std::int32_t value(std::int32_t index) const { return getItem(index).value; }
    bool unitAlive(std::int32_t unit, std::int32_t boom) const;
    // SystemConfiguration2 to 8, the ones that accept, restore and remove
    // with it.
    using ModulePresence = std::array<PresenceConfiguration*, kPresenceConfigurations - 1>;
    ModulePresence modulePresence();
    // Sets the entry to -1 unless it is 0.
    void disableEntry(std::int32_t index);
    // The active displays, the active booms, with centralModules the central
    // modules of the central module lists, then the CCI when it is active.
    std::int32_t listModuleNumbers(bool centralModules, ZelList<std::int32_t>& list) const;
    void appendModules(std::int32_t moduleType, const ZelList<std::int32_t>& positions,
                       ZelList<std::int32_t>& list) const;

    UnitStatusClient m_unitStatus;
    ZelMap<long, std::int32_t> m_units;
    // SystemConfiguration1..8 at 0..7.
    std::array<std::unique_ptr<PresenceConfiguration>, kPresenceConfigurations> m_configs;
    SystemConfiguration1* m_config1;
    SystemConfiguration4* m_config4;
};

#endif
