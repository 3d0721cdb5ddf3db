// The status page BaseGuiTable builds for the I/O module type Dccm of
// the list (KALDER_IO_MODULE_TYPES): none, the serial unit has no status view.
#ifndef GUI_STATUSPAGES_DCCM_H
#define GUI_STATUSPAGES_DCCM_H

typedef void StatusPageDccm;

#endif
