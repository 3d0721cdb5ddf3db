// The status page BaseGuiTable builds for the I/O module type DecT2 of
// the list (KALDER_IO_MODULE_TYPES): the page of its status view, VoDecT2StatusView
// (its kPageId and kPageRows), at place 3 of the status pages.
#ifndef GUI_STATUSPAGES_DECT2_H
#define GUI_STATUSPAGES_DECT2_H

#include "Gui/VoDecT2StatusView.h"

struct StatusPageDecT2 {
    typedef VoDecT2StatusView View;
    static constexpr int kPlace = 3;
};

#endif
