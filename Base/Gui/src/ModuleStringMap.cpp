#include "Gui/ModuleStringMap.h"

namespace {

struct Row {
    long index;
    long textId;
};

const Row kRows[] = {{-1, -2}, {0, -3}, {1, -4}, {2, -5}, {3, -21}, {10, -23}, {11, -24}, {12, -25}, {7, -26}};

}  // namespace

ModuleStringMap& ModuleStringMap::instance()
{
    static ModuleStringMap s_map;
    return s_map;
}

long ModuleStringMap::getTextId(long index) const
{
    for (const Row& row : kRows) {
        if (row.index == index) {
            return row.textId;
        }
    }
    return -1;
}
