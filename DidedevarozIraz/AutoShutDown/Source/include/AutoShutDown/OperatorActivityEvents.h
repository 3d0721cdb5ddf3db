// The operator-activity events that the automatic shutdown listens to,
// published by the pipe loader and by the key-mail handling of the drill
// context.
//
//     rb::pipeloader::PipeloaderInputEvents: the base of the pipe loader's
//         input events; no fields.
//     rb::pipeloader::EvPipeloaderInputChanged (value, neutral): neutral is
//         true when all pipe-loader inputs are neutral; the pipe loader's
//         sender passes 0 as the value. A leading flag, false, comes first.
//     rb::EvOpPanelKeyPressed (key code, key state): key state 0 is a key
//         pressed down.
//
// Both are made anew for each publication; clone copies them with their
// fields.
#ifndef AUTOSHUTDOWN_OPERATORACTIVITYEVENTS_H
#define AUTOSHUTDOWN_OPERATORACTIVITYEVENTS_H

#include <cstdint>

#include "QuorSystem/EventFamily.h"
#include "ZelGeneral/event/Event.h"

namespace rb {
namespace pipeloader {

RB_PLAIN_EVENT(PipeloaderInputEvents);

class EvPipeloaderInputChanged : public PipeloaderInputEvents {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(EvPipeloaderInputChanged, PipeloaderInputEvents)
    EvPipeloaderInputChanged(std::int32_t value, bool neutral) : m_value(value), m_neutral(neutral) {}
    EvPipeloaderInputChanged(const EvPipeloaderInputChanged& other) = default;

    bool getFlag() const { return m_flag; }
    std::int32_t getValue() const { return m_value; }
    bool isNeutral() const { return m_neutral; }

private:
    bool m_flag = false;
    std::int32_t m_value;
    bool m_neutral;
};

} // namespace pipeloader

class EvOpPanelKeyPressed : public zel::events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(EvOpPanelKeyPressed, zel::events::Event)
    EvOpPanelKeyPressed(std::int32_t keyCode, std::int32_t keyState)
        : Event(2, 0), m_keyCode(keyCode), m_keyState(keyState)
    {
    }
    EvOpPanelKeyPressed(const EvOpPanelKeyPressed& other) = default;

    std::int32_t getKeyCode() const { return m_keyCode; }
    std::int32_t getKeyState() const { return m_keyState; }

private:
    std::int32_t m_keyCode;
    std::int32_t m_keyState;
};

} // namespace rb

#endif
