// ZelFileData: one directory entry as the file shell lists directories and
// remote file access transfers them: writable flag, attribute bits, name,
// size and modification time (local time).
//
// Serialized (both forms), in this order: the name in the ZelString form,
// the writable flag (4 bytes, little-endian), the size (4 bytes,
// little-endian) and the modification time as a 6-byte ZelDateTime (whole
// seconds). The attributes are not serialized.
#ifndef ZELBASIC_ZELFILEDATA_H
#define ZELBASIC_ZELFILEDATA_H

#include <cstdint>

#include "ZelBasic/ZelObject.h"
#include "ZelBasic/ZelString.h"
#include "ZelBasic/ZelSystemTime.h"

class ZelFileData : public ZelObject {
public:
    // The platform's file attribute bits.
    enum Attribute : std::uint16_t {
        ReadOnly = 0x01,
        Hidden = 0x02,
        System = 0x04,
        Directory = 0x10,
        Archive = 0x20
    };

    // Not writable, no attributes, empty name, size 0, no time.
    ZelFileData();
    ZelFileData(const ZelFileData& other);
    ZelFileData& operator=(const ZelFileData& other);
    ~ZelFileData() override;

    // The bytes used. A buffer without room for the whole record (name,
    // NUL, 8 bytes, 6 bytes) is a failed check and gives 0.
    long serialize(unsigned char* buffer, long size, bool toBuffer) override;
    // The bytes moved; 0 when loading finds the stream short.
    long serialize(ZelText& stream, bool store) override;
    using ZelObject::serialize;

    // The letters of the set attributes in the order r, h, s, d, a; an empty
    // text for none. The text lives in the object.
    const char* getAttributeText();

    bool isWritable() const { return m_writable != 0; }
    void setWritable(bool writable) { m_writable = writable ? 1 : 0; }
    std::uint16_t getAttributes() const { return m_attributes; }
    void setAttributes(std::uint16_t attributes) { m_attributes = attributes; }
    const ZelString& getName() const { return m_name; }
    void setName(const ZelString& name) { m_name = name; }
    std::uint32_t getSize() const { return m_size; }
    void setSize(std::uint32_t size) { m_size = size; }
    const ZelSystemTime& getTime() const { return m_time; }
    void setTime(const ZelSystemTime& time) { m_time = time; }

private:
    std::int32_t m_writable;
    std::uint16_t m_attributes;
    ZelString m_name;
    std::uint32_t m_size;
    ZelSystemTime m_time;
    char m_attributeText[6];
};

#endif
