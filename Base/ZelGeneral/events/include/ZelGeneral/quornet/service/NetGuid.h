// zel::quornet::service::NetGuid: the 16-byte identity of a running program
// on the network, a random version-4 UUID made at every start. Compared and
// ordered byte by byte from the first (unsigned); the default-constructed
// value of the callers is the nil UUID (boost::uuids::nil_uuid()).
#ifndef ZELGENERAL_QUORNET_SERVICE_NETGUID_H
#define ZELGENERAL_QUORNET_SERVICE_NETGUID_H

#include <boost/uuid/uuid.hpp>

namespace zel::quornet::service {

using NetGuid = boost::uuids::uuid;

} // namespace zel::quornet::service

#endif
