// zel::quornet::peer::detail::SessionInfo: what the two ends of a session
// agree on: the session number and the guid of the node that sent it.
// Default: session 0 and the nil guid.
#ifndef QUORNET_QUORNET_PEER_DETAIL_SESSIONINFO_H
#define QUORNET_QUORNET_PEER_DETAIL_SESSIONINFO_H

#include <cstdint>

#include <boost/shared_ptr.hpp>
#include <boost/uuid/nil_generator.hpp>

#include "ZelGeneral/quornet/service/NetGuid.h"

namespace zel::quornet::peer::detail {

struct SessionInfo {
    SessionInfo() : sessionId(0), guid(boost::uuids::nil_uuid()) {}
    SessionInfo(std::uint32_t id, const zel::quornet::service::NetGuid& nodeGuid) : sessionId(id), guid(nodeGuid) {}

    std::uint32_t sessionId;
    zel::quornet::service::NetGuid guid;
};

using SessionInfoPtr = boost::shared_ptr<SessionInfo>;

} // namespace zel::quornet::peer::detail

#endif
