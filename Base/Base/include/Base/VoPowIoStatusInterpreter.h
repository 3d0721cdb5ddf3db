// VoPowIoStatusInterpreter: the status word of the power I/O module.
//
//   first group   8 channels  bits 2(n-1), 2(n-1)+1 (0..15)  getTwoBitState
//   second group  4 channels  bits 14+2n, 15+2n (16..23)     getSecondGroupState
//   connector 286 (X10_3)     bit 24                         isBit24Set
//   module flag               bit 29, never excluded         isBit29Set
// A channel out of range reports the exclusion vector's bounds check and
// then a check of its own, and answers 0; an excluded channel answers 0.
#ifndef BASE_VOPOWIOSTATUSINTERPRETER_H
#define BASE_VOPOWIOSTATUSINTERPRETER_H

#include <cstdint>

#include "Base/IChannelOptionsLookup.h"
#include "ZelBasic/ZelVector.h"
#include "ZelGeneral/database/DataBaseAccess.h"

class VoPowIoStatusInterpreter {
public:
    // The connector ids of the channels, in channel order.
    static constexpr std::int32_t kFirstConnectors[8] = {290, 301, 295, 296, 307, 313, 308, 302};
    static constexpr std::int32_t kSecondConnectors[4] = {287, 289, 284, 292};
    static constexpr long kFirstChannels = 8;
    static constexpr long kSecondChannels = 4;

    VoPowIoStatusInterpreter();

    void initExclusions(bool local, std::int32_t unit, std::int32_t ownModule,
                        const IChannelOptionsLookup& lookup = IChannelOptionsLookup::installed());
    void update(bool local, std::int32_t parentIndex, std::int32_t ownIndex, DataBaseAccess db = DataBaseAccess());

    std::uint32_t getTwoBitState(long channel) const;
    std::uint32_t getSecondGroupState(long channel) const;
    bool isBit24Set() const;
    bool isBit29Set() const { return ((m_status >> 29) & 1U) != 0; }

    std::uint32_t m_status;
    std::uint32_t m_moduleStatusPart1;
    std::uint32_t m_moduleStatusPart2;
    std::uint32_t m_moduleInfoPart1;
    std::uint32_t m_moduleInfoPart2;

private:
    ZelVector<bool> m_firstExcluded;
    ZelVector<bool> m_secondExcluded;
    bool m_bit24Excluded;
};

#endif
