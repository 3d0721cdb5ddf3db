// IMovingMechanicsCommonDataSupplier: what every group of moving mechanics
// (drilling, wrench, pipe loader, stingers) asks alike: its emergency stop,
// its group's forced output, whether the operating mode is a drilling mode
// and whether the auxiliary system runs. One object per group answers from
// cached values.
#ifndef MISC_IMOVINGMECHANICSCOMMONDATASUPPLIER_H
#define MISC_IMOVINGMECHANICSCOMMONDATASUPPLIER_H

class IMovingMechanicsCommonDataSupplier {
public:
    virtual ~IMovingMechanicsCommonDataSupplier() = default;
    virtual bool isEmergencyStopActivated() const = 0;
    virtual bool isForcedOutput() const = 0;
    virtual bool isDrillingMode() const = 0;
    virtual bool isAuxiliarySystemRunning() const = 0;
};

#endif
