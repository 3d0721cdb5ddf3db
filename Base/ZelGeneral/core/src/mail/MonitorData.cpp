#include "ZelGeneral/mail/MonitorData.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "ZelBasic/ZelMutexBase.h"

MonitorData::MonitorData(long capacity)
    : m_hold(false),
      m_scratch(),
      m_lines(capacity, true),
      m_heldLines(capacity, true),
      m_lineCounter(1),
      m_mutex("MonitorData")
{
}

MonitorData::~MonitorData() = default;

long MonitorData::getLineCount()
{
    MutexLock lock(m_mutex);
    return m_lines.count();
}

void MonitorData::addLine(const char* text)
{
    const char* begin = text != nullptr ? text : "";
    const char* lineFeed = std::strchr(begin, '\n');
    const std::string part = lineFeed != nullptr ? std::string(begin, lineFeed) : std::string(begin);

    MutexLock lock(m_mutex);
    const std::int32_t number = m_lineCounter++;
    m_scratch = ZelString((std::to_string(number) + ":" + part).c_str());
    ZelQueue<ZelString>& target = m_hold ? m_heldLines : m_lines;
    const long length = m_scratch.getLength();
    if (length <= kChunkWidth) {
        target.push(m_scratch);
        return;
    }
    for (long start = 0; start < length; start += kChunkWidth) {
        target.push(m_scratch.mid(start, length - start < kChunkWidth ? length - start : kChunkWidth));
    }
}

long MonitorData::copyLines(long skip, long count, ZelList<ZelString>& lines)
{
    lines.clear();
    MutexLock lock(m_mutex);
    ZelList<ZelString>::Node* node = m_lines.getList().getTail();
    for (long skipped = 0; skipped < skip && node != nullptr; ++skipped) {
        node = node->previous;
    }
    for (long taken = 0; taken < count && node != nullptr; ++taken, node = node->previous) {
        m_scratch = node->value;
        lines.addHead(m_scratch);
    }
    return lines.count();
}

void MonitorData::hold()
{
    MutexLock lock(m_mutex);
    m_hold = true;
}

void MonitorData::release()
{
    MutexLock lock(m_mutex);
    m_hold = false;
    ZelString chunk;
    while (m_heldLines.pop(chunk)) {
        m_lines.push(chunk);
    }
}

void MonitorData::clearLines()
{
    MutexLock lock(m_mutex);
    m_lines.clear();
}

void MonitorData::setHold(bool hold)
{
    MutexLock lock(m_mutex);
    m_hold = hold;
}

bool MonitorData::takeChunk(bool held, ZelString& chunk)
{
    MutexLock lock(m_mutex);
    return (held ? m_heldLines : m_lines).pop(chunk);
}

long MonitorData::countChunks(bool held)
{
    MutexLock lock(m_mutex);
    return (held ? m_heldLines : m_lines).count();
}
