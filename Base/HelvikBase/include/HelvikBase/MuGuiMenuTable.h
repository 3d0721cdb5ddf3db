// MuGuiMenuTable: the GUI menus of the simulated operator units with a
// screen (SafeMu, SdeMu), per unit index 0 and 1. A menu has an id (0 to
// 127, as the unit's GUI frames carry it) and its viewport entries; an
// entry takes byteWidth bytes of the menu's unpacked data as a
// little-endian number and formats it into the text of its viewport.
// Entries are shown in ascending order key, at most six per menu.
//
// The table is empty at start; the operator-unit panels enter their menus
// before the units are set up (each unit copies its menus at its first NMT
// frame). Safe from any thread.
#ifndef HELVIKBASE_MUGUIMENUTABLE_H
#define HELVIKBASE_MUGUIMENUTABLE_H

#include <cstdint>
#include <functional>
#include <vector>

#include "Hw/ZelMutex.h"
#include "ZelBasic/ZelString.h"

struct MuGuiViewportEntry {
    std::int32_t orderKey = 0;
    std::int32_t byteWidth = 1;
    std::function<ZelString(std::uint32_t)> format;
};

struct MuGuiMenu {
    std::int32_t menuId = 0;
    std::vector<MuGuiViewportEntry> entries;
};

class MuGuiMenuTable {
public:
    static constexpr std::int32_t kUnits = 2;

    // Created on first use under the singleton lock, never destroyed.
    static MuGuiMenuTable* instance();

    // The unit's menus in the order they were added; none for another unit.
    std::vector<MuGuiMenu> menusOf(std::int32_t unit) const;
    // A unit outside 0..1 is a failed check; nothing is added.
    void addMenu(std::int32_t unit, const MuGuiMenu& menu);

    MuGuiMenuTable(const MuGuiMenuTable&) = delete;
    MuGuiMenuTable& operator=(const MuGuiMenuTable&) = delete;

private:
    MuGuiMenuTable();

    mutable ZelMutex m_mutex;
    std::vector<MuGuiMenu> m_menus[kUnits];

    template <class T>
    friend class Singleton;
};

#endif
