// SyncSupervision: the simulator's process-wide switch of the SYNC
// supervision. While it is on, a simulated module whose supervision time is
// set (by its configuration command) and that misses SYNC frames for that
// time falls to the stopped state (4). The start-up sets it once, before the
// module tasks run; Helvik runs with it off. Each module task reads it once
// when it starts.
#ifndef HELVIKBASE_SYNCSUPERVISION_H
#define HELVIKBASE_SYNCSUPERVISION_H

namespace SyncSupervision {

bool supervisionEnabled();
void setSupervisionEnabled(bool on);

} // namespace SyncSupervision

#endif
