// VoIoT2StatusInterpreter: the status words of the IoT2 module. Every
// channel operation takes an ignore-exclusion flag: set, the channel's
// exclusion is not looked at.
//
//   pin a    8 channels  part 1 bit 2(n-1) (even bits 0..14)        getPinABit
//   pin b    8 channels  part 1 bit 2n-1 (odd bits 1..15)           getPinBBit
//   group c  5 channels  part 1 bits 24, 26, 28, 30; part 2 bit 0    getGroupCBit
//   group d  5 channels  part 1 bits 25, 27, 29, 31; part 2 bit 1    getGroupDBit
//   group e  2 channels  part 1 bits 16, 18                         getGroupEBit
//   group f  2 channels  part 1 bits 17, 19                         getGroupFBit
//   module flags         part 1 bits 20 and 21
// A channel out of range reports the exclusion vector's bounds check and
// then a check of its own, and answers 0.
#ifndef BASE_VOIOT2STATUSINTERPRETER_H
#define BASE_VOIOT2STATUSINTERPRETER_H

#include <cstdint>

#include "Base/IChannelOptionsLookup.h"
#include "Base/ModuleStatusWords.h"
#include "ZelBasic/ZelVector.h"
#include "ZelGeneral/database/DataBaseAccess.h"

class VoIoT2StatusInterpreter : public modulestatus::ReportWords {
public:
    // The connector ids of the channels, in channel order.
    static constexpr std::int32_t kPinAConnectors[8] = {108, 110, 112, 114, 118, 8, 120, 10};
    static constexpr std::int32_t kPinBConnectors[8] = {109, 111, 113, 115, 119, 9, 121, 11};
    static constexpr std::int32_t kOutputConnectors[8] = {128, 0, 129, 1, 3, 130, 4, 131};
    static constexpr std::int32_t kGroupCConnectors[5] = {106, 6, 116, 122, 124};
    static constexpr std::int32_t kGroupDConnectors[5] = {107, 7, 117, 123, 125};
    static constexpr std::int32_t kGroupEConnectors[2] = {21, 29};
    static constexpr std::int32_t kGroupFConnectors[2] = {22, 30};
    static constexpr long kPinChannels = 8;
    static constexpr long kGroupCdChannels = 5;
    static constexpr long kGroupEfChannels = 2;

    VoIoT2StatusInterpreter();

    // Pins a and b of a channel first take one exclusion from the channel's
    // output connector; when no output item is bound, each pin from its own
    // connector. Mask value 10.
    void initExclusions(bool local, std::int32_t unit, std::int32_t ownModule,
                        const IChannelOptionsLookup& lookup = IChannelOptionsLookup::installed());

    std::uint32_t getPinABit(long channel, bool ignoreExclusion) const;
    std::uint32_t getPinBBit(long channel, bool ignoreExclusion) const;
    std::uint32_t getGroupCBit(long channel, bool ignoreExclusion) const;
    std::uint32_t getGroupDBit(long channel, bool ignoreExclusion) const;
    std::uint32_t getGroupEBit(long channel, bool ignoreExclusion) const;
    std::uint32_t getGroupFBit(long channel, bool ignoreExclusion) const;
    bool isPart1Bit20Set() const { return ((m_statusPart1 >> 20) & 1U) != 0; }
    bool isPart1Bit21Set() const { return ((m_statusPart1 >> 21) & 1U) != 0; }

private:
    std::uint32_t groupCdBit(const ZelVector<bool>& excluded, long channel, bool ignoreExclusion, int firstBit,
                             std::int32_t line) const;

    ZelVector<bool> m_pinAExcluded;
    ZelVector<bool> m_pinBExcluded;
    ZelVector<bool> m_groupCExcluded;
    ZelVector<bool> m_groupDExcluded;
    ZelVector<bool> m_groupEExcluded;
    ZelVector<bool> m_groupFExcluded;
};

#endif
