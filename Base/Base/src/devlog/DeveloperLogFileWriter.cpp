#include "Base/devlog/DeveloperLogFileWriter.h"

#include "ZelGeneral/file/ZelFile.h"

namespace zel {
namespace devlog {

IDeveloperLogWriter::~IDeveloperLogWriter() = default;

bool DeveloperLogFileWriter::writeLine(ZelFile* file, const ZelString& line) { return file->writeLine(line, true); }

} // namespace devlog
} // namespace zel
