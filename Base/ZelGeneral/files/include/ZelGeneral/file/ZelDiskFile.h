// ZelDiskFile: a file in a disk folder, reached through the file shell, with
// a 4096-byte text buffer in front of it (read ahead, write behind). Raw
// read and raw write bypass the buffer.
//
// Text lines are read up to LF with a trailing CR dropped, and written with
// CR LF. Writing is refused while the file's disk is not available (the
// application disk while write-protected). Checks name the source
// ZelDiskFile.
#ifndef ZELGENERAL_FILE_ZELDISKFILE_H
#define ZELGENERAL_FILE_ZELDISKFILE_H

#include <cstdint>
#include <memory>

#include "Hw/FileShell.h"
#include "ZelBasic/ZelTextBuffer.h"
#include "ZelGeneral/file/HeldLines.h"
#include "ZelGeneral/file/ZelFile.h"

class IDisk;

class ZelDiskFile : public ZelFile {
public:
    // Closed. A null disk makes a new IDisk over the process-wide facades.
    ZelDiskFile(const ZelFileInfo& info, std::shared_ptr<IDisk> disk);
    ~ZelDiskFile() override;

    using ZelText::readLine;
    using ZelText::writeLine;

    std::int32_t rawWrite(const void* data, std::int32_t length) override;
    std::int32_t rawRead(void* buffer, std::int32_t length) override;
    void flush() override;
    // Modes 6 and 8.
    std::int32_t write(const void* data, std::int32_t itemSize, std::int32_t itemCount) override;
    // Mode 5.
    std::int32_t read(void* buffer, std::int32_t itemSize, std::int32_t itemCount) override;
    bool remove() override;

    // Mode 1. A ZelString receives the whole line, of any length; a char
    // buffer receives at most its limit and the rest of a longer line in the
    // following calls. A NUL ends the text of a ZelString line (the char
    // buffer gets every byte); the bytes after it are never lost.
    bool readLine(ZelString& line, bool keepNewline) override;
    bool readLine(char* buffer, std::int32_t size, bool keepNewline) override;
    // Modes 1 and 5.
    bool readChar(char& c) override;
    // Modes 2 and 4.
    bool writeLine(const ZelString& line, bool newline) override;
    bool writeLine(const char* text, bool newline) override;
    // Modes 2, 4, 6 and 8.
    bool writeChar(char c) override;

    void setOption(int value) override;
    // Pause 1 ms after every n-th line written; 0 never.
    void setPauseInterval(int n) override;

    bool open(int mode) override;
    // 0, -6 when the buffer's write-out lost bytes, -7 when the file system
    // reported an error on closing. The file is closed in every case.
    int close(int& result) override;
    void close() override;

    std::uint32_t getSize() override;
    bool getFileTime(ZelSystemTime* creation, ZelSystemTime* lastAccess, ZelSystemTime* lastWrite) override;
    bool setFileTime(const ZelSystemTime* creation, const ZelSystemTime* lastAccess,
                     const ZelSystemTime* lastWrite) override;
    bool supportsCompression() override;
    bool compress() override;
    bool decompress() override;

    // Replaces the file info of a closed file (open: failed check).
    void setFileInfo(const ZelFileInfo& info);

protected:
    // The text buffer of the open file, for the 16-bit kind.
    ZelTextBuffer& textBuffer() { return m_textBuffer; }

private:
    // Forgets the handle after it has been closed.
    void closed();
    // A line of text in mode 2 or 4 (otherwise a failed check at modeLine),
    // with CR LF when newline; closed: false without a check.
    bool writeText(const char* text, std::int32_t length, bool newline, int modeLine);

    zel::file::HeldLines m_heldLines;
    std::shared_ptr<IDisk> m_disk;
    ZelTextBuffer m_textBuffer;
    FSH_Handle m_handle;
    std::int32_t m_option;
    zel::file::StepPause m_linePause;
    zel::hw::IFileShell* m_fileShell;
};

#endif
