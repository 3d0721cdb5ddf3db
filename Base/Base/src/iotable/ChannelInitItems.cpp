/*
 * Supplies start values for the channels of a group. A negative entry in the per-channel lists
 * means "use the default", and the mode decides whether a channel has a value at all. The getters
 * check the channel first and then let the free functions resolve entry and mode.
 */
#include "Base/iotable/ChannelInitItems.h"

#include "ZelBasic/AssertionFailure.h"

namespace zel::io {

void checkInitChannel(std::uint32_t channel, std::uint32_t limit, const char* file, std::int32_t line)
{
    if (channel >= limit) {
        throw zel::assert::AssertLessFailure<unsigned int>(file, line, "Wrong channel", channel, limit);
    }
}

std::int32_t initChannelValue(std::int32_t entry, std::int32_t mode, std::int32_t lastWideMode)
{
    // With lastWideMode 4, entry -1 gives 140 in mode 3 and 480 in mode 4; mode 2 gives 0 whatever
    // the entry is.
    if (mode == 3) {
        return entry < 0 ? 140 : entry;
    }
    if (mode >= 4 && mode <= lastWideMode) {
        return entry < 0 ? 480 : entry;
    }
    return 0;
}

std::int32_t initChannelParam(std::int32_t entry, std::int32_t param, std::int32_t mode, std::int32_t lastWideMode)
{
    if (mode >= 3 && mode <= lastWideMode) {
        // The sign of the entry, not of param, selects the default: entry -1 with param 25 gives
        // 10.
        return entry < 0 ? 10 : param;
    }
    return 0;
}

ChannelGroupInitItem::ChannelGroupInitItem(std::int32_t net, std::int32_t module, long channels)
    : m_lNet(net),
      m_lModule(module),
      m_lModeA(2),
      m_lModeB(2),
      m_lModeC(2),
      m_channelValues(channels, -1),
      m_channelParams(channels, -1),
      m_lTime1(500),
      m_lTime2(500),
      m_lTime3(500),
      m_lTime4(1000),
      m_lTime5(1000),
      m_lOption1(0),
      m_lOption2(0),
      m_lOption3(1),
      m_lOption4(1),
      m_lOption5(0),
      m_lOption6(1),
      m_lOption7(0)
{
}

std::int32_t ChannelGroupInitItem::getChannelValue(std::uint32_t channel, std::int32_t mode) const
{
    checkInitChannel(channel, static_cast<std::uint32_t>(m_channelValues.getSize()), __FILE__, __LINE__);
    return initChannelValue(m_channelValues[channel], mode, 4);
}

std::int32_t ChannelGroupInitItem::getChannelParam(std::uint32_t channel, std::int32_t mode) const
{
    // Both lists are created with the same length, so the size of the value list also bounds the
    // parameter list.
    checkInitChannel(channel, static_cast<std::uint32_t>(m_channelValues.getSize()), __FILE__, __LINE__);
    return initChannelParam(m_channelValues[channel], m_channelParams[channel], mode, 4);
}

} // namespace zel::io
