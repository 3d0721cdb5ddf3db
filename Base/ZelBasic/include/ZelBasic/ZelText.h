// ZelText: the abstract text and byte stream of the framework. Files, the
// console, the message formatters and the CANopen text buffers implement it,
// and code that produces output is written against it alone.
//
// The base class supplies defaults for what an implementation may leave out:
// the data and 16-bit line operations report a failed check (source
// ZelText.cpp) and answer 0 or false; writing a ZelString line writes its
// text as a C string (up to its first NUL); open and close throw
// zel::exception::NotSupportedOperationException.
//
// Raw write and raw read bypass any buffering of the implementation; write
// and read go through it. Note for implementations: overriding one overload
// of readLine or writeLine hides the others; bring them back with
// "using ZelText::readLine;".
#ifndef ZELBASIC_ZELTEXT_H
#define ZELBASIC_ZELTEXT_H

#include <cstdint>

class ZelString;
class ZelStringUC;

class ZelText {
public:
    // The open-mode numbers shared by all implementations.
    enum OpenMode {
        TextRead = 1,
        TextWrite = 2,
        TextReadUpdate = 3,
        TextAppend = 4,
        BinaryRead = 5,
        BinaryWrite = 6,
        BinaryReadUpdate = 7,
        BinaryAppend = 8
    };

    // Unbuffered transfer; bytes written or read.
    virtual std::int32_t rawWrite(const void* data, std::int32_t length);
    virtual std::int32_t rawRead(void* buffer, std::int32_t length);
    virtual void flush();
    // Buffered transfer of itemCount items of itemSize bytes; bytes moved.
    virtual std::int32_t write(const void* data, std::int32_t itemSize, std::int32_t itemCount);
    virtual std::int32_t read(void* buffer, std::int32_t itemSize, std::int32_t itemCount);
    // Deletes what the stream stands for (a file).
    virtual bool remove() = 0;
    virtual ~ZelText();

    // Reads one line; without keepNewline the line end is cut off. False at
    // the end of the input.
    virtual bool readLine(ZelStringUC& line, bool keepNewline);
    virtual bool readLine(char16_t* buffer, std::int32_t size, bool keepNewline);
    virtual bool readLine(ZelString& line, bool keepNewline) = 0;
    // At most size - 1 characters and a NUL.
    virtual bool readLine(char* buffer, std::int32_t size, bool keepNewline) = 0;
    virtual bool readChar(char& c) = 0;

    // Writes the text, followed by a line end when newline is set.
    virtual bool writeLine(const ZelStringUC& line, bool newline);
    virtual bool writeLine(const char16_t* text, bool newline);
    virtual bool writeLine(const ZelString& line, bool newline);
    virtual bool writeLine(const char* text, bool newline) = 0;
    virtual bool writeChar(char c) = 0;

    // Hooks that implementations may use; the base ignores them.
    virtual void setOption(int value);
    // File copies pause 1 ms after every n-th block written.
    virtual void setCopyPauseInterval(int n);
    // Disk files pause 1 ms after every n-th line written.
    virtual void setPauseInterval(int n);

    // Opens in one of the OpenMode numbers; true when open.
    virtual bool open(int mode);
    // Closes; result and return value are 0 or a negative error code.
    virtual int close(int& result);
    virtual void close();
};

#endif
