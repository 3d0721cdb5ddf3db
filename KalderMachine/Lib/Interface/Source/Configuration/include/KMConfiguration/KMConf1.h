// KMConf1: the machine options of SYSCONF.TXT, configuration id 0, fifteen
// items (every default 0):
//
//     index  key                               range
//     0      USE_DRILL_FEED_CONTROL            0..1
//     1      USE_AUTO_DRILLING                 0..1
//     2      USE_AUTO_THREADING                0..1
//     3      USE_MWD                           0..1
//     4      (no key: never set by the file)   0..0
//     5      USE_OIL_LEAK_DETECTION            0..1
//     6      USE_AUSTRALIA_ALARMS              0..1
//     7      USE_AIR_COMPRESSOR                0..1
//     8      DIESEL_ENGINE_TYPE                0..2
//     9      USE_CARD_LOGIN                    0..1
//     10     USE_PIPELOADER_PLUNGE_MECHANISM   0..1
//     11     USE_VARDEN                        0..1
//     12     USE_WATER_SYSTEM                  0..2
//     13     USE_LUBE_SYSTEM                   0..2
//     14     USE_LUBE_LOW_TEMP_SYSTEM          0..1
//
// Packed into the configuration frame the items take 18 bits after the id
// byte. The water and lubrication systems know the types 0 and 1 only; the
// range keeps 2 so that existing files still load. A stored 2 is reported
// once, at the first call of its getter, and answered as 0 from then on
// (the machine asks these options every cycle).
#ifndef KMCONFIGURATION_KMCONF1_H
#define KMCONFIGURATION_KMCONF1_H

#include <atomic>

#include "ZelGeneral/database/Configuration.h"

class KMConf1 : public Configuration {
public:
    static constexpr int kCfgId = 0;
    enum Option {
        USE_DRILL_FEED_CONTROL,
        USE_AUTO_DRILLING,
        USE_AUTO_THREADING,
        USE_MWD,
        UNUSED_4,
        USE_OIL_LEAK_DETECTION,
        USE_AUSTRALIA_ALARMS,
        USE_AIR_COMPRESSOR,
        DIESEL_ENGINE_TYPE,
        USE_CARD_LOGIN,
        USE_PIPELOADER_PLUNGE_MECHANISM,
        USE_VARDEN,
        USE_WATER_SYSTEM,
        USE_LUBE_SYSTEM,
        USE_LUBE_LOW_TEMP_SYSTEM,
        kOptionCount
    };

    // Enters the configuration list and declares the fourteen keys.
    KMConf1();
    ~KMConf1() override;

    bool isDrillFeedControlUsed() const { return value(USE_DRILL_FEED_CONTROL) != 0; }
    bool isAutoDrillingUsed() const { return value(USE_AUTO_DRILLING) != 0; }
    bool isAutoThreadingUsed() const { return value(USE_AUTO_THREADING) != 0; }
    bool isMwdUsed() const { return value(USE_MWD) != 0; }
    bool isOilLeakDetectionUsed() const { return value(USE_OIL_LEAK_DETECTION) != 0; }
    bool isAustraliaAlarmsUsed() const { return value(USE_AUSTRALIA_ALARMS) != 0; }
    bool isAirCompressorUsed() const { return value(USE_AIR_COMPRESSOR) != 0; }
    bool isCardLoginUsed() const { return value(USE_CARD_LOGIN) != 0; }
    bool isPipeloaderPlungeMechanismUsed() const { return value(USE_PIPELOADER_PLUNGE_MECHANISM) != 0; }
    bool isVardenUsed() const { return value(USE_VARDEN) != 0; }
    bool isLubeLowTempSystemUsed() const { return value(USE_LUBE_LOW_TEMP_SYSTEM) != 0; }
    // 0, 1 or 2; anything else is a failed check and 0.
    long getDieselEngineType() const;
    // 0 or 1; anything else is reported once and answered as 0.
    long getWaterSystemType() const;
    long getLubeSystemType() const;

    // The I/O variant set of the unit of the module index: 0x1AFF00 for 0 to
    // 2, 0 for -1, and a failed check and 0 for any other index.
    std::int64_t getIoVariantMask(long moduleIndex) const;

private:
    std::int32_t value(Option option) const { return getItem(option).value; }
    long systemType(Option option, std::atomic<bool>& reported) const;

    mutable std::atomic<bool> m_waterReported{false};
    mutable std::atomic<bool> m_lubeReported{false};
};

#endif
