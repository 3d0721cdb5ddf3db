// The simulator's control variables as the rig's models find them: by
// name, as the kind the model uses; null where no variable of the name, or
// none of that kind, is registered.
//
//     ControlDouble* speed = controlVariableNamed<ControlDouble>("MaxDrillSpeed");
#ifndef HELVIKRIG_NAMEDCONTROLVARIABLE_H
#define HELVIKRIG_NAMEDCONTROLVARIABLE_H

#include "HelvikBase/ControlVariable.h"
#include "HelvikBase/ControlVariables.h"
#include "HelvikBase/Observer.h"
#include "ZelBasic/ZelString.h"

template <class Kind>
Kind* controlVariableNamed(const ZelString& name)
{
    ControlVariable* variable = nullptr;
    return ControlVariables::instance()->find(name, variable) ? dynamic_cast<Kind*>(variable) : nullptr;
}

// The variable found as controlVariableNamed finds it, observed by the
// observer from now on.
template <class Kind>
Kind* observedControlVariableNamed(const ZelString& name, Observer* observer)
{
    Kind* variable = controlVariableNamed<Kind>(name);
    if (variable != nullptr) {
        variable->addObserver(observer);
    }
    return variable;
}

#endif
