// What a simulated net keeps of each I/O module type of the list
// (KALDER_IO_MODULE_TYPES): the unit list of the type's modules on the net
// (NetUnits) and, for a type the net simulates as bus modules, its entry
// (a NetModuleType), NetModuleTypeOf<code>::Type, which the type's class
// header specialises and NetModuleTypes.h lists; a type whose modules are the
// net's operator units (OperatorUnits.h) has void there.
#ifndef HELVIKBASE_NETMODULETYPE_H
#define HELVIKBASE_NETMODULETYPE_H

#include <cstdint>

#include "Base/iomodules/IoModuleCodes.h"
#include "ZelBasic/ZelList.h"
#include "ZelGeneral/database/ZelDataBase.h"

// The unit lists of a net's modules, one per type of the list (units<Name>),
// in the order the start-up hands them over; a null list has no units.
struct NetUnits {
#define KALDER_NET_UNITS(Name, constant, code, centralPlace) const ZelList<HwUnitNo>* units##Name = nullptr;
    KALDER_IO_MODULE_TYPES(KALDER_NET_UNITS)
#undef KALDER_NET_UNITS
    bool encoder = false;

    // The field of the list of the module type code's units, or null for
    // a type code without one.
    typedef const ZelList<HwUnitNo>* NetUnits::*List;
    static List listOf(std::int32_t typeCode);
};

// Where a net's NMT and SYNC frames reach the modules of a type: before the
// operator units, after them, or not at all.
enum class NetFrames { kBeforeOperatorUnits, kAfterOperatorUnits, kNone };

// One simulated bus module type of a net: its class, its unit list in
// NetUnits, its place in the order in which the net makes the types'
// modules (0 first, one type each: a static check of the net's), and where the
// net's NMT and SYNC frames reach it.
template <class Type, const ZelList<HwUnitNo>* NetUnits::*UnitList, int MadeAt, NetFrames Frames>
struct NetModuleType {
    typedef Type Module;
    static constexpr const ZelList<HwUnitNo>* NetUnits::*kUnits = UnitList;
    static constexpr int kMadeAt = MadeAt;
    static constexpr NetFrames kFrames = Frames;
};

// The entry of each type of the list by its type code: declared here and
// never defined, specialised in the type's class header (void for the
// operator units), so that a type without one is a build error that names
// it:
//     template <>
//     struct NetModuleTypeOf<IO_MODULE_IOT2> {
//         typedef NetModuleType<IoT2, &NetUnits::unitsIoT2, 0, NetFrames::kBeforeOperatorUnits> Type;
//     };
template <IoModuleTypeCode Code>
struct NetModuleTypeOf;

class Net;

// Net::get and Net::find of the type of a code, for the sources that need
// no more of the net (a module class's own, which Net.h would give every
// other type's class): defined with the Net for each simulated bus module
// type of the list, the operator units' (void) having none.
template <IoModuleTypeCode Code, class Type = typename NetModuleTypeOf<Code>::Type>
struct NetModuleOf {
    typedef typename Type::Module Module;
    static Module& get(Net& net, HwUnitNo unit);
    static bool find(const Net& net, HwUnitNo unit, Module*& module);
};
template <IoModuleTypeCode Code>
struct NetModuleOf<Code, void> {
};

// The module of a unit on the net: moduleOnNet<IoT2>(net, unit) is
// net.get<IoT2>(unit), findOnNet(net, unit, module) net.find(unit, module).
template <class Module>
Module& moduleOnNet(Net& net, HwUnitNo unit)
{
    return NetModuleOf<static_cast<IoModuleTypeCode>(Module::kTypeCode)>::get(net, unit);
}
template <class Module>
bool findOnNet(const Net& net, HwUnitNo unit, Module*& module)
{
    return NetModuleOf<static_cast<IoModuleTypeCode>(Module::kTypeCode)>::find(net, unit, module);
}

#endif
