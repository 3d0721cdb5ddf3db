// HelvikCanOpenServerDictionary: the SDO server dictionary of one simulated
// module with SDO objects (the FBD objects of an IoT2 unit); the
// framework's server dictionary, with no behaviour of its own.
#ifndef HELVIKBASE_FBD_HELVIKCANOPENSERVERDICTIONARY_H
#define HELVIKBASE_FBD_HELVIKCANOPENSERVERDICTIONARY_H

#include "ZelGeneral/canopen/CanOpenServerDictionary.h"

class HelvikCanOpenServerDictionary : public zel::can_open::CanOpenServerDictionary {
};

#endif
