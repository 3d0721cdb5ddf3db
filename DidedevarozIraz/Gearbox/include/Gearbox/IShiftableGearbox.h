// rb::gearbox::IShiftableGearbox: a two-gear gearbox that shifts on request.
// Its state: 0 no gear (also while shifting), 1 gear 1, 2 gear 2, 3 fault
// (the last shift failed).
#ifndef GEARBOX_ISHIFTABLEGEARBOX_H
#define GEARBOX_ISHIFTABLEGEARBOX_H

namespace rb::gearbox {

class IShiftableGearbox {
public:
    static constexpr long kNoGear = 0;
    static constexpr long kGear1 = 1;
    static constexpr long kGear2 = 2;
    static constexpr long kFault = 3;

    virtual ~IShiftableGearbox() = default;
    // Start a shift unless the gearbox is already in that gear.
    virtual void shiftToGear1() = 0;
    virtual void shiftToGear2() = 0;
    virtual long getState() const = 0;
    // An activated emergency stop: ends a running shift.
    virtual void onEmergencyStop() = 0;
    // Ends a running shift: shift outputs off, shift timer cancelled.
    virtual void stop() = 0;
};

} // namespace rb::gearbox

#endif
