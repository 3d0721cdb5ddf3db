// The status page BaseGuiTable builds for the I/O module type MmiIo of
// the list (KALDER_IO_MODULE_TYPES): the page of its status view, VoMmiIoStatusView
// (its kPageId and kPageRows), at place 7 of the status pages.
#ifndef GUI_STATUSPAGES_MMIIO_H
#define GUI_STATUSPAGES_MMIIO_H

#include "Gui/VoMmiIoStatusView.h"

struct StatusPageMmiIo {
    typedef VoMmiIoStatusView View;
    static constexpr int kPlace = 7;
};

#endif
