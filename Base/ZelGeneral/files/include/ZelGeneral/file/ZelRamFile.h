// ZelRamFile: a file on the process-wide RAM disk, addressed by its name
// (upper-cased with the upper-case switch, a '.' appended when it has
// none). Checks name the source ZelRamFile.
#ifndef ZELGENERAL_FILE_ZELRAMFILE_H
#define ZELGENERAL_FILE_ZELRAMFILE_H

#include <cstdint>

#include "ZelGeneral/file/ZelFile.h"

class ZelRamFile : public ZelFile {
public:
    // File type 1, disk 0, format 0; makes sure the RAM disk exists.
    explicit ZelRamFile(const ZelString& name);
    ~ZelRamFile() override;

    using ZelText::readLine;
    using ZelText::writeLine;

    void flush() override;
    // Modes 6 and 8.
    std::int32_t write(const void* data, std::int32_t itemSize, std::int32_t itemCount) override;
    // Mode 5.
    std::int32_t read(void* buffer, std::int32_t itemSize, std::int32_t itemCount) override;
    bool remove() override;

    // Mode 1.
    bool readLine(ZelString& line, bool keepNewline) override;
    bool readLine(char* buffer, std::int32_t size, bool keepNewline) override;
    // Modes 1 and 5; false at the end.
    bool readChar(char& c) override;
    // Modes 2 and 4.
    bool writeLine(const ZelString& line, bool newline) override;
    bool writeLine(const char* text, bool newline) override;
    // Modes 2, 4, 6 and 8.
    bool writeChar(char c) override;

    bool open(int mode) override;
    int close(int& result) override;
    void close() override;

    std::uint32_t getSize() override;
    bool getFileTime(ZelSystemTime* creation, ZelSystemTime* lastAccess, ZelSystemTime* lastWrite) override;
    bool setFileTime(const ZelSystemTime* creation, const ZelSystemTime* lastAccess,
                     const ZelSystemTime* lastWrite) override;
    bool supportsCompression() override;
    bool compress() override;
    bool decompress() override;

    // Only while closed (otherwise failed check).
    void setName(const ZelString& name);

protected:
    std::int32_t getIndex() const { return m_index; }

private:
    std::int32_t m_index;
};

#endif
