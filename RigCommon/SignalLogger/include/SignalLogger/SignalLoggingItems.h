// The database items of the signal logging (all on the own module), in the
// rig's item table:
//
//     item                                              id      kind
//     DBI_SIGNAL_LOGGER_MAX                              -32361  long x 3: limits of the
//                                                                analog change, digital change
//                                                                and periodic loggers
//     DBI_SIGNAL_LOGGING_ON                              -32360  bool
//     DBI_REGISTERED_SIGNAL_LOGGERS                      -32359  text: registered aliases
//     DBI_SIGNAL_LOGGER_COUNTER                          -32358  long x 4: logger counts, sum
//     DBI_SIGNAL_LOGGING_RELOAD_CONFIGURATION            -32357  bool
//     DBI_SIGNAL_LOGGING_RELOAD_CONFIGURATION_SYNC       -32356  bool
//     DBI_SIGNAL_LOGGING_SYNC_LOGGING_ON_THIS_MODULE     -32355  bool
//     DBI_SIGNAL_LOGGING_COPY_TO_CCI                     -32354  bool
#ifndef SIGNALLOGGER_SIGNALLOGGINGITEMS_H
#define SIGNALLOGGER_SIGNALLOGGINGITEMS_H

#include <cstdint>

#include "ZelGeneral/database/DataBaseIdent.h"

namespace siglog {

enum SignalLoggingItem : std::int32_t {
    DBI_SIGNAL_LOGGER_MAX = -32361,
    DBI_SIGNAL_LOGGING_ON = -32360,
    DBI_REGISTERED_SIGNAL_LOGGERS = -32359,
    DBI_SIGNAL_LOGGER_COUNTER = -32358,
    DBI_SIGNAL_LOGGING_RELOAD_CONFIGURATION = -32357,
    DBI_SIGNAL_LOGGING_RELOAD_CONFIGURATION_SYNC = -32356,
    DBI_SIGNAL_LOGGING_SYNC_LOGGING_ON_THIS_MODULE = -32355,
    DBI_SIGNAL_LOGGING_COPY_TO_CCI = -32354
};

// Element index of the item on the own module.
inline DataBaseIdent ownItem(std::int32_t id, std::int32_t index = 0) { return DataBaseIdent(id, -1, index); }

} // namespace siglog

#endif
