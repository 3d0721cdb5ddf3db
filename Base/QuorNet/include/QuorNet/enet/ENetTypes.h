// The ENet types that the transport's interfaces name, declared without the
// library's header (which brings the socket headers along). Sources that
// touch their members include <enet/enet.h>.
#ifndef QUORNET_ENET_ENETTYPES_H
#define QUORNET_ENET_ENETTYPES_H

typedef struct _ENetHost ENetHost;
typedef struct _ENetPeer ENetPeer;
typedef struct _ENetPacket ENetPacket;
typedef struct _ENetAddress ENetAddress;
typedef struct _ENetEvent ENetEvent;

// The host's hook for every received datagram, called before ENet handles
// it: 1 drops the datagram, 0 lets ENet handle it, -1 reports an error.
typedef int (*ENetDatagramIntercept)(ENetHost* host, ENetEvent* event);

#endif
