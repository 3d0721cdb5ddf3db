// IUnitStatusCollection: the alive supervision of the system's units as the
// process layer asks it. A unit key of a module is its module number in the
// low 16 bits and 0xFFFF in the high 16 bits (moduleUnitKey).
#ifndef ZELGENERAL_CAN_IUNITSTATUSCOLLECTION_H
#define ZELGENERAL_CAN_IUNITSTATUSCOLLECTION_H

#include <cstdint>

class IUnitStatusCollection {
public:
    virtual ~IUnitStatusCollection();
    virtual bool isAlive(std::uint32_t unitKey) = 0;

    static std::uint32_t moduleUnitKey(std::int32_t moduleNumber)
    {
        return 0xFFFF0000u | (static_cast<std::uint32_t>(moduleNumber) & 0xFFFFu);
    }
};

#endif
