// PresenceConfiguration: the base of the module presence configurations of
// SYSCONF.TXT (SystemConfigurations.h): one 0..1 item per possible module
// position, read, printed, listed and packed as every numeric configuration.
// An item reads 0 not present, 1 present, -1 present in the file but
// disabled at run time; a position counts as present when its value is
// greater than 0.
//
// Beside the items a class keeps its groups (runs of items of one module
// kind, per boom or central) and, for each net it covers, a node map from
// CAN node number to item index, through which disableModule finds a
// module's item.
//
// A disabled item (-1, below its minimum) is packed into the CAN frame as
// 0, so that the other nodes see the module absent rather than present.
#ifndef BASE_CONFIG_PRESENCECONFIGURATION_H
#define BASE_CONFIG_PRESENCECONFIGURATION_H

#include <cstdint>

#include "ZelBasic/ZelList.h"
#include "ZelBasic/ZelMap.h"
#include "ZelGeneral/database/Configuration.h"

class PresenceConfiguration : public Configuration {
public:
    static constexpr std::int32_t kBooms = 4;
    static constexpr std::int32_t kCentralNet = -1;

    std::int32_t encode(std::uint8_t data[kFrameBytes]) override;

    // Sets the item of the node on the net (-1 central, 0..3 boom) to -1
    // unless it is 0. Refused with a failed check after the configuration
    // was checked (unless forced) and for a net the class does not cover;
    // a node without item changes nothing.
    void disableModule(std::int32_t node, std::int32_t net, bool force);
    // The positions (0-based within the boom's group) of the present
    // modules of boom 0..3, ascending; another boom is a failed check and
    // an empty list. Answers the count.
    std::int32_t listBoomModules(std::int32_t boom, ZelList<std::int32_t>& positions) const;
    // The positions within the run of items whose value is above 0.
    std::int32_t listPresent(std::int32_t first, std::int32_t count, ZelList<std::int32_t>& positions) const;

protected:
    // The source name of the class's failed checks.
    PresenceConfiguration(int cfgId, int itemCount, const char* source);

    // Adds count items "<pattern with the position 1..count>" from index
    // first, 0..1, default 0.
    void addItems(std::int32_t first, std::int32_t count, const char* pattern);
    // The same for central modules, whose nodes node..node+count-1 of the
    // central net map to the items from first.
    void addCentralModules(std::int32_t first, std::int32_t count, const char* pattern, std::int32_t node);
    // The boom group, the one that listBoomModules answers: items with the
    // boom number 1..4 and the position in the pattern ("BOOM%d_IOT2_%d"),
    // boom after boom; the nodes node..node+perBoom-1 of every boom map to
    // the boom's items (boom b's start at first + b * perBoom).
    void addBoomModules(std::int32_t first, std::int32_t perBoom, const char* pattern, std::int32_t node);
    // The central and boom groups of every module type whose description
    // (Base/iomodules/IoModuleTypes.h) puts its presence items in the
    // configuration of this number (2..8), with the type's units and
    // module numbers.
    void addModuleTypeItems(std::int32_t configuration);
    // Reports a failed check when the items do not fit one frame.
    void checkBitBudget();
    const char* source() const { return m_source; }

private:
    const char* m_source;
    ZelMap<long, std::int32_t> m_centralNodes;
    ZelMap<long, std::int32_t> m_boomNodes[kBooms];
    bool m_hasCentral;
    bool m_hasBoom;
    std::int32_t m_boomFirst;
    std::int32_t m_boomCount;
};

#endif
