// VoMmiIoStatusInterpreter: the status words of the MMI I/O module.
//
// Status part 1 (32 bits), channels numbered from 1 in each group:
//   two-bit   4 channels   bits 2(n-1), 2(n-1)+1  getTwoBitState (0..3)
//   one-bit  22 channels   bit n+7 (bits 8..29)    getChannelBit
//   last two  2 channels   bit n+29 (bits 30, 31)  getLastChannelBit
// Status part 2 is the module's single status byte; its bits 4 and 5 are the
// module flags. A channel out of range is a failed check (with n-1) and
// answers 0; an excluded channel answers 0 (no fault).
//
// The owner either writes the received words into the public members (the
// I/O module's status message) or refreshes them from the database items
// with update (the DFTT module monitor).
#ifndef BASE_VOMMIIOSTATUSINTERPRETER_H
#define BASE_VOMMIIOSTATUSINTERPRETER_H

#include <cstdint>

#include "Base/IChannelOptionsLookup.h"
#include "Base/ModuleStatusWords.h"
#include "Base/iomodules/MmiIoLayout.h"
#include "ZelBasic/ZelVector.h"
#include "ZelGeneral/database/DataBaseAccess.h"

class VoMmiIoStatusInterpreter : public modulestatus::ReportWords {
public:
    // The connector ids of the channels, in channel order: the module's
    // PWM, digital and extra digital channels.
    static constexpr long kTwoBitChannels = mmiio::kPwmChannelCount;
    static constexpr long kOneBitChannels = mmiio::kDioChannelCount;
    static constexpr long kLastChannels = mmiio::kEdioChannelCount;
    static constexpr const std::int32_t (&kTwoBitConnectors)[kTwoBitChannels] = mmiio::kPwmChannels;
    static constexpr const std::int32_t (&kOneBitConnectors)[kOneBitChannels] = mmiio::kDioChannels;
    static constexpr const std::int32_t (&kLastConnectors)[kLastChannels] = mmiio::kEdioChannels;

    VoMmiIoStatusInterpreter();

    // Takes the exclusions of every channel from the I/O table (mask value
    // 2); channels without a bound item keep their flags.
    void initExclusions(bool local, std::int32_t unit, std::int32_t ownModule,
                        const IChannelOptionsLookup& lookup = IChannelOptionsLookup::installed());

    std::uint32_t getTwoBitState(long channel) const;
    std::uint32_t getChannelBit(long channel) const;
    std::uint32_t getLastChannelBit(long channel) const;
    bool isPart2Bit4Set() const { return (m_statusPart2 & 0x10U) != 0; }
    bool isPart2Bit5Set() const { return (m_statusPart2 & 0x20U) != 0; }

private:
    ZelVector<bool> m_twoBitExcluded;
    ZelVector<bool> m_oneBitExcluded;
    ZelVector<bool> m_lastExcluded;
};

#endif
