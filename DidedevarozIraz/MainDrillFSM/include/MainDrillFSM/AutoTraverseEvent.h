// rb::autoTraverse::AutoTraverseEvent: the request from another process or
// node to start the automatic traverse: the sign of its direction
// (positive feeds forward) and how the target is chosen (-1 the end stop in
// the direction of travel, -2 the nearest stop ahead, 1 and above the stop
// of that index). It travels under the export key
// "{45A4B43F-FDA4-49b2-9044-274B8AF88BF1}"; after the Event part it writes
//
//     offset  size  field
//     0       4     mode, int32 little-endian
//     4       4     direction, float
//
// A truncated archive is refused by the archive's reading (an
// archive_exception), never read half.
#ifndef MAINDRILLFSM_AUTOTRAVERSEEVENT_H
#define MAINDRILLFSM_AUTOTRAVERSEEVENT_H

#include <cstdint>

#include <boost/serialization/base_object.hpp>
#include <boost/serialization/export.hpp>
#include <boost/serialization/nvp.hpp>

#include "ZelGeneral/event/Event.h"

namespace rb::autoTraverse {

class AutoTraverseEvent : public zel::events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(AutoTraverseEvent, zel::events::Event)
public:
    AutoTraverseEvent() : Event(2, 0) {}
    AutoTraverseEvent(float direction, std::int32_t mode) : Event(2, 0), m_direction(direction), m_mode(mode) {}
    AutoTraverseEvent(const AutoTraverseEvent& other) = default;
    ~AutoTraverseEvent() override;

    float getDirection() const { return m_direction; }
    std::int32_t getMode() const { return m_mode; }

    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/)
    {
        ar & boost::serialization::base_object<zel::events::Event>(*this);
        ar & boost::serialization::make_nvp("m_mode", m_mode);
        ar & boost::serialization::make_nvp("m_direction", m_direction);
    }

private:
    float m_direction = 0.0f;
    std::int32_t m_mode = 0;
};

} // namespace rb::autoTraverse

BOOST_CLASS_EXPORT_KEY2(rb::autoTraverse::AutoTraverseEvent, "{45A4B43F-FDA4-49b2-9044-274B8AF88BF1}")

#endif
