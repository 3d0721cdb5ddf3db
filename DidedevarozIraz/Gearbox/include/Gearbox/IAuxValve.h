// IAuxValve: the machine's shared auxiliary valve. Each user requests it by
// its user index while it needs the auxiliary pressure and releases it when
// done; the valve stays open while any user holds it. User indexes: 2 the
// mechanical gearboxes, 4 the muck chute, 18 and 24 the positioning.
#ifndef GEARBOX_IAUXVALVE_H
#define GEARBOX_IAUXVALVE_H

class IAuxValve {
public:
    virtual void request(long user) = 0;
    virtual void release(long user) = 0;

protected:
    ~IAuxValve() = default;
};

#endif
