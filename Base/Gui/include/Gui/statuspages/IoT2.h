// The status page BaseGuiTable builds for the I/O module type IoT2 of
// the list (KALDER_IO_MODULE_TYPES): the page of its status view, VoIoT2StatusView
// (its kPageId and kPageRows), at place 1 of the status pages.
#ifndef GUI_STATUSPAGES_IOT2_H
#define GUI_STATUSPAGES_IOT2_H

#include "Gui/VoIoT2StatusView.h"

struct StatusPageIoT2 {
    typedef VoIoT2StatusView View;
    static constexpr int kPlace = 1;
};

#endif
