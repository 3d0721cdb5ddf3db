// ZelUnicode: turns the bytes of a file into 16-bit characters and lines and
// back, for the 16-bit text files. A file is UTF-16 little-endian (format 1)
// or UTF-8 (format 2): on reading the encoding comes from the first bytes
// (FF FE: UTF-16, anything else UTF-8, an EF BB BF mark skipped), on writing
// from the file info (UTF-16 files get the mark FF FE).
//
// Characters are 16-bit units: UTF-8 sequences of four to six bytes are
// dropped on reading, malformed bytes skipped, U+FEFF skipped wherever it
// occurs. The 8-bit line operations convert to and from UTF-8. Misuse (no
// file, wrong mode) is a failed check (source ZelUnicode) and false.
#ifndef ZELGENERAL_FILE_ZELUNICODE_H
#define ZELGENERAL_FILE_ZELUNICODE_H

#include <cstdint>

#include "ZelBasic/ZelString.h"
#include "ZelBasic/ZelStringUC.h"

class ZelFile;
class ZelFileInfo;

class ZelUnicode {
public:
    // The file the coding works for (its open mode and format are read).
    explicit ZelUnicode(ZelFile* file);
    virtual ~ZelUnicode();
    ZelUnicode(const ZelUnicode&) = delete;
    ZelUnicode& operator=(const ZelUnicode&) = delete;

    // Bytes read or written by the file kind.
    virtual std::int32_t readBytes(void* buffer, std::int32_t length) = 0;
    virtual std::int32_t writeBytes(const void* data, std::int32_t length) = 0;

    // After opening in mode 1: detects the encoding into the format.
    void beginRead(ZelFileInfo& info);
    // After opening for writing or appending: a format other than 1 and 2
    // becomes 1; with mark, a UTF-16 file starts with U+FEFF.
    void beginWrite(ZelFileInfo& info, bool mark);

    // Mode 1; false at the end.
    bool readChar(std::int32_t& unit);
    // Modes 2 and 4.
    bool writeChar(std::int32_t unit);
    // With newline CR and LF follow.
    bool writeLine(const char16_t* text, bool newline);
    bool writeLine(const ZelStringUC& line, bool newline);
    // Decoded from UTF-8 first.
    bool writeLine(const ZelString& line, bool newline);
    // At most size - 1 characters (size - 2 with keepNewline); the rest of a
    // longer line stays for the next call. True when anything was read.
    bool readLine(char16_t* buffer, std::int32_t size, bool keepNewline);
    bool readLine(ZelStringUC& line, bool keepNewline);
    // The UTF-8 form; false (the line consumed) when it does not fit.
    bool readLine(char* buffer, std::int32_t size, bool keepNewline);
    bool readLine(ZelString& line, bool keepNewline);

private:
    // One byte, look-ahead first; false at the end.
    bool readByte(unsigned char& byte);
    // One unit in the file's encoding, U+FEFF included; false at the end.
    bool readUnit(std::int32_t& unit);
    bool readUtf8(std::int32_t& unit);
    bool isUtf8() const;
    bool isReading() const;
    bool isWriting() const;

    ZelFile* m_file;
    unsigned char m_lookAhead[3];
    std::int32_t m_lookAheadCount;
    std::int32_t m_lookAheadPosition;
};

#endif
