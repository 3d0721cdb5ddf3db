// VoResStatusInterpreter: the status words of the resolver module.
//
//   5 channels  status part 1 bits 0..3 for channels 1..4,
//               status part 2 bit 24 for channel 5          getChannelBit
//   getSupplyRaw        byte 0 of status part 2
//   isByte2OutOfRange   byte 2 of status part 1 below 130 or above 170
//   isByte1OutOfRange   byte 1 of status part 1 below 40 or above 50
// A channel out of range reports the exclusion vector's bounds check and
// then a check of its own, and answers 0.
#ifndef BASE_VORESSTATUSINTERPRETER_H
#define BASE_VORESSTATUSINTERPRETER_H

#include <cstdint>

#include "Base/IChannelOptionsLookup.h"
#include "ZelBasic/ZelVector.h"
#include "ZelGeneral/database/DataBaseAccess.h"

class VoResStatusInterpreter {
public:
    // The connector ids of the channels, in channel order.
    static constexpr std::int32_t kConnectors[5] = {31, 32, 33, 34, 35};
    static constexpr long kChannels = 5;

    // Every channel supervised from the start, so that an interpreter
    // without exclusions (the DFTT monitor's) answers without failed checks.
    VoResStatusInterpreter();

    void initExclusions(bool local, std::int32_t unit, std::int32_t ownModule,
                        const IChannelOptionsLookup& lookup = IChannelOptionsLookup::installed());
    void update(bool local, std::int32_t parentIndex, std::int32_t ownIndex, DataBaseAccess db = DataBaseAccess());

    std::uint32_t getChannelBit(long channel) const;
    std::uint32_t getSupplyRaw() const { return m_statusPart2 & 0xFFU; }
    bool isByte2OutOfRange() const;
    bool isByte1OutOfRange() const;

    std::uint32_t m_statusPart1;
    std::uint32_t m_statusPart2;

private:
    ZelVector<bool> m_excluded;
};

#endif
