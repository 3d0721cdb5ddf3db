// IDbLinearScalingFactory: makes the linear scalings of progress items.
#ifndef ZELGENERAL_DATABASE_IDBLINEARSCALINGFACTORY_H
#define ZELGENERAL_DATABASE_IDBLINEARSCALINGFACTORY_H

#include <memory>

#include "ZelGeneral/database/IDbLinearScaling.h"

class IDbLinearScalingFactory {
public:
    virtual ~IDbLinearScalingFactory();
    // A new scaling in its initial state.
    virtual std::shared_ptr<IDbLinearScaling> create() = 0;
};

#endif
