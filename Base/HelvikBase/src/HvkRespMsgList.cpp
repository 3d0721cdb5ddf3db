#include "HelvikBase/HvkRespMsgList.h"

#include "HelvikBase/ChannelTypeNames.h"
#include "ZelBasic/DebugInfo.h"

RespMsgList::RespMsgList() : m_mutex("RespMsgList"), m_count(0), m_entries(), m_observerText(), m_observerTextValid(false)
{
}

std::uint16_t RespMsgList::getCount()
{
    m_mutex.lock();
    const std::uint16_t count = m_count;
    m_mutex.unlock();
    return count;
}

void RespMsgList::add(const RespDataBlock& entry)
{
    m_mutex.lock();
    m_entries.addTail(entry);
    ++m_count;
    m_mutex.unlock();
}

bool RespMsgList::takeAll(RespDataBlockList& list)
{
    list.entries.clear();
    list.count = 0;
    m_mutex.lock();
    const bool any = m_count != 0;
    for (const RespDataBlock& entry : m_entries) {
        list.entries.addTail(entry);
        ++list.count;
    }
    m_entries.clear();
    m_count = 0;
    m_mutex.unlock();
    return any;
}

void RespMsgList::clear()
{
    m_mutex.lock();
    m_entries.clear();
    m_count = 0;
    m_mutex.unlock();
}

void RespMsgList::setObserverText(const ZelString& text)
{
    m_observerText = text;
    m_observerTextValid = !text.isEmpty();
}

void RespMsgList::setObserverTextValid(bool valid)
{
    m_observerTextValid = valid;
    if (!valid) {
        m_observerText.clear();
    }
}

bool RespMsgList::getObserverText(ZelString& text) const
{
    text.clear();
    if (m_observerTextValid) {
        text = m_observerText;
    }
    return m_observerTextValid;
}

namespace hvk {

ZelString ioTypeName(std::int32_t ioType)
{
    if (ioType < 0 || ioType > 64) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, ioType);
        return ZelString();
    }
    const ChannelTypeName* name = channelTypeNameOf(ioType);
    return ZelString(name != nullptr ? name->name : "");
}

ZelString boomName(const BitMask128& mask)
{
    if (mask == BitMask128::ALL) {
        return ZelString("ALL");
    }
    static const char* const kBoomNamesHvk[] = {"B1M", "B2M", "B3M", "B4M"};
    for (int i = 0; i < 4; ++i) {
        if (mask == BitMask128(static_cast<std::uint64_t>(1) << i)) {
            return ZelString(kBoomNamesHvk[i]);
        }
    }
    return ZelString();
}

} // namespace hvk
