#include "ZelGeneral/file/ZelRamFile.h"

#include "Hw/file_shell.h"
#include "OpenForCall.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/file/FileModes.h"
#include "ZelGeneral/file/RamDisk.h"

namespace {

const char kZelRamFileSource[] = "ZelRamFile";

} // namespace

ZelRamFile::ZelRamFile(const ZelString& name) : ZelFile(ZelFileInfo(), FILE_TYPE_RAM), m_index(-1)
{
    RamDisk::instance();
    setName(name);
}

ZelRamFile::~ZelRamFile()
{
    close();
}

void ZelRamFile::flush() {}

std::int32_t ZelRamFile::write(const void* data, std::int32_t itemSize, std::int32_t itemCount)
{
    if (!checkOpen(m_openMode == BinaryWrite || m_openMode == BinaryAppend, kZelRamFileSource, 248, 257)) {
        return 0;
    }
    return RamDisk::instance()->write(m_index, data, itemSize, itemCount);
}

std::int32_t ZelRamFile::read(void* buffer, std::int32_t itemSize, std::int32_t itemCount)
{
    if (!checkOpen(m_openMode == BinaryRead, kZelRamFileSource, 278, 286)) {
        return 0;
    }
    return RamDisk::instance()->read(m_index, buffer, itemSize, itemCount);
}

bool ZelRamFile::remove()
{
    return RamDisk::instance()->remove(m_fileInfo.getName());
}

bool ZelRamFile::readLine(ZelString& line, bool keepNewline)
{
    if (!checkOpen(m_openMode == TextRead, kZelRamFileSource, 92, 100)) {
        return false;
    }
    return RamDisk::instance()->readLine(m_index, line, keepNewline);
}

bool ZelRamFile::readLine(char* buffer, std::int32_t size, bool keepNewline)
{
    if (!checkOpen(m_openMode == TextRead, kZelRamFileSource, 74, 82)) {
        return false;
    }
    return RamDisk::instance()->readLine(m_index, buffer, size, keepNewline);
}

bool ZelRamFile::readChar(char& c)
{
    if (!checkOpen(zel::file::isReadMode(m_openMode), kZelRamFileSource, 151, 160)) {
        return false;
    }
    int byte = RamDisk::instance()->readChar(m_index);
    if (byte < 0) {
        return false;
    }
    c = static_cast<char>(byte);
    return true;
}

bool ZelRamFile::writeLine(const ZelString& line, bool newline)
{
    if (!checkOpen(m_openMode == TextWrite || m_openMode == TextAppend, kZelRamFileSource, 132, 141)) {
        return false;
    }
    return RamDisk::instance()->writeString(m_index, line.c_str(), newline);
}

bool ZelRamFile::writeLine(const char* text, bool newline)
{
    if (!checkOpen(m_openMode == TextWrite || m_openMode == TextAppend, kZelRamFileSource, 113, 122)) {
        return false;
    }
    return RamDisk::instance()->writeString(m_index, text, newline);
}

bool ZelRamFile::writeChar(char c)
{
    if (!checkOpen(zel::file::isWriteMode(m_openMode), kZelRamFileSource, 171, 182)) {
        return false;
    }
    return RamDisk::instance()->writeChar(m_index, static_cast<unsigned char>(c));
}

bool ZelRamFile::open(int mode)
{
    if (mode == TextReadUpdate || mode == BinaryReadUpdate) {
        DebugInfo::reportAssert(kZelRamFileSource, 40);
        return false;
    }
    if (m_index != -1) {
        DebugInfo::reportAssert(kZelRamFileSource, 36);
        return false;
    }
    std::int32_t index = RamDisk::instance()->open(m_fileInfo.getName(), mode);
    if (index == -1) {
        return false;
    }
    m_index = index;
    m_openMode = mode;
    return true;
}

int ZelRamFile::close(int& result)
{
    close();
    result = 0;
    return result;
}

void ZelRamFile::close()
{
    if (m_index == -1) {
        return;
    }
    RamDisk::instance()->close(m_index);
    m_index = -1;
    m_openMode = 0;
}

std::uint32_t ZelRamFile::getSize()
{
    return zel::file::withOpenFile(
        *this, TextRead, kZelRamFileSource, 222, m_fileInfo.getName(), std::uint32_t{0},
        [this] { return static_cast<std::uint32_t>(RamDisk::instance()->getSize(m_index)); });
}

bool ZelRamFile::getFileTime(ZelSystemTime* creation, ZelSystemTime* lastAccess, ZelSystemTime* lastWrite)
{
    return zel::file::withOpenFile(*this, TextRead, kZelRamFileSource, 302, m_fileInfo.getName(), false, [&] {
        return RamDisk::instance()->getTimes(m_index, creation, lastAccess, lastWrite);
    });
}

bool ZelRamFile::setFileTime(const ZelSystemTime* creation, const ZelSystemTime* lastAccess,
                             const ZelSystemTime* lastWrite)
{
    return zel::file::withOpenFile(*this, TextRead, kZelRamFileSource, 324, m_fileInfo.getName(), false, [&] {
        return RamDisk::instance()->setTimes(m_index, creation, lastAccess, lastWrite);
    });
}

bool ZelRamFile::supportsCompression()
{
    return false;
}

bool ZelRamFile::compress()
{
    return false;
}

bool ZelRamFile::decompress()
{
    return false;
}

void ZelRamFile::setName(const ZelString& name)
{
    if (m_index != -1) {
        DebugInfo::reportAssert(kZelRamFileSource, 209);
        return;
    }
    ZelString withDot(name);
    long dot = 0;
    if (withDot.isEmpty() || !withDot.findChar('.', 0, dot)) {
        withDot += ".";
    }
    m_fileInfo.setName(withDot, FSH_isUpperCaseNames());
}
