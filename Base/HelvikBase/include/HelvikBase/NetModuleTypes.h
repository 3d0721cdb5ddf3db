// The simulated bus module types of a net (NetModuleTypes), from the list
// of I/O module types: each type's entry comes from its class's header
// (NetModuleTypeOf, NetModuleType.h), checked here for its type code and
// hooks record, and the readers that go through every type visit them in
// the list's order (eachNetModuleType, anyNetModuleType).
#ifndef HELVIKBASE_NETMODULETYPES_H
#define HELVIKBASE_NETMODULETYPES_H

#include <cstdint>
#include <tuple>
#include <type_traits>
#include <utility>

#include "Base/iomodules/IoModuleCodes.h"
#include "HelvikBase/DecoderT2.h"
#include "HelvikBase/DecoderT3.h"
#include "HelvikBase/IoDccm.h"
#include "HelvikBase/IoT2.h"
#include "HelvikBase/MmiIo.h"
#include "HelvikBase/NetModuleType.h"
#include "HelvikBase/OperatorUnits.h"
#include "HelvikBase/PowIo.h"
#include "HelvikBase/PwmIo.h"
#include "HelvikBase/Resolver.h"
#include "HelvikBase/SimulatedModuleHooks.h"

// The entries of the types the net simulates as bus modules, the types of
// the list without the operator units' (void).
template <class... Types>
struct NetModuleTypesOf {
    typedef decltype(std::tuple_cat(
        std::declval<std::conditional_t<std::is_void_v<Types>, std::tuple<>, std::tuple<Types>>>()...)) Tuple;
};

// The simulated bus module types of a net, in the order of the list, of
// the net's type maps (Net.h) and of its frames: the one list
// that the type maps, the unit lists, the making of the modules and the
// look-ups read. Each entry's class has the type code of its list line.
#define KALDER_NET_TYPE(Name, constant, code, centralPlace) NetModuleTypeOf<constant>::Type,
typedef NetModuleTypesOf<KALDER_IO_MODULE_TYPES(KALDER_NET_TYPE) void>::Tuple NetModuleTypes;
#undef KALDER_NET_TYPE
// Whether a type's entry (void: none) has a class of the type code.
template <class Type>
constexpr bool netTypeHasCode(std::int32_t code)
{
    if constexpr (std::is_void_v<Type>) {
        return true;
    } else {
        return Type::Module::kTypeCode == code;
    }
}
#define KALDER_NET_TYPE_CODE(Name, constant, code, centralPlace)                                                       \
    static_assert(netTypeHasCode<NetModuleTypeOf<constant>::Type>(constant),                                           \
                  "the class of the net's entry of " #Name " has another type code");
KALDER_IO_MODULE_TYPES(KALDER_NET_TYPE_CODE)
#undef KALDER_NET_TYPE_CODE
// Whether a type's entry (void: none) has its class's hooks record
// (SimulatedModuleHooks.h); a class without one is a build error here that
// names it.
template <class Type>
constexpr bool netTypeHasHooks()
{
    if constexpr (std::is_void_v<Type>) {
        return true;
    } else {
        typedef typename Type::Module Module;
        return std::is_same_v<decltype(SimulatedModuleHooksOf<Module>::kHooks), const SimulatedModuleHooks<Module>>;
    }
}
#define KALDER_NET_TYPE_HOOKS(Name, constant, code, centralPlace)                                                      \
    static_assert(netTypeHasHooks<NetModuleTypeOf<constant>::Type>(),                                                  \
                  "the class of the net's entry of " #Name " declares no hooks record");
KALDER_IO_MODULE_TYPES(KALDER_NET_TYPE_HOOKS)
#undef KALDER_NET_TYPE_HOOKS

// Calls visit with a pointer to each entry of NetModuleTypes, in its order:
// eachNetModuleType([](auto* type) { using Type = std::remove_pointer_t<decltype(type)>; ... }).
template <class Visit>
void eachNetModuleType(Visit visit)
{
    std::apply([&visit](auto... types) { (visit(&types), ...); }, NetModuleTypes());
}

namespace netmoduletypes {
template <class... Types, class Visit>
bool anyOf(std::tuple<Types...>*, Visit& visit)
{
    return (visit(static_cast<typename Types::Module*>(nullptr)) || ...);
}
} // namespace netmoduletypes

// Calls visit with a null pointer of each module type, in the order of
// NetModuleTypes (that of the net's type maps), until one answers true;
// answers whether one did: anyNetModuleType([](auto* type) { ... }).
template <class Visit>
bool anyNetModuleType(Visit visit)
{
    return netmoduletypes::anyOf(static_cast<NetModuleTypes*>(nullptr), visit);
}

#endif
