// zel::quornet::service::detail::findOrNull(map, key): the pointer a map of
// the network objects holds for key, or a null one when it holds none. A
// caller whose map is shared takes its lock first:
//
//     std::lock_guard<std::recursive_mutex> lock(m_guidLock);
//     return findOrNull(m_peersByGuid, guid);
#ifndef QUORNET_QUORNET_SERVICE_DETAIL_FINDORNULL_H
#define QUORNET_QUORNET_SERVICE_DETAIL_FINDORNULL_H

namespace zel::quornet::service::detail {

template <class Map>
typename Map::mapped_type findOrNull(const Map& map, const typename Map::key_type& key)
{
    const auto found = map.find(key);
    return found == map.end() ? nullptr : found->second;
}

} // namespace zel::quornet::service::detail

#endif
