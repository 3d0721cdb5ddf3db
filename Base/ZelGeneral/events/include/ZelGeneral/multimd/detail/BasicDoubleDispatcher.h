// zel::multimd::detail::BasicDoubleDispatcher<Base, Result>: calls the
// function registered for the exact dynamic types of two operands.
//
//     BasicDoubleDispatcher<Shape, bool> overlaps;
//     overlaps.add<Circle, Square>(&circleOverlapsSquare);
//     bool hit = overlaps.dispatch(shapeA, shapeB);
//
// Only the exact pair matches: a pair (A, B) serves neither (B, A) nor a
// class derived from A. The first registration of a pair stays in effect;
// later ones are ignored. The table has no lock: register during start-up,
// dispatch from any thread afterwards.
#ifndef ZELGENERAL_MULTIMD_DETAIL_BASICDOUBLEDISPATCHER_H
#define ZELGENERAL_MULTIMD_DETAIL_BASICDOUBLEDISPATCHER_H

#include <map>
#include <typeinfo>
#include <utility>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/TypeInfo.h"
#include "ZelGeneral/multimd/NoSuchCallbackException.h"

namespace zel::multimd::detail {

template <class Base, class Result>
class BasicDoubleDispatcher {
public:
    // A null callback throws AssertNotNullFailure ("callback") and changes
    // nothing.
    template <class T1, class T2>
    void add(Result (*callback)(const T1&, const T2&))
    {
        if (callback == nullptr) {
            throw zel::assert::AssertNotNullFailure(__FILE__, __LINE__, "callback");
        }
        const Entry entry{reinterpret_cast<RawFunction>(callback), &invoke<T1, T2>};
        m_callbacks.emplace(Key(zel::util::TypeInfo(typeid(T1)), zel::util::TypeInfo(typeid(T2))), entry);
    }

    // NoSuchCallbackException for a pair without a callback; what the
    // callback throws passes through.
    Result dispatch(const Base& first, const Base& second) const
    {
        const zel::util::TypeInfo firstType(typeid(first));
        const zel::util::TypeInfo secondType(typeid(second));
        const auto found = m_callbacks.find(Key(firstType, secondType));
        if (found == m_callbacks.end()) {
            throw NoSuchCallbackException(__FILE__, __LINE__, firstType, secondType);
        }
        return found->second.invoker(found->second.function, first, second);
    }

private:
    using Key = std::pair<zel::util::TypeInfo, zel::util::TypeInfo>;
    using RawFunction = void (*)();
    using Invoker = Result (*)(RawFunction, const Base&, const Base&);

    struct Entry {
        RawFunction function;
        Invoker invoker;
    };

    // The stored function back in its own type, with the operands as the
    // types it was registered for (their dynamic types are exactly those).
    template <class T1, class T2>
    static Result invoke(RawFunction function, const Base& first, const Base& second)
    {
        const auto callback = reinterpret_cast<Result (*)(const T1&, const T2&)>(function);
        return callback(static_cast<const T1&>(first), static_cast<const T2&>(second));
    }

    std::map<Key, Entry> m_callbacks;
};

} // namespace zel::multimd::detail

#endif
