/*
 * Trevo: the simulated CAN bus shared by the processes of one PC.
 *
 * Every process that connects to a net of the same name sees every frame that
 * another connection sends on that net; a sender never receives its own frame.
 * The library is loaded at run time by file name ("libTrevo.so"); the entry
 * types below let a binding resolve the entries with dlsym.
 *
 * Calling order: TrevoConnect, at once TrevoInit (frames are delivered only
 * after it, frames sent in between wait in the connection's queue), any number
 * of TrevoSend, finally TrevoDisconnect.
 *
 * The receive callback runs on the connection's receiver thread, one per
 * connection, with no lock of the bus held: it may send. Each connection has a
 * queue of TREVO_QUEUE_FRAMES frames. A send that finds a receiver's queue full
 * waits until that receiver has taken a frame, so that no frame is lost to a
 * slow receiver, and puts the frame into every queue at once: every receiver
 * sees the net's frames in one order. A receiver that takes no frame and
 * returns from no callback for TREVO_STALL_LIMIT_MS while its queue is full is
 * stalled (stopped, or held in its callback): the sender drops the frame for it
 * and counts it (TrevoGetDropCount), and so every later frame of that sender
 * that finds its queue full, at once, until it takes a frame again. A stalled
 * receiver costs each sender one stall limit, not one for each frame. A send
 * from a receive callback on its own connection that waits for room keeps that
 * connection's receiver taking frames meanwhile (they are delivered after that
 * callback, in their order), so two callbacks that answer into each other's
 * full queue do not stall.
 *
 * The environment variable TREVO_NAMESPACE, read when a process opens its
 * first connection, prefixes the names of all shared objects, so that
 * independent simulations can run side by side.
 */
#ifndef TREVO_TREVO_H
#define TREVO_TREVO_H

#include <stdint.h>

#define TREVO_API __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

/* Failure value of TrevoConnect, TrevoSend and TrevoDisconnect. */
#define TREVO_FAILURE 0xFFFF

/* Longest net name; a name of TREVO_MAX_NAME_LENGTH + 1 or more is refused. */
#define TREVO_MAX_NAME_LENGTH 19
/* Nets per namespace and connections per net. */
#define TREVO_MAX_NETS 20
#define TREVO_MAX_CONNECTIONS 20
/* Data bytes of a frame; a longer frame is refused. */
#define TREVO_MAX_DATA 10
/* Frames that wait for one receiver before a send waits for it to take one. */
#define TREVO_QUEUE_FRAMES 1024
/* A receiver whose queue is full and that takes no frame and returns from no
 * callback for this long is stalled: its frames are dropped instead of waited
 * for. */
#define TREVO_STALL_LIMIT_MS 100

/* The error callback's code for a lock of the bus that failed. */
#define TREVO_ERROR_LOCK 2

/* A CAN frame, 16 bytes, little-endian. */
typedef struct TrevoFrame {
    uint32_t id;                  /* CAN identifier, passed unchanged */
    uint16_t length;              /* number of data bytes, 0 ... 10 */
    uint8_t data[TREVO_MAX_DATA]; /* bytes beyond length are undefined */
} TrevoFrame;

/* Connection handle: a 16-bit value in a 32-bit integer. */
typedef int32_t TrevoHandle;

/* Receives a frame (valid only during the call) and the client data. */
typedef void (*TrevoReceiveCallback)(const TrevoFrame* frame, void* clientData);
/* Receives an error code (TREVO_ERROR_LOCK). */
typedef void (*TrevoErrorCallback)(int32_t code);
/* Accepted by TrevoSetErrorTextCallback and never called. */
typedef void (*TrevoErrorTextCallback)(const char* text);

/* Connects to the net of this name: the handle, or TREVO_FAILURE for an
 * empty or too long name, a 21st net, a 21st connection of the net or a bus
 * that cannot be opened (among others: its net-name table is kept locked by
 * another process for two seconds). */
TREVO_API TrevoHandle TrevoConnect(const char* netName);

/* Ends the connection: 0, or TREVO_FAILURE for an unknown handle or a
 * connection that could not be taken off its net (a lock of the net that
 * failed, also reported to the error callback, or a net whose shared block
 * is damaged). The handle is unknown afterwards either way; a connection left
 * on its net is taken off by the next clean-up of ended connections. After it
 * returns the receive callback of the connection is not called again. */
TREVO_API int32_t TrevoDisconnect(TrevoHandle handle);

/* The client data given to TrevoInit; NULL for an unknown handle. */
TREVO_API void* TrevoGetClientData(TrevoHandle handle);

/* Stores the callbacks and the client data and starts the delivery of frames;
 * *ok becomes 1, or 0 for an unknown handle. The bit rate and the two bytes
 * are kept and not used. */
TREVO_API void TrevoInit(TrevoHandle handle, int32_t bitRate, uint8_t byteA, uint8_t byteB,
                         TrevoReceiveCallback receive, void* clientData, TrevoErrorCallback error,
                         int32_t* ok);

/* Queues the frame for every other connection of the net, waiting while a
 * live receiver's queue is full and it takes frames (at most
 * TREVO_STALL_LIMIT_MS for one that takes none): 0, or
 * TREVO_FAILURE for an unknown handle, no frame, more than TREVO_MAX_DATA
 * bytes, a lock of the net that failed (also reported to the error
 * callback) or a net whose shared block is damaged (a number of connections
 * or a queue index out of range, which is never used). */
TREVO_API int32_t TrevoSend(TrevoHandle handle, const TrevoFrame* frame);

/* Does nothing. */
TREVO_API void TrevoSetErrorTextCallback(TrevoErrorTextCallback callback);

/* Frames dropped for this connection because it was stalled with its queue
 * full or because they were longer than TREVO_MAX_DATA; 0 for an unknown
 * handle. */
TREVO_API uint32_t TrevoGetDropCount(TrevoHandle handle);

/* Version of the library (major << 16 | minor) and of its shared layout. */
TREVO_API uint32_t TrevoVersion(void);
TREVO_API uint32_t TrevoDriverVersion(void);

/* Entry types for a binding that resolves the entries by name. */
typedef TrevoHandle (*TrevoConnectFn)(const char*);
typedef int32_t (*TrevoDisconnectFn)(TrevoHandle);
typedef void* (*TrevoGetClientDataFn)(TrevoHandle);
typedef void (*TrevoInitFn)(TrevoHandle, int32_t, uint8_t, uint8_t, TrevoReceiveCallback, void*,
                            TrevoErrorCallback, int32_t*);
typedef int32_t (*TrevoSendFn)(TrevoHandle, const TrevoFrame*);
typedef void (*TrevoSetErrorTextCallbackFn)(TrevoErrorTextCallback);
typedef uint32_t (*TrevoGetDropCountFn)(TrevoHandle);
typedef uint32_t (*TrevoVersionFn)(void);
typedef uint32_t (*TrevoDriverVersionFn)(void);

#ifdef __cplusplus
}
#endif

#endif
