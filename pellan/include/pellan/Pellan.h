/*
 * Pellan: pairs of virtual serial ports for the simulation on one PC.
 *
 * A connection file names pairs of line ends, each end a (module index,
 * module type, line index) of a program. A program asks for the port of each
 * of its ends and opens the port it gets as a serial device (a pseudo
 * terminal); bytes written to one end of a pair come out of the other end,
 * whichever programs hold the two ends. When the program holding one end
 * ends, the port of the other end is hung up once the bytes that program had
 * sent are read (or not taken for two seconds). The two ends meet only with
 * a program of the same user.
 *
 * The library is loaded at run time by file name ("libPellan.so"); the entry
 * types below let a binding resolve the entries with dlsym.
 *
 * The environment variable PELLAN_NAMESPACE, read when a port is assigned,
 * keeps the pairs of independent simulations apart.
 */
#ifndef PELLAN_PELLAN_H
#define PELLAN_PELLAN_H

#include <stdint.h>

#define PELLAN_API __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

/* Failure value of Pellan_initialize. */
#define PELLAN_FAILURE (-1)

/* Size of the port-name field, the terminating zero included. */
#define PELLAN_PORT_NAME_SIZE 16

/* One request for a port, filled in by Pellan_getPort. */
typedef struct PellanPortRequest {
    int32_t moduleIndex;
    int32_t moduleType;
    int32_t lineIndex;
    char portName[PELLAN_PORT_NAME_SIZE]; /* zero-terminated */
} PellanPortRequest;

/* Reads the connection file: 0, or PELLAN_FAILURE when it cannot be read or
 * is malformed (the reason is printed on standard error). A later call reads
 * the file again; ports already assigned stay as they are. */
PELLAN_API int32_t Pellan_initialize(const char* connectionFile);

/* Assigns the port of the end (moduleIndex, moduleType, lineIndex) and
 * writes its name into the request: 1, or 0 when the end is in no pair, is
 * held by another program, or no port can be made. Asking again for an end
 * of this program gives the same port while the pair is joined or waits for
 * its other end; once the other end has gone and the port was hung up, its
 * name is not given again as such: the end gets a new port, as at the first
 * request (the new name may be the same). */
PELLAN_API int32_t Pellan_getPort(PellanPortRequest* request);

/* Number of pairs of the connection file read last. */
PELLAN_API int32_t Pellan_noOfPortPairs(void);

typedef int32_t (*PellanInitializeFn)(const char*);
typedef int32_t (*PellanGetPortFn)(PellanPortRequest*);
typedef int32_t (*PellanNoOfPortPairsFn)(void);

#ifdef __cplusplus
}
#endif

#endif
