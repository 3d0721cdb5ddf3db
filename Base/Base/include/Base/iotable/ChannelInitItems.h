// What the init records of the power, PWM and MMI I/O modules share (each
// in its own <Type>InitItem.h beside this file): modes, times, options and
// per-channel values. The getters give a channel's value and second value
// for the channel's mode (which the module derives from the channel types
// of the table), with the defaults for unset (negative) entries. A channel
// outside the record's range throws
// zel::assert::AssertLessFailure<unsigned int> for "Wrong channel".
#ifndef BASE_IOTABLE_CHANNELINITITEMS_H
#define BASE_IOTABLE_CHANNELINITITEMS_H

#include <cstdint>

#include "ZelBasic/ZelVector.h"

namespace zel::io {

// The channel checks and the defaults the records share: a channel not
// below the limit throws the failure under the file and line; mode 3 the
// entry or 140, the wide modes 4..lastWideMode the entry or 480, else 0;
// modes 3..lastWideMode the second value (10 when the entry is unset),
// else 0.
void checkInitChannel(std::uint32_t channel, std::uint32_t limit, const char* file, std::int32_t line);
std::int32_t initChannelValue(std::int32_t entry, std::int32_t mode, std::int32_t lastWideMode);
std::int32_t initChannelParam(std::int32_t entry, std::int32_t param, std::int32_t mode, std::int32_t lastWideMode);

// The record of the PWM and MMI I/O modules: three modes, times, options
// and a value and second value per channel.
class ChannelGroupInitItem {
public:
    // Channels 0..count-1: mode 3 the entry (140 when unset), mode 4 the
    // entry (480 when unset), else 0.
    std::int32_t getChannelValue(std::uint32_t channel, std::int32_t mode) const;
    // Channels 0..count-1: modes 3 and 4 the second value (10 when the value
    // entry is unset), else 0.
    std::int32_t getChannelParam(std::uint32_t channel, std::int32_t mode) const;

    std::int32_t m_lNet;
    std::int32_t m_lModule;
    std::int32_t m_lModeA;
    std::int32_t m_lModeB;
    std::int32_t m_lModeC;
    ZelVector<std::int32_t> m_channelValues;
    ZelVector<std::int32_t> m_channelParams;
    std::int32_t m_lTime1;
    std::int32_t m_lTime2;
    std::int32_t m_lTime3;
    std::int32_t m_lTime4;
    std::int32_t m_lTime5;
    std::int32_t m_lOption1;
    std::int32_t m_lOption2;
    std::int32_t m_lOption3;
    std::int32_t m_lOption4;
    std::int32_t m_lOption5;
    std::int32_t m_lOption6;
    std::int32_t m_lOption7;

protected:
    ChannelGroupInitItem(std::int32_t net, std::int32_t module, long channels);
};

} // namespace zel::io

#endif
