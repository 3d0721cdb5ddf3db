#include "ZelGeneral/mail/BaseMessageData.h"

#include <cstring>

#include "ZelBasic/DebugInfo.h"

namespace {

class MessageDataLock {
public:
    explicit MessageDataLock(ZelMutex& mutex) : m_mutex(mutex) { m_mutex.lock(); }
    ~MessageDataLock() { m_mutex.unlock(); }
    MessageDataLock(const MessageDataLock&) = delete;
    MessageDataLock& operator=(const MessageDataLock&) = delete;

private:
    ZelMutex& m_mutex;
};

} // namespace

BaseMessageData::BaseMessageData()
    : m_selector(0),
      m_scratch(),
      m_first(kQueueCapacity, true),
      m_second(kQueueCapacity, true),
      m_lineCounter(1),
      m_mutex("MonitorData")
{
}

BaseMessageData::~BaseMessageData() = default;

bool BaseMessageData::remove()
{
    MessageDataLock lock(m_mutex);
    m_first.clear();
    return true;
}

bool BaseMessageData::readLine(ZelString&, bool)
{
    DebugInfo::reportAssert("BaseMessageData", 60);
    return false;
}

bool BaseMessageData::readLine(char*, std::int32_t, bool)
{
    DebugInfo::reportAssert("BaseMessageData", 54);
    return false;
}

bool BaseMessageData::readChar(char&)
{
    DebugInfo::reportAssert("BaseMessageData", 48);
    return false;
}

bool BaseMessageData::writeChar(char)
{
    DebugInfo::reportAssert("BaseMessageData", 31);
    return false;
}

bool BaseMessageData::writeLine(const ZelString& line, bool newline) { return writeLine(line.c_str(), newline); }

bool BaseMessageData::writeLine(const char* text, bool)
{
    const char* begin = text != nullptr ? text : "";
    const char* newline = std::strchr(begin, '\n');
    const ZelString part = newline != nullptr ? ZelString(begin).left(newline - begin) : ZelString(begin);

    MessageDataLock lock(m_mutex);
    m_scratch = ZelString(static_cast<long>(m_lineCounter));
    m_scratch.append(":");
    m_scratch.append(part);
    ++m_lineCounter;
    ZelQueue<ZelString>& target = queue(m_selector == 0 ? 0 : 1);
    const long length = m_scratch.getLength();
    if (length <= kChunkLength) {
        target.push(m_scratch);
        return true;
    }
    for (long start = 0; start < length; start += kChunkLength) {
        target.push(m_scratch.mid(start, length - start < kChunkLength ? length - start : kChunkLength));
    }
    return true;
}

void BaseMessageData::setSelector(std::int32_t selector)
{
    MessageDataLock lock(m_mutex);
    m_selector = selector;
}

bool BaseMessageData::takeLine(std::int32_t index, ZelString& line)
{
    MessageDataLock lock(m_mutex);
    return queue(index == 0 ? 0 : 1).pop(line);
}

long BaseMessageData::countLines(std::int32_t index)
{
    MessageDataLock lock(m_mutex);
    return queue(index == 0 ? 0 : 1).count();
}

ConsoleMessageData::~ConsoleMessageData() = default;
