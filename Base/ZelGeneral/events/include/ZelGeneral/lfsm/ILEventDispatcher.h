// zel::lfsm::ILEventDispatcher: takes light-weight events for a machine.
#ifndef ZELGENERAL_LFSM_ILEVENTDISPATCHER_H
#define ZELGENERAL_LFSM_ILEVENTDISPATCHER_H

#include <boost/intrusive_ptr.hpp>

#include "ZelGeneral/thread/LEvent.h"

namespace zel::lfsm {

using LEventPtr = boost::intrusive_ptr<const LEvent>;

class ILEventDispatcher {
public:
    virtual void dispatch(const LEventPtr& event) = 0;
    virtual ~ILEventDispatcher() = default;
};

} // namespace zel::lfsm

#endif
