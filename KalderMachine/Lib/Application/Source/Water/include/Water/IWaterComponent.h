// kalder::water::IWaterComponent: a user of the pumped water that the water
// manager drives: bailing, the oil-cooling dump valve and the muck-chute
// water. execute is its step of each cycle, setActive switches its water
// function on or off (the cleaning mode), isActive tells whether it now
// wants water (the water pump runs while one does).
#ifndef WATER_IWATERCOMPONENT_H
#define WATER_IWATERCOMPONENT_H

namespace kalder::water {

class IWaterComponent {
public:
    virtual void execute() = 0;
    virtual void setActive(bool on) = 0;
    virtual bool isActive() = 0;

protected:
    ~IWaterComponent() = default;
};

} // namespace kalder::water

#endif
