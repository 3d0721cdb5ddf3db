// Values every control shares: the GUI area, the access-level labels
// switch, the GUI clock, the current access level and the item facts the
// controls take from the database.
#ifndef GUI_GUITOOLKIT_H
#define GUI_GUITOOLKIT_H

#include <cstdint>

struct DataBaseIdent;

// The 16-byte clock record of the GUI, as the GUI process reads it.
struct GuiClock {
    std::uint16_t year, month, dayOfWeek, day, hour, minute, second, millisecond;
};

// The source of the operator's current access level (the access-level
// handler of the program).
class IAccessLevelSource {
public:
    virtual ~IAccessLevelSource() = default;
    virtual int getAccessLevel() const = 0;
};

int getScreenWidth();
int getScreenHeight();
void setShowAccessLevels(bool on);
bool getShowAccessLevels();
void setGuiClock(const GuiClock& clock);
GuiClock getGuiClock();

// Installs the access-level source (not owned); without one the level is 0,
// nobody logged in.
void setAccessLevelSource(IAccessLevelSource* source);
int currentAccessLevel();

// The module type of the program (from the module information).
int ownModuleType();
// The module type of an item: the database keeps none per item, so an item
// it knows is of the own module type; an unknown id is a failed check and
// gives -1.
int itemModuleType(const DataBaseIdent& item);
// The value type of the item (0 long ... 7 double), -1 when unknown.
int itemValueType(const DataBaseIdent& item);

#endif
