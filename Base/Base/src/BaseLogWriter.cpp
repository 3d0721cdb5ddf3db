/*
 * Builds the opening lines of a log and writes them to a text stream. writeHeader takes the serial
 * number, version and revision from the installed ILogHeaderSource and writes title, serial
 * number, creation time, version and closing line in that order. The helpers for the serial,
 * version and closing lines need no writer object, and DualFileHandler calls them for its own
 * header.
 */
#include "Base/BaseLogWriter.h"

#include <cstdio>

#include "Base/module/CurrentModule.h"
#include "ZelBasic/ModuleInfoProvider.h"

namespace zel::logging {

namespace {

// Fills a pattern with two texts; snprintf cuts the result at 299 characters.
ZelString format(const char* pattern, const char* first, const char* second)
{
    char line[300];
    std::snprintf(line, sizeof line, pattern, first, second);
    return ZelString(line);
}

} // namespace

ILogWriter::~ILogWriter() = default;

bool BaseLogWriter::writeLine(ZelText& stream, const ZelString& text, bool lineEnd)
{
    return stream.writeLine(text, lineEnd);
}

// The index counts from 0 and the text from 1, so index 2 reads "no. 3 ". The text ends in a
// space.
ZelString BaseLogWriter::getModuleDesignation()
{
    const std::int32_t type = ModuleInfoProvider::instance()->getModuleInfo()->getModuleType();
    char text[64];
    std::snprintf(text, sizeof text, "%s no. %d ", logModuleTypeName(type, "Unknown"),
                  static_cast<int>(currentModuleIndex() + 1));
    return ZelString(text);
}

ZelString BaseLogWriter::getSerialNumberLine(const ILogHeaderSource& source)
{
    char line[64];
    std::snprintf(line, sizeof line, "!!Rig SerialNo: %d %d", static_cast<int>(source.getSerialNoHigh()),
                  static_cast<int>(source.getSerialNoLow()));
    return ZelString(line);
}

ZelString BaseLogWriter::getVersionLine(const ILogHeaderSource& source)
{
    const std::int32_t module = currentModuleNumber();
    ZelString version;
    ZelString revision;
    source.getVersion(module, version);
    source.getRevision(module, revision);
    long number = -1;
    // The revision is shown when it reads as a number of 1 or more: "4" adds " rev. 4", while "0"
    // or a text that is no number leaves the version alone.
    if (!revision.toLong(&number, 0)) {
        number = -1;
    }
    if (number >= 1) {
        return format("!!QUOR %s rev. %s", version.c_str(), revision.c_str());
    }
    char line[300];
    std::snprintf(line, sizeof line, "!!QUOR %s", version.c_str());
    return ZelString(line);
}

ZelString BaseLogWriter::getClosingLine()
{
    return ZelString("!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
}

bool BaseLogWriter::writeHeader(ZelText& stream, const ZelString& logName, const ZelString& creationDate,
                                const ZelString& creationTime)
{
    const ILogHeaderSource& source = ILogHeaderSource::installed();
    const ZelString designation = getModuleDesignation();
    const ZelString serialLine = getSerialNumberLine(source);
    const ZelString versionLine = getVersionLine(source);

    stream.writeLine(format("!!!!!!!!!!!!!!!!!! %s %s Log !!!!!!!!!!!!!!!!!!", designation.c_str(), logName.c_str()),
                     true);
    stream.writeLine(serialLine, true);
    stream.writeLine(format("!!Created: %s %s", creationDate.c_str(), creationTime.c_str()), true);
    stream.writeLine(versionLine, true);
    stream.writeLine(getClosingLine(), true);
    return true;
}

} // namespace zel::logging
