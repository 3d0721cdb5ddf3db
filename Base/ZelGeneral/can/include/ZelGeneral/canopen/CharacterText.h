// zel::can_open::CharacterText: a ZelText that moves single characters
// only, the base of the CANopen text buffers and adapters. Its line
// operations are failed checks, answering false, under the source name and
// lines that the kind gives.
#ifndef ZELGENERAL_CANOPEN_CHARACTERTEXT_H
#define ZELGENERAL_CANOPEN_CHARACTERTEXT_H

#include <cstdint>

#include "ZelBasic/ZelText.h"

namespace zel::can_open {

class CharacterText : public ZelText {
public:
    // Where each refused line operation reports its failed check.
    struct LineChecks {
        const char* source;
        std::int32_t readLine;      // into a ZelString
        std::int32_t readLineSized; // into a character buffer
        std::int32_t writeLine;     // of a ZelString
        std::int32_t writeLineText; // of a C string
    };

    using ZelText::readLine;
    using ZelText::writeLine;

    bool readLine(ZelString& line, bool keepNewline) override;
    bool readLine(char* buffer, std::int32_t size, bool keepNewline) override;
    bool writeLine(const ZelString& line, bool newline) override;
    bool writeLine(const char* text, bool newline) override;

protected:
    // The checks are the kind's constant, never copied.
    explicit CharacterText(const LineChecks& checks) : m_checks(&checks) {}

private:
    const LineChecks* m_checks;
};

} // namespace zel::can_open

#endif
