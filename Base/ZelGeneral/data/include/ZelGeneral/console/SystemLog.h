// The system log: the log group "System log" of the log service, which many
// active contexts get as their event log group.
//
//     setSystemLogItems(-367, -368);           // the base start-up
//     ActiveContext context("BaseAid", ident, TaskPriority::kBaseAidContext, getSystemLog(), true);
//
// getSystemLog makes it on first use: an event group of 1000 entries,
// switched by the group item, with an event text file writer for
// "SystemLog.txt" on disk 2 (separator ", ") switched by the write item,
// and starts the group; later calls answer the same group. An item id of -1
// (the value until setSystemLogItems) means no switch. The log service and
// the log datapoint server must have their process idents by then; a
// failed first use throws, and the next one tries again. Any thread may
// call.
#ifndef ZELGENERAL_CONSOLE_SYSTEMLOG_H
#define ZELGENERAL_CONSOLE_SYSTEMLOG_H

#include <cstdint>

namespace zel::log {
class ILogGroup;
} // namespace zel::log

// Stores the ids of the bool items that switch the group and its file
// writer; used by the system log's first use.
void setSystemLogItems(std::int32_t groupItem, std::int32_t writeItem);
zel::log::ILogGroup* getSystemLog();

#endif
