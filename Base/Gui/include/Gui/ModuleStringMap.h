// ModuleStringMap: the text id naming each module location index (-1 -> -2,
// 0 -> -3, 1 -> -4, 2 -> -5, 3 -> -21, 10 -> -23, 11 -> -24, 12 -> -25,
// 7 -> -26). An index without a text gives -1.
#ifndef GUI_MODULESTRINGMAP_H
#define GUI_MODULESTRINGMAP_H

class ModuleStringMap {
public:
    static ModuleStringMap& instance();
    long getTextId(long index) const;

private:
    ModuleStringMap() = default;
};

#endif
