#include "ZelGeneral/xml/XMLCheckSumObjects.h"

long XMLCheckSumRequest::serialize(unsigned char* buffer, long size, bool toBuffer)
{
    long used = ZelObject::serialize(&m_command, buffer, size, toBuffer);
    if (used == 0) {
        return 0;
    }
    const long name = m_elementName.serialize(buffer + used, size - used, toBuffer);
    if (name == 0) {
        return 0;
    }
    used += name;
    const long decimal = ZelObject::serialize(&m_decimal, buffer + used, size - used, toBuffer);
    if (decimal == 0) {
        return 0;
    }
    used += decimal;
    const long file = m_file.serialize(buffer + used, size - used, toBuffer);
    if (file == 0) {
        return 0;
    }
    return used + file;
}

long XMLCheckSumReply::serialize(unsigned char* buffer, long size, bool toBuffer)
{
    return ZelObject::serialize(&m_result, buffer, size, toBuffer);
}
