// zel::remotefile::ZelRemoteFile: a ZelFile whose contents live on another
// node, carried out through an IRemoteFile for a fixed module number.
//
// Reads and writes go through a 64 KiB buffer, so a copy in small blocks
// becomes one remote request per 65,536 bytes; closing (or destroying an
// open file) sends what is pending first. Lines are read in blocks of 512
// bytes: a line longer than what one call has gathered comes back in
// parts. Line ends "\r\n" and "\n" both end a line; without keepNewline
// they are cut off, with it each line ends with "\n".
//
// Misuse (opening an open file, modes 3 and 7, an operation in the wrong
// mode or on a closed file) is a failed check answered with false or 0.
// Only open lets a failure of the remote exchange reach its caller
// (RequestTimeoutException); the file stays closed then. A short remote
// write shows as a failed close (close with a result) or a short count. remove, getSize,
// the file times and compression work whether the file is open or not.
// One thread uses a file at a time.
#ifndef ZELGENERAL_REMOTEFILE_ZELREMOTEFILE_H
#define ZELGENERAL_REMOTEFILE_ZELREMOTEFILE_H

#include <memory>

#include "ZelBasic/ZelString.h"
#include "ZelBasic/ZelTextBuffer.h"
#include "ZelGeneral/file/HeldLines.h"
#include "ZelGeneral/file/ZelFile.h"
#include "ZelGeneral/remotefile/IRemoteFile.h"

namespace zel::remotefile {

class ZelRemoteFile : public ZelFile {
public:
    static constexpr std::int32_t kBufferSize = 65536;

    // The remote file access is not owned; the file is closed.
    ZelRemoteFile(const ZelFileInfo& file, IRemoteFile* remote, long moduleNumber);
    ~ZelRemoteFile() override;

    std::int32_t rawWrite(const void* data, std::int32_t length) override;
    std::int32_t rawRead(void* buffer, std::int32_t length) override;
    std::int32_t write(const void* data, std::int32_t itemSize, std::int32_t itemCount) override;
    std::int32_t read(void* buffer, std::int32_t itemSize, std::int32_t itemCount) override;
    bool remove() override;

    bool readLine(ZelString& line, bool keepNewline) override;
    bool readLine(char* buffer, std::int32_t size, bool keepNewline) override;
    bool readChar(char& c) override;
    bool writeLine(const ZelString& line, bool newline) override;
    bool writeLine(const char* text, bool newline) override;
    bool writeChar(char c) override;
    using ZelText::readLine;
    using ZelText::writeLine;

    bool open(int mode) override;
    void close() override;
    // The same; result (and the return value) is 0, or -1 when pending
    // bytes could not be sent. File copies close their destination so.
    int close(int& result) override;

    std::uint32_t getSize() override;
    bool getFileTime(ZelSystemTime* creation, ZelSystemTime* lastAccess, ZelSystemTime* lastWrite) override;
    bool setFileTime(const ZelSystemTime* creation, const ZelSystemTime* lastAccess,
                     const ZelSystemTime* lastWrite) override;
    bool supportsCompression() override;
    bool compress() override;
    bool decompress() override;

    // The handle of the open remote file; 0 while closed.
    int getHandle() const { return m_handle; }

private:
    // checkOpen with the failed check at the operation's line, closed or in
    // another mode.
    bool isOpenFor(bool modeFits, std::int32_t line) const;
    bool writeText(const char* text, std::int32_t length, bool newline);

    std::unique_ptr<ZelTextBuffer> m_buffer;
    int m_handle = 0;
    IRemoteFile* m_remote;
    long m_moduleNumber;
    ZelFileInfo m_remoteInfo;
    // Text read but not yet returned as lines.
    zel::file::HeldLines m_heldLines;
};

} // namespace zel::remotefile

#endif
