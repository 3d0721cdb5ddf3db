// GlobalDbLinearScalingFactory: the program's IDbLinearScalingFactory; its
// scalings are DbLinearScalings over the program's table and database.
#ifndef ZELGENERAL_DATABASE_GLOBALDBLINEARSCALINGFACTORY_H
#define ZELGENERAL_DATABASE_GLOBALDBLINEARSCALINGFACTORY_H

#include "ZelGeneral/database/IDbLinearScalingFactory.h"

class GlobalDbLinearScalingFactory : public IDbLinearScalingFactory {
public:
    // Created on first use under the singleton lock, never destroyed.
    static GlobalDbLinearScalingFactory* instance();

    std::shared_ptr<IDbLinearScaling> create() override;
};

#endif
