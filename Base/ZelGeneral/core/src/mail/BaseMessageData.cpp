#include "ZelGeneral/mail/BaseMessageData.h"

#include "ZelBasic/DebugInfo.h"

BaseMessageData::BaseMessageData() : MonitorData(kQueueCapacity) {}

BaseMessageData::~BaseMessageData() = default;

bool BaseMessageData::remove()
{
    clearLines();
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

bool BaseMessageData::writeLine(const char* text, bool)
{
    addLine(text);
    return true;
}

void BaseMessageData::setSelector(std::int32_t selector) { setHold(selector != 0); }

bool BaseMessageData::takeLine(std::int32_t queue, ZelString& line) { return takeChunk(queue != 0, line); }

long BaseMessageData::countLines(std::int32_t queue) { return countChunks(queue != 0); }

ConsoleMessageData::~ConsoleMessageData() = default;
