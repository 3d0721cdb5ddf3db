// BaseMessageData: the text sink that collects console and monitor lines.
// Every line written is numbered ("<n>:<text>", counting from 1), cut at its
// first newline, split into chunks of 73 characters, and appended to the
// selected one of two queues of 500 lines (a full queue drops its oldest
// line). Reading and character writes are refused with a failed check.
#ifndef ZELGENERAL_MAIL_BASEMESSAGEDATA_H
#define ZELGENERAL_MAIL_BASEMESSAGEDATA_H

#include <cstdint>

#include "Hw/ZelMutex.h"
#include "ZelBasic/ZelQueue.h"
#include "ZelBasic/ZelString.h"
#include "ZelBasic/ZelText.h"

class BaseMessageData : public ZelText {
public:
    static constexpr long kQueueCapacity = 500;
    static constexpr long kChunkLength = 73;

    BaseMessageData();
    ~BaseMessageData() override;

    using ZelText::readLine;
    using ZelText::writeLine;

    // Clears the first queue.
    bool remove() override;
    bool readLine(ZelString& line, bool keepNewline) override;
    bool readLine(char* buffer, std::int32_t size, bool keepNewline) override;
    bool readChar(char& c) override;
    bool writeLine(const ZelString& line, bool newline) override;
    bool writeLine(const char* text, bool newline) override;
    bool writeChar(char c) override;

    // 0: lines go to the first queue; anything else: to the second.
    void setSelector(std::int32_t selector);
    // Takes the oldest line of a queue (0 or 1); false when it is empty.
    bool takeLine(std::int32_t queue, ZelString& line);
    long countLines(std::int32_t queue);

private:
    ZelQueue<ZelString>& queue(std::int32_t index) { return index == 0 ? m_first : m_second; }

    std::int32_t m_selector;
    ZelString m_scratch;
    ZelQueue<ZelString> m_first;
    ZelQueue<ZelString> m_second;
    std::int32_t m_lineCounter;
    ZelMutex m_mutex;
};

class ConsoleMessageData : public BaseMessageData {
public:
    ~ConsoleMessageData() override;
};

#endif
