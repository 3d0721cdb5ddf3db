// ZelTextSink: a text that is never read by lines or characters (a
// console's line store, a test's recorder or byte stream): remove,
// readLine and readChar answer false and read nothing. What is written is
// the derived class's own (writeLine, writeChar), and so is a byte read
// (read) where the class has one.
#ifndef ZELBASIC_ZELTEXTSINK_H
#define ZELBASIC_ZELTEXTSINK_H

#include <cstdint>

#include "ZelBasic/ZelString.h"
#include "ZelBasic/ZelText.h"

class ZelTextSink : public ZelText {
public:
    using ZelText::readLine;
    using ZelText::writeLine;
    bool remove() override { return false; }
    bool readLine(ZelString&, bool) override { return false; }
    bool readLine(char*, std::int32_t, bool) override { return false; }
    bool readChar(char&) override { return false; }
};

#endif
