// The status page BaseGuiTable builds for the I/O module type Resolver of
// the list (KALDER_IO_MODULE_TYPES): the page of its status view, VoResStatusView
// (its kPageId and kPageRows), at place 0 of the status pages.
#ifndef GUI_STATUSPAGES_RESOLVER_H
#define GUI_STATUSPAGES_RESOLVER_H

#include "Gui/VoResStatusView.h"

struct StatusPageResolver {
    typedef VoResStatusView View;
    static constexpr int kPlace = 0;
};

#endif
