#include "ZelGeneral/can/ICan.h"
#include "ZelGeneral/can/IUnitStatusCollection.h"

ICan::~ICan() = default;

IUnitStatusCollection::~IUnitStatusCollection() = default;
