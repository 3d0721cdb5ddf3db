// VoPwmIoStatusInterpreter: the status words of the PWM I/O module.
//
// Status part 1 holds 16 two-bit channels: channel n in bits 2(n-1) and
// 2(n-1)+1 (getTwoBitState, 0..3). Bits 4 and 5 of status part 2 are the
// module flags. A channel out of range is a failed check (with n-1) and
// answers 0; an excluded channel answers 0.
#ifndef BASE_VOPWMIOSTATUSINTERPRETER_H
#define BASE_VOPWMIOSTATUSINTERPRETER_H

#include <cstdint>

#include "Base/IChannelOptionsLookup.h"
#include "Base/ModuleStatusWords.h"
#include "Base/iomodules/PwmIoLayout.h"
#include "ZelBasic/ZelVector.h"
#include "ZelGeneral/database/DataBaseAccess.h"

class VoPwmIoStatusInterpreter : public modulestatus::ReportWords {
public:
    // The connector ids of the channels, in channel order: the module's
    // outputs.
    static constexpr long kChannels = pwmio::kOutputs;
    static constexpr const std::int32_t (&kConnectors)[kChannels] = pwmio::kOutChannels;

    VoPwmIoStatusInterpreter();

    void initExclusions(bool local, std::int32_t unit, std::int32_t ownModule,
                        const IChannelOptionsLookup& lookup = IChannelOptionsLookup::installed());

    std::uint32_t getTwoBitState(long channel) const;
    bool isPart2Bit4Set() const { return (m_statusPart2 & 0x10U) != 0; }
    bool isPart2Bit5Set() const { return (m_statusPart2 & 0x20U) != 0; }

private:
    ZelVector<bool> m_excluded;
};

#endif
