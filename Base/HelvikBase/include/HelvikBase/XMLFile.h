// XMLFile: a line-based XML file over a ZelFile, for files written one
// element a line and read back element by element:
//
//     XMLFile xml(file);                   // indentation off
//     xml.openForWriting();
//     xml.writeStartTag("long");           // <long>
//     xml.writeElement("name", "Length");  // <name>Length</name>
//     xml.writeEndTag("long");             // </long>
//     xml.close();
//
// Every line is written with CR LF. With indentation on, a start tag is
// written at the current depth (one tab a level) and the depth then grows;
// an end tag first shrinks the depth (never below 0); an element line is
// written at the current depth. With indentation off no tab is written.
//
// Reading goes forward from the current line: findStartTag finds the next
// line that holds "<tag>"; readElement reads the text of the next element of
// a name: "<tag/>" gives an empty text, else the text up to "</tag>" on the
// same line, or the rest of the line and the following lines, each trimmed
// of blanks and tabs and joined with one blank, up to the line with the end
// tag. Each answers false when the file ends first. The file object belongs
// to one thread at a time.
#ifndef HELVIKBASE_XMLFILE_H
#define HELVIKBASE_XMLFILE_H

#include <cstdint>
#include <memory>

#include "ZelBasic/ZelString.h"
#include "ZelGeneral/file/ZelFile.h"

class XMLFile {
public:
    explicit XMLFile(std::shared_ptr<ZelFile> file, bool indentation = false);
    ~XMLFile();
    XMLFile(const XMLFile&) = delete;
    XMLFile& operator=(const XMLFile&) = delete;

    bool openForReading();
    // Creates the file or replaces its content; the depth starts at 0.
    bool openForWriting();
    // False when the file system reported an error (written data may be
    // lost).
    bool close();

    bool findStartTag(const char* tag);
    bool readElement(const char* tag, ZelString& text);
    // readElement and a whole decimal (resp. real) number: false when the
    // element is missing or its text is no number; out then stays.
    bool readLong(const char* tag, std::int32_t& out);
    bool readDouble(const char* tag, double& out);
    // The whole text (blanks around it allowed) as such a number: false
    // when it is none, out then stays.
    static bool toLong(const ZelString& text, std::int32_t& out);
    static bool toDouble(const ZelString& text, double& out);

    bool writeLine(const char* text);
    bool writeStartTag(const char* tag);
    bool writeEndTag(const char* tag);
    bool writeElement(const char* tag, const char* value);

    void setIndentation(bool on) { m_indentation = on; }
    std::int32_t getDepth() const { return m_depth; }

private:
    bool writeIndented(const ZelString& line, std::int32_t depth);

    std::shared_ptr<ZelFile> m_file;
    bool m_indentation;
    std::int32_t m_depth;
};

#endif
