// The database-side records of inputs: the items that serve one digital or
// analog input point, linked to the point by its table id. Item ids are -1
// for "no item"; the qualifier is that of every item of the record.
//
//     value = raw XOR invert                           (digital)
//     value = (raw - offset) x gain, or scaling(raw)   (analog, filtered by w)
#ifndef BASE_IOTABLE_INPUTDBTABLEITEMS_H
#define BASE_IOTABLE_INPUTDBTABLEITEMS_H

#include <cstdint>

class IDbLinearScaling;

struct DigitalInputDbTableItem {
    DigitalInputDbTableItem() = default;
    // Argument order: table id, raw, invert, value, OK, qualifier.
    DigitalInputDbTableItem(std::int32_t tableId, std::int32_t raw, std::int32_t invert, std::int32_t value,
                            std::int32_t ok, std::int32_t qualifier)
        : m_lTableId(tableId), m_lRawItemId(raw), m_lInvertItemId(invert), m_lValueItemId(value),
          m_lQualifier(qualifier), m_lOkItemId(ok)
    {
    }

    std::int32_t m_lTableId = -2;
    std::int32_t m_lRawItemId = -1;
    std::int32_t m_lInvertItemId = -1;
    std::int32_t m_lValueItemId = -1;
    std::int32_t m_lQualifier = 0;
    std::int32_t m_lOkItemId = -1;
};

struct AnalogInputDbTableItem {
    AnalogInputDbTableItem() = default;
    // Argument order: table id, raw, gain, offset, value, OK, filter,
    // qualifier; no scaling object.
    AnalogInputDbTableItem(std::int32_t tableId, std::int32_t raw, std::int32_t gain, std::int32_t offset,
                           std::int32_t value, std::int32_t ok, std::int32_t filter, std::int32_t qualifier)
        : m_lTableId(tableId), m_lRawItemId(raw), m_lGainItemId(gain), m_lOffsetItemId(offset),
          m_lValueItemId(value), m_lOkItemId(ok), m_lFilterItemId(filter), m_lQualifier(qualifier)
    {
    }
    // Argument order: table id, raw, scaling object (not owned), value, OK,
    // filter, qualifier; gain and offset -1.
    AnalogInputDbTableItem(std::int32_t tableId, std::int32_t raw, IDbLinearScaling* scaling, std::int32_t value,
                           std::int32_t ok, std::int32_t filter, std::int32_t qualifier)
        : m_lTableId(tableId), m_lRawItemId(raw), m_lValueItemId(value), m_lOkItemId(ok),
          m_lFilterItemId(filter), m_pScaling(scaling), m_lQualifier(qualifier)
    {
    }

    std::int32_t m_lTableId = -2;
    std::int32_t m_lRawItemId = -1;
    std::int32_t m_lGainItemId = -1;
    std::int32_t m_lOffsetItemId = -1;
    std::int32_t m_lValueItemId = -1;
    std::int32_t m_lOkItemId = -1;
    std::int32_t m_lFilterItemId = -1;
    IDbLinearScaling* m_pScaling = nullptr;
    std::int32_t m_lQualifier = 0;
};

#endif
