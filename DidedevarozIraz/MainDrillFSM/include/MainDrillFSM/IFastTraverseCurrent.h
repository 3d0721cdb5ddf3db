// rb::drillControl::IFastTraverseCurrent: the valve current limits of the
// feed's fast traverse; downwards selects the downwards maximum.
#ifndef MAINDRILLFSM_IFASTTRAVERSECURRENT_H
#define MAINDRILLFSM_IFASTTRAVERSECURRENT_H

namespace rb::drillControl {

class IFastTraverseCurrent {
public:
    virtual long getMinCurrent(bool downwards) const = 0;
    virtual long getMaxCurrent(bool downwards) const = 0;
    virtual long getMinCurrentUpwards() const = 0;
    virtual long getMaxCurrentUpwards() const = 0;
    virtual long getMinCurrentDownwards() const = 0;
    virtual long getMaxCurrentDownwards() const = 0;

protected:
    ~IFastTraverseCurrent() = default;
};

} // namespace rb::drillControl

#endif
