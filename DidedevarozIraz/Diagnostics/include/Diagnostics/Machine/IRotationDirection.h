// rb::diagnostics::IRotationDirection: whether the commanded and the
// measured rotation direction agree (true without a direction item).
#ifndef DIAGNOSTICS_MACHINE_IROTATIONDIRECTION_H
#define DIAGNOSTICS_MACHINE_IROTATIONDIRECTION_H

namespace rb::diagnostics {

class IRotationDirection {
public:
    virtual bool isDirectionConsistent() = 0;

protected:
    ~IRotationDirection() = default;
};

} // namespace rb::diagnostics

#endif
