// The status page BaseGuiTable builds for the I/O module type Mu of
// the list (KALDER_IO_MODULE_TYPES): none, the MU page is the node's own (BaseGuiTable::buildStatusPages).
#ifndef GUI_STATUSPAGES_MU_H
#define GUI_STATUSPAGES_MU_H

typedef void StatusPageMu;

#endif
