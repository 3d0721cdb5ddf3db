// HandlerChain<Events, HandlerOf>: derives from HandlerOf<T> for every event
// class T of the Boost.MPL sequence Events (a linear chain, one node per
// class, in list order) and enters each of them into its MapDispatcher in
// list order. The base of MultiHandler and EventFilterImpl.
//
// Lists of up to 20 classes may be boost::mpl::vector<...>; longer ones (up
// to 30) use the numbered forms boost::mpl::vector21<...> ...
// boost::mpl::vector30<...>, which this header makes available.
#ifndef ZELGENERAL_EVENT_DETAIL_HANDLERCHAIN_H
#define ZELGENERAL_EVENT_DETAIL_HANDLERCHAIN_H

#include <boost/mpl/for_each.hpp>
#include <boost/mpl/inherit.hpp>
#include <boost/mpl/inherit_linearly.hpp>
#include <boost/mpl/placeholders.hpp>
#include <boost/mpl/vector.hpp>
#include <boost/mpl/vector/vector30.hpp>
#include <boost/type.hpp>

#include "ZelGeneral/event/Handler.h"
#include "ZelGeneral/event/detail/MapDispatcher.h"

namespace zel::events::detail {

template <class Events, template <class> class HandlerOf>
class HandlerChain
    : public boost::mpl::inherit_linearly<Events,
                                          boost::mpl::inherit<boost::mpl::_1, HandlerOf<boost::mpl::_2>>>::type {
public:
    HandlerChain() { boost::mpl::for_each<Events, boost::type<boost::mpl::_1>>(Registrar{this}); }
    // The dispatcher holds pointers into this object.
    HandlerChain(const HandlerChain&) = delete;
    HandlerChain& operator=(const HandlerChain&) = delete;

    MapDispatcher& getDispatcher() { return m_dispatcher; }

private:
    struct Registrar {
        HandlerChain* self;

        template <class T>
        void operator()(boost::type<T>) const
        {
            Handler<T>* handler = static_cast<HandlerOf<T>*>(self);
            self->m_dispatcher.addHandler(handler);
        }
    };

    MapDispatcher m_dispatcher;
};

} // namespace zel::events::detail

#endif
