/*
 * Defines the destructor of CompletionEvent, which does nothing of its own.
 */
#include "ZelGeneral/thread/CompletionEvent.h"

namespace zel::events {

CompletionEvent::~CompletionEvent() = default;

} // namespace zel::events
