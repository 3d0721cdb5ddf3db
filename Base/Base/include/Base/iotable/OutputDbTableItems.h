// The database-side records of outputs: the request, OK and force items of
// one output point, its age supervision, and for analog outputs the ramp
// items. The table allocates them, keeps them for the program's life and
// hands the stored record to the builder, which may change it.
#ifndef BASE_IOTABLE_OUTPUTDBTABLEITEMS_H
#define BASE_IOTABLE_OUTPUTDBTABLEITEMS_H

#include <cstdint>

struct OutputDbTableItem {
    // OK, table id and request unset (-2 / -1 here; a look-up overwrites
    // them), force -1, supervised, max age 0.
    OutputDbTableItem() = default;
    // Argument order: table id, request, OK, qualifier, supervised, max age,
    // force.
    OutputDbTableItem(std::int32_t tableId, std::int32_t request, std::int32_t ok, std::int32_t qualifier,
                      bool supervised, std::int32_t maxAgeMs, std::int32_t force)
        : m_lQualifier(qualifier), m_lOkItemId(ok), m_lTableId(tableId), m_lRequestItemId(request),
          m_lForceItemId(force), m_bSupervised(supervised), m_lMaxAgeMs(maxAgeMs)
    {
    }

    std::int32_t m_lQualifier = 0;
    std::int32_t m_lOkItemId = -1;
    std::int32_t m_lTableId = -2;
    std::int32_t m_lRequestItemId = -1;
    std::int32_t m_lForceItemId = -1;
    bool m_bSupervised = true;
    std::int32_t m_lMaxAgeMs = 0;
};

struct OutputAnalogDbTableItem : OutputDbTableItem {
    OutputAnalogDbTableItem() = default;
    // Argument order: table id, request, OK, ramp-up time, ramp-down time,
    // ramped value, qualifier, supervised, max age, force.
    OutputAnalogDbTableItem(std::int32_t tableId, std::int32_t request, std::int32_t ok, std::int32_t rampUpTime,
                            std::int32_t rampDownTime, std::int32_t rampedValue, std::int32_t qualifier,
                            bool supervised, std::int32_t maxAgeMs, std::int32_t force)
        : OutputDbTableItem(tableId, request, ok, qualifier, supervised, maxAgeMs, force),
          m_lRampedValueItemId(rampedValue), m_lRampUpTimeItemId(rampUpTime), m_lRampDownTimeItemId(rampDownTime)
    {
    }
    // The record of an output without a ramp: the proportional outputs the
    // table holds as output records.
    explicit OutputAnalogDbTableItem(const OutputDbTableItem& output) : OutputDbTableItem(output) {}

    std::int32_t m_lRampedValueItemId = -1;
    std::int32_t m_lRampUpTimeItemId = -1;
    std::int32_t m_lRampDownTimeItemId = -1;
};

#endif
