// XmlFileCheckSum: checks an XML file that carries its own checksum in one
// element: the element's text is the CRC-32 of the whole file as it reads
// with that text removed (the element emptied: <name></name>).
//
// The file is read in binary, so line ends count as they are; lines may be
// of any length. The CRC is the standard CRC-32 of the file's bytes with the
// text between the first start tag and the first end tag of the element
// deleted on every line that holds both.
#ifndef ZELBASIC_XML_XMLFILECHECKSUM_H
#define ZELBASIC_XML_XMLFILECHECKSUM_H

#include <cstdint>
#include <string>

#include "ZelBasic/Crc32.h"
#include "ZelBasic/ZelString.h"

class XmlFileCheckSum : public Crc32 {
public:
    // Results of verify.
    enum Result {
        Valid = 0,
        CannotOpen = -1,
        EmptyOrTooLong = -2,
        MissingOrNotANumber = -3,
        Mismatch = -4
    };

    // The stored value is decimal (10 digits at most) or hexadecimal (8).
    XmlFileCheckSum(const ZelString& elementName, bool decimal);

    // 0: the stored value equals the computed CRC-32; -1: the file cannot
    // be opened; -2: the first line that holds the element has it empty
    // (<name/> or nothing between the tags) or a value too long; -3: no line
    // holds the element with both tags, or the value is not a number of the
    // base; -4: the values differ.
    std::int32_t verify(const char* path);

    // The CRC-32 of the file with the element emptied, or false when the
    // file cannot be opened.
    bool computeChecksum(const char* path, std::uint32_t& crc);

private:
    // The stored value text, or the result code that stops the check.
    std::int32_t readStoredValue(const char* path, std::string& value) const;

    ZelString m_elementName;
    ZelString m_startTag;
    ZelString m_endTag;
    ZelString m_emptyTag;
    bool m_decimal;
};

#endif
