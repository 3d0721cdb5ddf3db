/*
 * Holds the start-up settings of one module on a net and answers per-channel queries from them. A
 * table entry of -1 means that no value has been set, and the getters turn it into a default or
 * pass it to the shared channel helpers.
 */
#include "Base/iotable/PowIoInitItem.h"

#include "Base/iotable/ChannelInitItems.h"

namespace zel::io {

PowIoInitItem::PowIoInitItem() : PowIoInitItem(0, 0) {}

PowIoInitItem::PowIoInitItem(std::int32_t net, std::int32_t module)
    : m_lNet(net),
      m_lModule(module),
      m_lModeA(2),
      m_lModeB(2),
      m_outputValues(8, -1),
      m_groupValues(4, -1),
      m_groupParams(4, -1),
      m_lTime1(500),
      m_lTime2(500),
      m_lTime3(1000),
      m_lTime4(1000),
      m_lOption1(0),
      m_lOption2(1),
      m_lOption3(0),
      m_lOption4(1),
      m_lOption5(0)
{
}

std::int32_t PowIoInitItem::getOutputValue(std::uint32_t channel, std::int32_t mode) const
{
    // The channel is checked before it is used as an index; the output table has 8 entries, the
    // group tables 4.
    checkInitChannel(channel, 8, __FILE__, __LINE__);
    if (mode != 3) {
        return 0;
    }
    const std::int32_t entry = m_outputValues[channel];
    // In mode 3 an unset entry of -1 gives 100, while a stored 0 stays 0 and 40 stays 40.
    return entry < 0 ? 100 : entry;
}

std::int32_t PowIoInitItem::getChannelValue(std::uint32_t channel, std::int32_t mode) const
{
    checkInitChannel(channel, 4, __FILE__, __LINE__);
    return initChannelValue(m_groupValues[channel], mode, 6);
}

std::int32_t PowIoInitItem::getChannelParam(std::uint32_t channel, std::int32_t mode) const
{
    checkInitChannel(channel, 4, __FILE__, __LINE__);
    return initChannelParam(m_groupValues[channel], m_groupParams[channel], mode, 6);
}

} // namespace zel::io
