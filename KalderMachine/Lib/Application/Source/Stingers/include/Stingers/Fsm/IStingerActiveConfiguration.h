// kalder::stinger::IStingerActiveConfiguration: which stingers of a level
// take part in pressurized operation (index 0 front left, 1 front right,
// 2 rear left, 3 rear right).
#ifndef STINGERS_FSM_ISTINGERACTIVECONFIGURATION_H
#define STINGERS_FSM_ISTINGERACTIVECONFIGURATION_H

namespace kalder::stinger {

class IStingerActiveConfiguration {
public:
    // On: sets every active-enabled item that reads false and remembers it;
    // off: clears the remembered ones again.
    virtual void forceAllActive(bool on) = 0;
    // Whether changes of the active set are accepted.
    virtual void setChangeable(bool changeable) = 0;
    virtual bool isFrontLeftActive() = 0;
    virtual bool isFrontRightActive() = 0;
    virtual bool isRearLeftActive() = 0;
    virtual bool isRearRightActive() = 0;
    // The other level's configuration (not owned).
    virtual void setPartner(IStingerActiveConfiguration* partner) = 0;
    // Re-reads the four active-enabled items.
    virtual void apply() = 0;

protected:
    ~IStingerActiveConfiguration() = default;
};

} // namespace kalder::stinger

#endif
