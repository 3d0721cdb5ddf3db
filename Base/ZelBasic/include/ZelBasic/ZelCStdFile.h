// ZelCStdFile: a ZelText over one C stream-I/O file named by a path. The
// checksum-file functions of the platform layer read and write their files
// through it.
//
// Open modes are the ZelText numbers (1 "rt" ... 8 "ab"). There is no
// text-mode translation on this platform, so the text modes (1 to 4) do it
// here for lines and characters: a written line end, and a written '\n'
// character, is CR LF; a CR LF that is read is delivered as '\n'. The binary
// modes, and write and read in every mode, move bytes unchanged.
//
// Nothing throws: misuse is a failed check (source ZelCStdFile.cpp) and a
// false or 0 result. Destroying an open file closes it.
#ifndef ZELBASIC_ZELCSTDFILE_H
#define ZELBASIC_ZELCSTDFILE_H

#include <cstdio>

#include "ZelBasic/ZelString.h"
#include "ZelBasic/ZelText.h"

class ZelCStdFile : public ZelText {
public:
    // Nothing is opened.
    explicit ZelCStdFile(const ZelString& path);
    ~ZelCStdFile() override;

    ZelCStdFile(const ZelCStdFile&) = delete;
    ZelCStdFile& operator=(const ZelCStdFile&) = delete;

    using ZelText::close;
    using ZelText::readLine;
    using ZelText::writeLine;

    // Already open or a mode outside 1..8: failed check, false. Returns
    // whether a stream is open.
    bool open(int mode) override;
    void close() override;

    // Bytes moved (item size x items); closed: failed check, 0.
    std::int32_t write(const void* data, std::int32_t itemSize, std::int32_t itemCount) override;
    std::int32_t read(void* buffer, std::int32_t itemSize, std::int32_t itemCount) override;

    bool writeChar(char c) override;
    // Stores the next character; false once the end of the file is reached.
    bool readChar(char& c) override;

    // Closed: false without a report.
    bool writeLine(const char* text, bool newline) override;
    // One line of at most size - 1 characters.
    bool readLine(char* buffer, std::int32_t size, bool keepNewline) override;
    // Through a 300-character buffer.
    bool readLine(ZelString& line, bool keepNewline) override;

    // Deletes the file named by the path, open or not.
    bool remove() override;

    bool isOpen() const { return m_stream != nullptr; }
    int getMode() const { return m_mode; }
    const ZelString& getPath() const { return m_path; }

private:
    bool isTextMode() const { return m_mode >= TextRead && m_mode <= TextAppend; }

    std::FILE* m_stream;
    ZelString m_path;
    int m_mode;
};

#endif
