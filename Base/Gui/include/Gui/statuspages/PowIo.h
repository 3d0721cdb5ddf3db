// The status page BaseGuiTable builds for the I/O module type PowIo of
// the list (KALDER_IO_MODULE_TYPES): the page of its status view, VoPowIoStatusView
// (its kPageId and kPageRows), at place 5 of the status pages.
#ifndef GUI_STATUSPAGES_POWIO_H
#define GUI_STATUSPAGES_POWIO_H

#include "Gui/VoPowIoStatusView.h"

struct StatusPagePowIo {
    typedef VoPowIoStatusView View;
    static constexpr int kPlace = 5;
};

#endif
