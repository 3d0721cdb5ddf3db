// BaseMessageData: the text sink that collects console and monitor lines in
// its MonitorData store of 500 chunks a queue. Every line written is
// numbered ("<n>:<text>", counting from 1), cut at its first newline and
// split into chunks of 73 characters (MonitorData.h). Selector 0 sends the
// lines to the line queue, any other value to the held-lines queue.
// Reading and character writes are refused with a failed check.
#ifndef ZELGENERAL_MAIL_BASEMESSAGEDATA_H
#define ZELGENERAL_MAIL_BASEMESSAGEDATA_H

#include <cstdint>

#include "ZelBasic/ZelString.h"
#include "ZelBasic/ZelText.h"
#include "ZelGeneral/mail/MonitorData.h"

class BaseMessageData : public ZelText, public MonitorData {
public:
    static constexpr long kQueueCapacity = 500;
    static constexpr long kChunkLength = kChunkWidth;

    BaseMessageData();
    ~BaseMessageData() override;

    using ZelText::readLine;
    using ZelText::writeLine;

    // Clears the line queue.
    bool remove() override;
    bool readLine(ZelString& line, bool keepNewline) override;
    bool readLine(char* buffer, std::int32_t size, bool keepNewline) override;
    bool readChar(char& c) override;
    bool writeLine(const char* text, bool newline) override;
    bool writeChar(char c) override;

    // 0: lines go to the line queue (0); anything else: to the held-lines
    // queue (1), without moving what is held there.
    void setSelector(std::int32_t selector);
    // Takes the oldest line of a queue (0 or 1); false when it is empty.
    bool takeLine(std::int32_t queue, ZelString& line);
    long countLines(std::int32_t queue);
};

class ConsoleMessageData : public BaseMessageData {
public:
    ~ConsoleMessageData() override;
};

#endif
