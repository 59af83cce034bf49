// The toy module's second translation unit: its static object is constructed after the first
// unit's (the link order) and destroyed before it, as the Microsoft runtime does.
#include "toy_module_events.h"

namespace {

RecordedStatic secondStatic("second");

}  // namespace
