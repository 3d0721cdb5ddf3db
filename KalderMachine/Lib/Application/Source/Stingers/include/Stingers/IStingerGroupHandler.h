// kalder::stinger::IStingerGroupHandler: a group of up to four stingers of
// one level, addressed by id (0 front left, 1 front right, 2 rear left,
// 3 rear right). Positions: an id addresses that stinger, 5 every stinger
// of the group, any other value none. Pressure kinds: 3 rock contact,
// 4 drill pressure, 6, 7, 8 lowest, mean and highest group pressure, 9 the
// last requested output pressure (see IPressureOutputControl for the
// request kinds).
#ifndef STINGERS_ISTINGERGROUPHANDLER_H
#define STINGERS_ISTINGERGROUPHANDLER_H

#include "Stingers/PwmStinger/IStingerPressurized.h"

namespace kalder::stinger {

class IStingerGroupHandler {
public:
    // lever in -1..1; the second argument is not used.
    virtual void moveStingers(int position, int unused, double lever) = 0;
    // Outward until each addressed stinger meets the kind's criterion. The
    // machine calls it only with a lever above 0; a lever of 0 maps to the
    // inward out-minimum current like any lever that is not positive.
    virtual void moveStingersUntilContact(int position, int unused, double lever, int kind) = 0;
    // Each returns the pressure requested and keeps it as the last one.
    virtual double requestOutputPressure(double pressure) = 0;
    virtual double requestOutputPressure(int kind) = 0;
    virtual double requestOutputPressure(int kind, IStingerGroupHandler* group) = 0;
    virtual void setAutoPress(bool on) = 0;
    virtual double getGroupPressure(int kind) = 0;
    virtual bool isAnyStingerOut() = 0;
    virtual bool checkContactWhenStill(int kind) = 0;
    virtual bool checkContact(int kind) = 0;
    virtual bool checkContactLost(int kind) = 0;
    // The new supervision level: 0 a warning not raised again, else the
    // pressure level.
    virtual int supervisePressure(int abortEventId, int warningEventId, int allowedCount) = 0;
    virtual void resetContact() = 0;
    virtual void resetPressureSupervision() = 0;
    // The group keeps a stinger it already has under the same id.
    virtual void addStinger(IStingerPressurized* stinger) = 0;
    // Null when the group has no stinger of that id.
    virtual IStingerPressurized* removeStinger(int id) = 0;
    virtual int getStingerCount() = 0;
    virtual bool hasStinger(int id) = 0;
    virtual void setStoredPressure(double pressure) = 0;
    virtual double getStoredPressure() = 0;

protected:
    ~IStingerGroupHandler() = default;
};

} // namespace kalder::stinger

#endif
