// The init record of a power I/O module (ChannelInitItems.h): two modes,
// times, options, a value for each group-1 output and a value and second
// value for each group-2 channel.
#ifndef BASE_IOTABLE_POWIOINITITEM_H
#define BASE_IOTABLE_POWIOINITITEM_H

#include <cstdint>

#include "ZelBasic/ZelVector.h"

namespace zel::io {

class PowIoInitItem {
public:
    PowIoInitItem();
    PowIoInitItem(std::int32_t net, std::int32_t module);

    // Group-1 outputs 0..7: mode 3 the entry (100 when unset), else 0.
    std::int32_t getOutputValue(std::uint32_t channel, std::int32_t mode) const;
    // Group-2 channels 0..3: mode 3 the entry (140 when unset), modes 4..6
    // the entry (480 when unset), else 0.
    std::int32_t getChannelValue(std::uint32_t channel, std::int32_t mode) const;
    // Group-2 channels 0..3: modes 3..6 the second value (10 when the value
    // entry is unset), else 0.
    std::int32_t getChannelParam(std::uint32_t channel, std::int32_t mode) const;

    std::int32_t m_lNet;
    std::int32_t m_lModule;
    std::int32_t m_lModeA;
    std::int32_t m_lModeB;
    ZelVector<std::int32_t> m_outputValues;
    ZelVector<std::int32_t> m_groupValues;
    ZelVector<std::int32_t> m_groupParams;
    std::int32_t m_lTime1;
    std::int32_t m_lTime2;
    std::int32_t m_lTime3;
    std::int32_t m_lTime4;
    std::int32_t m_lOption1;
    std::int32_t m_lOption2;
    std::int32_t m_lOption3;
    std::int32_t m_lOption4;
    std::int32_t m_lOption5;
};

} // namespace zel::io

#endif
