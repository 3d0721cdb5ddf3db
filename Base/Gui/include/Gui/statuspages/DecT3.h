// The status page BaseGuiTable builds for the I/O module type DecT3 of
// the list (KALDER_IO_MODULE_TYPES): the page of its status view, VoDecT3StatusView
// (its kPageId and kPageRows), at place 4 of the status pages.
#ifndef GUI_STATUSPAGES_DECT3_H
#define GUI_STATUSPAGES_DECT3_H

#include "Gui/VoDecT3StatusView.h"

struct StatusPageDecT3 {
    typedef VoDecT3StatusView View;
    static constexpr int kPlace = 4;
};

#endif
