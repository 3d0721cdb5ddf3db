// IRBLever: one operator lever as the drilling and jogging functions read
// it. Nothing updates a lever by itself: its user calls update in its own
// cycle before it reads the lever.
#ifndef MAINDRILLFSM_IRBLEVER_H
#define MAINDRILLFSM_IRBLEVER_H

class IRBLever {
public:
    virtual ~IRBLever() = default;
    // Z between min and max without a dead band: min + trunc((max - min) z)
    // for z > 0, else the negative of the same for -z (a centred z gives
    // -min). max is raised to min when max < min and max > 0.
    virtual int getScaledZ(int min, int max) const = 0;
    virtual const double& getZ() const = 0;
    // Reads the lever; answers its validity.
    virtual bool update() = 0;
    // +1 when z > 0.5, -1 when z < -0.5, else 0.
    virtual int getZDirection() const = 0;
    virtual bool isValid() const = 0;
    // All axes below 1e-15 in magnitude.
    virtual bool isNeutral() const = 0;
    // The position code 0 .. 14 of the last update (7 centred).
    virtual int getPosition() const = 0;
};


#endif
