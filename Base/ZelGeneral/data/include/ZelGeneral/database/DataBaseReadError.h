// The error codes that the get operations of the databases answer in their
// error argument (0 when the value was read).
#ifndef ZELGENERAL_DATABASE_DATABASEREADERROR_H
#define ZELGENERAL_DATABASE_DATABASEREADERROR_H

enum DataBaseReadError : int {
    DB_READ_DONE = 0,
    // Unknown id; also a missing instance for text reads, and every refused
    // read of the stand-alone database.
    DB_READ_UNKNOWN_ID = 1,
    // The item has another value kind than the operation.
    DB_READ_WRONG_KIND = 2,
    // Element index out of range (element reads).
    DB_READ_BAD_INDEX = 3,
    // The vector's size is not the item's element count; the global database
    // answers it for every refused vector read.
    DB_READ_BAD_SIZE = 4,
    // The own module type may not read the item.
    DB_READ_NO_ACCESS = 5,
    // The value did not arrive within the retry budget; the owner module was
    // declared disconnected.
    DB_READ_TIMEOUT = 6,
    // The unit is configured but not active, or not connected.
    DB_READ_NO_INSTANCE = 7
};

#endif
