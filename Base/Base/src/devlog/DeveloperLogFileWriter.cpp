#include "Base/devlog/DeveloperLogFileWriter.h"

#include "ZelGeneral/file/ZelFile.h"

namespace zel::devlog {

IDeveloperLogWriter::~IDeveloperLogWriter() = default;

bool DeveloperLogFileWriter::writeLine(ZelFile* file, const ZelString& line) { return file->writeLine(line, true); }

} // namespace zel::devlog
