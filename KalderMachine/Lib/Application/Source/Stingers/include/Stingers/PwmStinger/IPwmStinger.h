// kalder::stinger::IPwmStinger: one stinger's proportional output current
// and its pressure. Positive currents move the stinger out, negative ones
// in, 0 stops it.
#ifndef STINGERS_PWMSTINGER_IPWMSTINGER_H
#define STINGERS_PWMSTINGER_IPWMSTINGER_H

namespace kalder::stinger {

class IPwmStinger {
public:
    // True when a non-zero current was written through.
    virtual bool setOutput(int current) = 0;
    // The stinger pressure in bar.
    virtual double getPressure() = 0;

protected:
    ~IPwmStinger() = default;
};

} // namespace kalder::stinger

#endif
