// rb::pipeloader::ILeverLeft and ILeverPair: the pipe loader's one lever,
// or two, whatever panel they come from. A lever's position code names one
// of fifteen regions: from y, 6 (y > 0.05), 8 (y < -0.05) or 7; then x
// takes 6 off above 0.8, 3 above 0.05, adds 6 below -0.8 and 3 below
// -0.05. The codes 1, 4, 6, 8, 10 and 13 are deflections along one axis.
#ifndef DRILLCONTROL_ILEVERLEFT_H
#define DRILLCONTROL_ILEVERLEFT_H

namespace rb::pipeloader {

class ILeverLeft {
public:
    virtual ~ILeverLeft() = default;
    virtual long getZDirection() const = 0;
    // False when the levers cannot be read.
    virtual bool read() = 0;
    virtual double getY() const = 0;
    virtual double getX() const = 0;
    virtual bool isSingleAxis() const = 0;
};

class ILeverPair : public ILeverLeft {
public:
    virtual double getRightX() = 0;
    virtual double getRightY() = 0;
    virtual bool isRightSingleAxis() = 0;
};

// The position code of a deflection (0 to 14, 7 neutral).
int leverPositionCode(double x, double y);
bool isSingleAxisCode(int code);

} // namespace rb::pipeloader

#endif
