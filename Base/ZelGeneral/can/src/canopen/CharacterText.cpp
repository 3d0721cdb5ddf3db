#include "ZelGeneral/canopen/CharacterText.h"

#include "ZelBasic/DebugInfo.h"

namespace zel::can_open {

namespace {

bool refuseLine(const char* source, std::int32_t line)
{
    DebugInfo::reportAssert(source, line);
    return false;
}

} // namespace

bool CharacterText::readLine(ZelString& /*line*/, bool /*keepNewline*/)
{
    return refuseLine(m_checks->source, m_checks->readLine);
}

bool CharacterText::readLine(char* /*buffer*/, std::int32_t /*size*/, bool /*keepNewline*/)
{
    return refuseLine(m_checks->source, m_checks->readLineSized);
}

bool CharacterText::writeLine(const ZelString& /*line*/, bool /*newline*/)
{
    return refuseLine(m_checks->source, m_checks->writeLine);
}

bool CharacterText::writeLine(const char* /*text*/, bool /*newline*/)
{
    return refuseLine(m_checks->source, m_checks->writeLineText);
}

} // namespace zel::can_open
