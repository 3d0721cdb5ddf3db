// ZelTextSink: a text that can only be written (a console's line store, a
// test's recorder): remove and every read answer false and read nothing.
// What is written is the derived class's own (writeLine, writeChar).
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
