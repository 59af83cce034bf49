// The scene's current time, time unit and ranges (scene_time.h has the rules), and the C
// functions behind MTime::uiUnit, MDGContext(MTime), MAnimControl and MGlobal::viewFrame.
#include "core_internal.h"

#include <algorithm>

namespace vistrel_host {

// The unit number is the index, so slot 0 is only padding; film, unit 6, gives 6000 / 24 = 250. A
// result of 0 means the unit is refused, and callers test for it before fromTicks divides by it.
double SceneTime::ticksPer(int unit) {
  // kHours, kMinutes, kSeconds, kMilliseconds, then 15, 24, 25, 30, 48, 50 and 60 a second.
  static const double kTicks[] = {0,   21600000.0, 360000.0, 6000.0, 6.0, 400.0,
                                  250, 240,        200,      125,    120, 100};
  return unit >= 1 && unit <= 11 ? kTicks[unit] : 0.0;
}

void SceneTime::reset() {
  uiUnit_ = kFilmUnit;
  current_ = toTicks(1, kFilmUnit);
  playbackStart_ = toTicks(1, kFilmUnit);
  // Frame 24 of film is 24 * 250 = 6000 ticks.
  playbackEnd_ = toTicks(24, kFilmUnit);
  animationStart_ = toTicks(1, kFilmUnit);
  animationEnd_ = toTicks(48, kFilmUnit);
}

bool SceneTime::setUiUnit(int unit) {
  if (ticksPer(unit) == 0) {
    return false;
  }
  uiUnit_ = unit;
  return true;
}

bool SceneTime::setPlayback(double start, double end) {
  // Negating <= also refuses a NaN at either end, which start > end would let through; equal ends
  // are accepted.
  if (!(start <= end)) {
    return false;
  }
  playbackStart_ = start;
  playbackEnd_ = end;
  // With animation at 250 to 12000, a playback range of 500 to 15000 moves only the animation end,
  // to 15000.
  animationStart_ = std::min(animationStart_, start);
  animationEnd_ = std::max(animationEnd_, end);
  return true;
}

bool SceneTime::setAnimation(double start, double end) {
  if (!(start <= end)) {
    return false;
  }
  animationStart_ = start;
  animationEnd_ = end;
  // std::clamp needs start <= end, which the check above ensures. A playback range wholly outside
  // collapses onto the nearer end: 250 to 6000 clamped to 7500 to 10000 becomes 7500 to 7500.
  playbackStart_ = std::clamp(playbackStart_, start, end);
  playbackEnd_ = std::clamp(playbackEnd_, start, end);
  return true;
}

}  // namespace vistrel_host

using vistrel_host::ContextObject;
using vistrel_host::SceneTime;

int vh_time_ui_unit() {
  return core().time().uiUnit();
}

int vh_set_time_ui_unit(int unit) {
  return core().time().setUiUnit(unit) ? VH_SUCCESS : VH_INVALID_PARAMETER;
}

double vh_time_ticks_per(int unit) {
  return SceneTime::ticksPer(unit);
}

int vh_current_time(int unit, double* value) {
  // Checked before the division; on failure *value is left unwritten.
  if (SceneTime::ticksPer(unit) == 0) {
    return VH_INVALID_PARAMETER;
  }
  *value = SceneTime::fromTicks(core().time().current(), unit);
  return VH_SUCCESS;
}

int vh_set_current_time(double value, int unit) {
  if (SceneTime::ticksPer(unit) == 0) {
    return VH_INVALID_PARAMETER;
  }
  core().time().setCurrent(SceneTime::toTicks(value, unit));
  return VH_SUCCESS;
}

VhObject* vh_context_new(double value, int unit) {
  if (SceneTime::ticksPer(unit) == 0) {
    return nullptr;
  }
  auto* context = new ContextObject;
  // Held in ticks, so it can be read back in another unit: film frame 12 is 3000 ticks, or 0.5
  // seconds.
  context->context = vistrel_host::EvalContext::at(SceneTime::toTicks(value, unit));
  return handOut(context);
}

int vh_context_time(const VhObject* context, int unit, double* value) {
  if (SceneTime::ticksPer(unit) == 0) {
    return VH_INVALID_PARAMETER;
  }
  // A null result here is no error: the current time is reported, matching vh_context_is_normal.
  const ContextObject* c = vistrel_host::objectAs<ContextObject>(context);
  const vistrel_host::EvalContext normal;
  *value = SceneTime::fromTicks(core().time().ticksOf(c != nullptr ? c->context : normal), unit);
  return VH_SUCCESS;
}

int vh_context_is_normal(const VhObject* context) {
  const ContextObject* c = vistrel_host::objectAs<ContextObject>(context);
  return c == nullptr || c->context.normal;
}
