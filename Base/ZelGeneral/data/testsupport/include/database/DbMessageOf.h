// Test helper: a database message of the fields, as another module sends it.
#ifndef ZELGENERAL_TESTS_DATABASE_DBMESSAGEOF_H
#define ZELGENERAL_TESTS_DATABASE_DBMESSAGEOF_H

#include <cstdint>
#include <vector>

#include "ZelGeneral/database/DbMessage.h"

// The length is the number of data bytes; a message holds the first
// DbMessage::kMaxData of them.
inline DbMessage dbMessageOf(std::int32_t type, std::int32_t unit, std::int32_t id, std::int32_t index,
                             const std::vector<unsigned char>& data)
{
    DbMessage message;
    message.type = type;
    message.unit = unit;
    message.id = id;
    message.index = index;
    message.length = static_cast<std::int32_t>(data.size());
    for (std::size_t i = 0; i < data.size() && i < static_cast<std::size_t>(DbMessage::kMaxData); ++i) {
        message.data[i] = data[i];
    }
    return message;
}

#endif
