// The process ids of the two processes that serve the load/save units'
// dumps, on a display, a boom module and the CCI: the database dump process
// (DbProcess.h) and the log copy process (LogCopyProcess.h). The load/save
// map (LoadSaveProcessMap.h) lists them for each kind of dump.
#ifndef BASE_PROCESS_DUMPPROCESSIDS_H
#define BASE_PROCESS_DUMPPROCESSIDS_H

#include <cstdint>

struct DumpProcessIds {
    std::int32_t display;
    std::int32_t boom;
    std::int32_t cci;
};

namespace dumpprocess {
constexpr DumpProcessIds kDatabase = {-42, -44, -43};
constexpr DumpProcessIds kLogCopy = {-38, -39, -40};
} // namespace dumpprocess

#endif
