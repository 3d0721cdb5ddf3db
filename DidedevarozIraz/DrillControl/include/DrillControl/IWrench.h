// rb::drillControl::IWrench: whether the selected wrench holds the drill
// string (both of its sensors active).
#ifndef DRILLCONTROL_IWRENCH_H
#define DRILLCONTROL_IWRENCH_H

namespace rb::drillControl {

class IWrench {
public:
    virtual bool isWrenchEngaged() = 0;

protected:
    ~IWrench() = default;
};

} // namespace rb::drillControl

#endif
