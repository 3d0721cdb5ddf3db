#include "ZelGeneral/thread/CompletionEvent.h"

namespace zel {
namespace events {

CompletionEvent::~CompletionEvent() = default;

} // namespace events
} // namespace zel
