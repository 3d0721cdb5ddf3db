// The eight module presence configurations of SYSCONF.TXT, owned by
// SystemConfiguration (SystemConfiguration.h), which creates them in this
// order right after itself. Items (index: key), every presence item 0..1
// with default 0; b is the boom 1..4, p the position 1..8 (1..4 for the
// resolvers); position p of a kind sits at node base + p - 1:
//
//     1  187   0: USE_MACHINE_TYPE (0..255)
//     2  180   0..15: BOOMb_RES_p (boom nodes 30..33); 16..19: CCI1_RES_p (no node)
//     3  184   0..31: BOOMb_IOT2_p (boom nodes 170..177)
//     4  188   0..7: CENTRAL_DECT2_p (central 160..167); 8..15: CENTRAL_IOT2_p
//              (central 170..177); 16..47: BOOMb_DECT2_p (boom 160..167);
//              48..52: USE_DCCM_ON_APPn, n 1..5 (no node)
//     5  190   0..7: CENTRAL_DECT3_p (central 190..197); 8..39: BOOMb_DECT3_p (boom 190..197)
//     6  195   0..31: BOOMb_POWIO_p (boom 220..227)
//     7  196   0..31: BOOMb_PWMIO_p (boom 230..237)
//     8  197   0..7: CENTRAL_MMIIO_p (central 240..247); 8..39: BOOMb_MMIIO_p (boom 240..247)
//
// The list queries answer positions (0-based within the group), not node
// numbers.
#ifndef BASE_CONFIG_SYSTEMCONFIGURATIONS_H
#define BASE_CONFIG_SYSTEMCONFIGURATIONS_H

#include <cstddef>
#include <cstdint>
#include <tuple>

#include "Base/config/PresenceConfiguration.h"

class SystemConfiguration1 : public PresenceConfiguration {
public:
    static constexpr int kCfgId = 187;
    enum SystemParam { USE_MACHINE_TYPE, ITEM_COUNT };
    SystemConfiguration1();
    std::uint8_t getMachineType() const { return static_cast<std::uint8_t>(getItem(USE_MACHINE_TYPE).value); }
};

class SystemConfiguration2 : public PresenceConfiguration {
public:
    static constexpr int kCfgId = 180;
    enum SystemParam { BOOM1_RES_1 = 0, CCI1_RES_1 = 16, ITEM_COUNT = 20 };
    SystemConfiguration2();
};

class SystemConfiguration3 : public PresenceConfiguration {
public:
    static constexpr int kCfgId = 184;
    enum SystemParam { BOOM1_IOT2_1 = 0, ITEM_COUNT = 32 };
    SystemConfiguration3();
};

class SystemConfiguration4 : public PresenceConfiguration {
public:
    static constexpr int kCfgId = 188;
    enum SystemParam {
        CENTRAL_DECT2_1 = 0,
        CENTRAL_IOT2_1 = 8,
        BOOM1_DECT2_1 = 16,
        USE_DCCM_ON_APP1 = 48,
        ITEM_COUNT = 53
    };
    SystemConfiguration4();
    std::int32_t listCentralModules(ZelList<std::int32_t>& positions) const
    {
        return listPresent(CENTRAL_DECT2_1, 8, positions);
    }
    std::int32_t listCentralIoT2Modules(ZelList<std::int32_t>& positions) const
    {
        return listPresent(CENTRAL_IOT2_1, 8, positions);
    }
    std::int32_t listDccmApplications(ZelList<std::int32_t>& positions) const
    {
        return listPresent(USE_DCCM_ON_APP1, 5, positions);
    }
};

class SystemConfiguration5 : public PresenceConfiguration {
public:
    static constexpr int kCfgId = 190;
    enum SystemParam { CENTRAL_DECT3_1 = 0, BOOM1_DECT3_1 = 8, ITEM_COUNT = 40 };
    SystemConfiguration5();
    std::int32_t listCentralModules(ZelList<std::int32_t>& positions) const
    {
        return listPresent(CENTRAL_DECT3_1, 8, positions);
    }
};

class SystemConfiguration6 : public PresenceConfiguration {
public:
    static constexpr int kCfgId = 195;
    enum SystemParam { BOOM1_POWIO_1 = 0, ITEM_COUNT = 32 };
    SystemConfiguration6();
};

class SystemConfiguration7 : public PresenceConfiguration {
public:
    static constexpr int kCfgId = 196;
    enum SystemParam { BOOM1_PWMIO_1 = 0, ITEM_COUNT = 32 };
    SystemConfiguration7();
};

class SystemConfiguration8 : public PresenceConfiguration {
public:
    static constexpr int kCfgId = 197;
    enum SystemParam { CENTRAL_MMIIO_1 = 0, BOOM1_MMIIO_1 = 8, ITEM_COUNT = 40 };
    SystemConfiguration8();
    std::int32_t listCentralModules(ZelList<std::int32_t>& positions) const
    {
        return listPresent(CENTRAL_MMIIO_1, 8, positions);
    }
};

// The presence configurations in the order of their configuration numbers
// 1..8 (IoPresenceItems::configuration), the order of creation.
using PresenceConfigurations = std::tuple<SystemConfiguration1, SystemConfiguration2, SystemConfiguration3,
                                          SystemConfiguration4, SystemConfiguration5, SystemConfiguration6,
                                          SystemConfiguration7, SystemConfiguration8>;
constexpr std::size_t kPresenceConfigurations = std::tuple_size<PresenceConfigurations>::value;

#endif
