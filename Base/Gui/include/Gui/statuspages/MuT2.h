// The status page BaseGuiTable builds for the I/O module type MuT2 of
// the list (KALDER_IO_MODULE_TYPES): none, the MU page is the node's own (BaseGuiTable::buildStatusPages).
#ifndef GUI_STATUSPAGES_MUT2_H
#define GUI_STATUSPAGES_MUT2_H

typedef void StatusPageMuT2;

#endif
