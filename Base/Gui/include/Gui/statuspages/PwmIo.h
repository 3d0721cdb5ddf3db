// The status page BaseGuiTable builds for the I/O module type PwmIo of
// the list (KALDER_IO_MODULE_TYPES): the page of its status view, VoPwmIoStatusView
// (its kPageId and kPageRows), at place 6 of the status pages.
#ifndef GUI_STATUSPAGES_PWMIO_H
#define GUI_STATUSPAGES_PWMIO_H

#include "Gui/VoPwmIoStatusView.h"

struct StatusPagePwmIo {
    typedef VoPwmIoStatusView View;
    static constexpr int kPlace = 6;
};

#endif
