// XMLCheckSumRequest and XMLCheckSumReply: what a module asks another one
// about the self-checksum of one of its XML files, and the answer (the
// result code of XmlFileCheckSum::verify: 0 equal, -1 cannot open, -2 empty
// or too long value, -3 no element or not a number, -4 differs).
//
// Request byte form, each field in the room the previous ones left: the
// command (4 bytes, little-endian; 1 = check the file), the element name
// with its NUL, the decimal flag (1 byte; any non-zero byte reads as true)
// and the file description's byte form. Reply byte form: the result, 4
// bytes. A buffer too small for a field gives 0 (after the field's failed
// check).
#ifndef ZELGENERAL_XML_XMLCHECKSUMOBJECTS_H
#define ZELGENERAL_XML_XMLCHECKSUMOBJECTS_H

#include <cstdint>

#include "ZelBasic/ZelObject.h"
#include "ZelBasic/ZelString.h"
#include "ZelGeneral/file/ZelFileInfo.h"

class XMLCheckSumRequest : public ZelObject {
public:
    static constexpr std::int32_t kCheckFile = 1;

    XMLCheckSumRequest() = default;
    XMLCheckSumRequest(std::int32_t command, const ZelString& elementName, bool decimal, const ZelFileInfo& file)
        : m_command(command), m_elementName(elementName), m_decimal(decimal), m_file(file)
    {
    }

    using ZelObject::serialize;
    long serialize(unsigned char* buffer, long size, bool toBuffer) override;

    std::int32_t getCommand() const { return m_command; }
    const ZelString& getElementName() const { return m_elementName; }
    bool isDecimal() const { return m_decimal; }
    const ZelFileInfo& getFile() const { return m_file; }

private:
    std::int32_t m_command = 0;
    ZelString m_elementName;
    bool m_decimal = false;
    ZelFileInfo m_file;
};

class XMLCheckSumReply : public ZelObject {
public:
    using ZelObject::serialize;
    long serialize(unsigned char* buffer, long size, bool toBuffer) override;

    std::int32_t getResult() const { return m_result; }
    void setResult(std::int32_t result) { m_result = result; }

private:
    std::int32_t m_result = 0;
};

#endif
