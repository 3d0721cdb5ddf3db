// The status page BaseGuiTable builds for each I/O module type of the list
// (KALDER_IO_MODULE_TYPES), by its type code: its status view (View, with
// its kPageId and kPageRows) and its place among the status pages
// (kPlace); a type without a page of its own has View void and kPlace -1.
// Declared here and never defined, specialised in the header of the
// type's status view, so that a type without one is a build error that
// names it:
//     template <>
//     struct StatusPageOf<IO_MODULE_IOT2> : StatusPageIs<VoIoT2StatusView, 1> {};
#ifndef GUI_STATUSPAGEOF_H
#define GUI_STATUSPAGEOF_H

#include "Base/iomodules/IoModuleCodes.h"

template <IoModuleTypeCode Code>
struct StatusPageOf;

// What a specialisation derives from: the view and the place.
template <class PageView, int Place>
struct StatusPageIs {
    typedef PageView View;
    static constexpr int kPlace = Place;
};

// The serial I/O unit has no status view.
template <>
struct StatusPageOf<IO_MODULE_IODCCM> : StatusPageIs<void, -1> {
};

#endif
