// zel::datapoint::detail::DbDatapointProvider<DP, VDP>: the database
// datapoints of one kind for a database datapoint server
// (DbDatapointServer.h): per item and unit one variable and one element
// provider (DbDatapointElementProvider.h), made at the first request and
// kept, and at most one vector datapoint (VDP; NotSupportedVectorDatapoint
// for the text kinds, whose vector path always throws "Vector type not
// supported").
//
// Items are looked up by item id and unit as requested and, once the
// database has bound the variable, also by the unit number the item
// reports, so a request for the own unit (-1) and a change mail, which
// names the item's unit number, reach the same datapoints. When the
// database gives no variable (unknown id, other value kind, no element
// holder for the unit; the database reports why), the request throws
// DbNoAccessException with the request's configuration and nothing is kept.
// Every request runs under the lock given, its server's, which the element
// providers share.
#ifndef ZELGENERAL_DATAPOINT_DETAIL_DBDATAPOINTPROVIDER_H
#define ZELGENERAL_DATAPOINT_DETAIL_DBDATAPOINTPROVIDER_H

#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

#include <boost/unordered_map.hpp>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/CriticalSection.h"
#include "ZelBasic/LockingPolicy.h"
#include "ZelGeneral/database/DataBaseIdent.h"
#include "ZelGeneral/database/TypedDataBaseVariable.h"
#include "ZelGeneral/datapoint/DbDatapointConfig.h"
#include "ZelGeneral/datapoint/DbExceptions.h"
#include "ZelGeneral/datapoint/NotSupportedVectorDatapoint.h"
#include "ZelGeneral/datapoint/detail/DbDatapoint.h"
#include "ZelGeneral/datapoint/detail/DbDatapointElementProvider.h"
#include "ZelGeneral/datapoint/detail/DbVectorDatapoint.h"
#include "ZelGeneral/datapoint/detail/LazyDataBaseAccess.h"
#include "ZelGeneral/mail/ProcessIdent.h"

namespace zel::datapoint::detail {

template <class DP, class VDP>
class DbDatapointProvider {
public:
    using Kind = DP;
    using VectorKind = VDP;
    using ValueType = typename DP::ValueType;
    using VariableType = zel::database::DataBaseVariable<ValueType>;
    using Element = DbDatapoint<DP>;
    using ElementProvider = DbDatapointElementProvider<Element, VariableType>;
    static constexpr bool kHasVectors = !std::is_same<VDP, NotSupportedVectorDatapoint>::value;
    using VectorType = std::conditional_t<kHasVectors, DbVectorDatapoint<VDP, DP>, NotSupportedVectorDatapoint>;

    // The handle is not owned.
    DbDatapointProvider(LazyDataBaseAccess& access, const zel::thread::CriticalSection& lock)
        : m_access(access), m_lock(lock)
    {
    }
    DbDatapointProvider(const DbDatapointProvider&) = delete;
    DbDatapointProvider& operator=(const DbDatapointProvider&) = delete;
    // The vectors go first, then the element providers with their elements.
    ~DbDatapointProvider() { m_vectors.clear(); }

    // The element datapoint of the configuration's item, unit and index.
    Element& getDatapoint(const DbDatapointConfig& config, const ProcessIdent& owner)
    {
        PolicyLock lock(m_lock);
        return elementProviderFor(config, owner).getDatapoint(config.getDataBaseIdent().index);
    }

    // The vector datapoint of the configuration's item and unit.
    VDP& getVectorDatapoint(const DbVectorDatapointConfig& config, const ProcessIdent& owner)
    {
        PolicyLock lock(m_lock);
        ElementProvider& provider = elementProviderFor(config, owner);
        const DataBaseIdent key = keyOf(config.getDataBaseIdent().id, provider.getVariable().getItem()->getUnit());
        if (VectorType* kept = keptUnder(m_vectors, key)) {
            return *kept;
        }
        std::shared_ptr<VectorType> vector;
        if constexpr (kHasVectors) {
            vector = std::make_shared<VectorType>(std::make_shared<const DbVectorDatapointConfig>(config), provider);
        } else {
            vector = std::make_shared<VectorType>();
        }
        m_vectors.emplace(key, vector);
        return *vector;
    }

private:
    static DataBaseIdent keyOf(std::int32_t id, std::int32_t unit) { return DataBaseIdent(id, unit, 0); }

    // What the map keeps under the key, or null when it keeps nothing; a
    // null entry kept throws zel::assert::AssertNotNullFailure ("pDataPoint").
    template <class Map>
    static typename Map::mapped_type::element_type* keptUnder(const Map& map, const DataBaseIdent& key)
    {
        const auto found = map.find(key);
        if (found == map.end()) {
            return nullptr;
        }
        zel::assert::assertNotNull(found->second.get(), "pDataPoint", __FILE__, __LINE__);
        return found->second.get();
    }

    ElementProvider& elementProviderFor(const DbDatapointConfig& config, const ProcessIdent& owner)
    {
        const DataBaseIdent& ident = config.getDataBaseIdent();
        const DataBaseIdent key = keyOf(ident.id, ident.unit);
        if (ElementProvider* kept = keptUnder(m_providers, key)) {
            return *kept;
        }
        std::unique_ptr<VariableType> variable =
            zel::database::createVariable<ValueType>(m_access.get(), ident.id, ident.unit);
        if (!variable) {
            throw DbNoAccessException(__FILE__, __LINE__, config);
        }
        const DataBaseIdent bound = keyOf(ident.id, variable->getItem()->getUnit());
        auto existing = m_providers.find(bound);
        if (existing != m_providers.end()) {
            m_providers.emplace(key, existing->second);
            return *existing->second;
        }
        auto provider = std::make_shared<ElementProvider>(std::move(variable), owner, m_lock);
        m_providers.emplace(key, provider);
        m_providers.emplace(bound, provider);
        return *provider;
    }

    LazyDataBaseAccess& m_access;
    zel::thread::CriticalSection m_lock;
    boost::unordered_map<DataBaseIdent, std::shared_ptr<ElementProvider>> m_providers;
    boost::unordered_map<DataBaseIdent, std::shared_ptr<VectorType>> m_vectors;
};

template <class P>
struct DbProviderIs {
    using type = P;
};

// The first of the providers P... whose scalar or vector kind is K.
template <class K, class... P>
struct DbProviderOfKind;

template <class K, class P, class... Rest>
struct DbProviderOfKind<K, P, Rest...>
    : std::conditional_t<std::is_same<K, typename P::Kind>::value || std::is_same<K, typename P::VectorKind>::value,
                         DbProviderIs<P>, DbProviderOfKind<K, Rest...>> {
};

// The first of the providers P... whose scalar kind holds values of type T.
template <class T, class... P>
struct DbProviderOfValue;

template <class T, class P, class... Rest>
struct DbProviderOfValue<T, P, Rest...>
    : std::conditional_t<std::is_same<T, typename P::ValueType>::value, DbProviderIs<P>,
                         DbProviderOfValue<T, Rest...>> {
};

// The providers of several kinds over one handle and lock, each found by
// its scalar or its vector kind: of<LongVectorDatapoint>() is the provider
// of LongDatapoint and LongVectorDatapoint; or by the value type of its
// scalar kind: ofValue<std::int32_t>() is the same provider. They are made
// in the order given and destroyed in the reverse order.
template <class... P>
class DbDatapointProviders : private P... {
public:
    DbDatapointProviders(LazyDataBaseAccess& access, const zel::thread::CriticalSection& lock) : P(access, lock)... {}

    template <class K>
    typename DbProviderOfKind<K, P...>::type& of()
    {
        return *this;
    }

    template <class T>
    typename DbProviderOfValue<T, P...>::type& ofValue()
    {
        return *this;
    }
};

} // namespace zel::datapoint::detail

#endif
