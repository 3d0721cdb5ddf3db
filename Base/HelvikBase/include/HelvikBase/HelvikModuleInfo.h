// HelvikModuleInfo: the simulator's module information. It makes the
// simulator a control unit of its own type (7): module 120, or 121 in
// operator-panel mode, and gives the client names under which it joins the
// simulated nets, from the name row of the "-cannet" option (1 to 4, else
// row 0; row 1 whenever the unit number is 256 or more):
//
//     UnitNumber unit(0);
//     HelvikModuleInfo info(unit);
//     info.getMainNetName();       // "MAIN/0"
//     info.getNetName(2);          // "BOOM/2"
//
// getNetName takes net codes: 0 (and 120, 121) boom 0, 1 to 3 booms 1 to
// 3, 7 the resolver net, 10 to 12 the display nets; any other code is a
// failed check (source "BaseModuleInfo", line 394) answering "UNKNOWN".
// The CAN nodes of the central net are the base's of net 0, those of every
// boom net 1 to 4 the base's boom nodes (net 1); the other nets have none.
#ifndef HELVIKBASE_HELVIKMODULEINFO_H
#define HELVIKBASE_HELVIKMODULEINFO_H

#include <cstdint>

#include "Base/BaseModuleInfo.h"
#include "Base/IModuleIdentitySource.h"

// The unit number handed to the module information: the mode (0 the I/O
// simulator, 1 operator-panel mode) and the PC's unit number, which is the
// first number of the program's command line (0 without one), read once.
class UnitNumber {
public:
    explicit UnitNumber(std::int32_t value) : m_value(value), m_osUnitNumber(-1) {}
    virtual ~UnitNumber() = default;
    virtual std::int32_t getValue() const { return m_value; }
    virtual std::int32_t getOsUnitNumber() const;

private:
    std::int32_t m_value;
    mutable std::int32_t m_osUnitNumber;
};

namespace helvikdetail {

// The unit number as the base module information asks for it.
class UnitIdentity : public IModuleIdentitySource {
public:
    explicit UnitIdentity(const UnitNumber& unit) : m_unit(unit) {}
    std::uint32_t getSwitchSetting() const override;
    std::uint16_t getIdentityNumber() const override;

private:
    const UnitNumber& m_unit;
};

struct UnitIdentityHolder {
    explicit UnitIdentityHolder(const UnitNumber& unit) : identity(unit) {}
    UnitIdentity identity;
};

} // namespace helvikdetail

class HelvikModuleInfo : private helvikdetail::UnitIdentityHolder, public BaseModuleInfo {
public:
    // The unit number must outlive the object. The name row comes from the
    // program's command line, or from the given argument text.
    explicit HelvikModuleInfo(const UnitNumber& unit);
    HelvikModuleInfo(const UnitNumber& unit, const char* argumentText);

    ZelString getNetName(std::int32_t netCode) const override;
    std::int32_t getNodeNumber(std::int32_t net, std::int32_t moduleNumber) const override;
    bool getNodeNumbers(std::int32_t net, ZelMap<std::int32_t, std::int32_t>& map) const override;
};

#endif
