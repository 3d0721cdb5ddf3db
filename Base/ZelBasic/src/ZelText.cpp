/*
 * Supplies the default behaviour of a text stream for operations that a derived class does not
 * override. Reading, writing and line operations report an assertion and return 0 or false, the
 * options and flush do nothing, and opening or closing throws.
 */
#include "ZelBasic/ZelText.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/Exceptions.h"
#include "ZelBasic/ZelString.h"

namespace {
const char* const kZelTextSource = "ZelText.cpp";
const char* const kImplement = "Implement in the inherit class";
} // namespace

// ZelTextBuffer takes the returned 0 for a failed write when it hands over held bytes.
std::int32_t ZelText::rawWrite(const void*, std::int32_t)
{
    DebugInfo::reportAssert(kZelTextSource, 86);
    return 0;
}

std::int32_t ZelText::rawRead(void*, std::int32_t)
{
    DebugInfo::reportAssert(kZelTextSource, 92);
    return 0;
}

void ZelText::flush() {}

std::int32_t ZelText::write(const void*, std::int32_t, std::int32_t)
{
    DebugInfo::reportAssert(kZelTextSource, 37);
    return 0;
}

std::int32_t ZelText::read(void*, std::int32_t, std::int32_t)
{
    DebugInfo::reportAssert(kZelTextSource, 54);
    return 0;
}

ZelText::~ZelText() = default;

bool ZelText::readLine(ZelStringUC&, bool)
{
    DebugInfo::reportAssert(kZelTextSource, 104);
    return false;
}

bool ZelText::readLine(char16_t*, std::int32_t, bool)
{
    DebugInfo::reportAssert(kZelTextSource, 98);
    return false;
}

// Passes the line on as a plain character pointer, so a derived class needs to implement only that
// overload for both.
bool ZelText::writeLine(const ZelString& line, bool newline)
{
    return writeLine(line.c_str(), newline);
}

bool ZelText::writeLine(const ZelStringUC&, bool)
{
    DebugInfo::reportAssert(kZelTextSource, 116);
    return false;
}

bool ZelText::writeLine(const char16_t*, bool)
{
    DebugInfo::reportAssert(kZelTextSource, 110);
    return false;
}

void ZelText::setOption(int) {}

void ZelText::setCopyPauseInterval(int) {}

void ZelText::setPauseInterval(int) {}

// Throws instead of returning false, so a caller that ignores the result cannot carry on as if the
// stream were open.
bool ZelText::open(int)
{
    throw zel::exception::NotSupportedOperationException(kZelTextSource, 124, kImplement);
}

int ZelText::close(int&)
{
    throw zel::exception::NotSupportedOperationException(kZelTextSource, 141, kImplement);
}

void ZelText::close()
{
    throw zel::exception::NotSupportedOperationException(kZelTextSource, 133, kImplement);
}
