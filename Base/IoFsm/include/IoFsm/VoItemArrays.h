// Fixed arrays of I/O items (or of structs of them) that all work on one
// database; the items are built in place, never copied.
#ifndef IOFSM_VOITEMARRAYS_H
#define IOFSM_VOITEMARRAYS_H

#include <array>
#include <cstddef>
#include <utility>

#include "ZelGeneral/database/DataBaseAccess.h"

namespace voitems {

template <typename T, std::size_t... I>
std::array<T, sizeof...(I)> makeArray(const DataBaseAccess& database, std::index_sequence<I...>)
{
    return {{((void)I, T(database))...}};
}

template <typename T, std::size_t N>
std::array<T, N> make(const DataBaseAccess& database)
{
    return makeArray<T>(database, std::make_index_sequence<N>());
}

} // namespace voitems

#endif
