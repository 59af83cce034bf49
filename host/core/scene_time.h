// Time, as the host documents it (MTime, MDGContext, MAnimControl and the currentTime and
// playbackOptions commands). The scene has one current time, at which every value is evaluated
// unless a read names another: a read takes an evaluation context, the current time
// (MDGContext's normal context) or a time of its own (MDGContext(MTime)), so that what a value
// is at a time is asked of the scene without making that time current. Users type and read
// times in the UI time unit (MTime::uiUnit, currentUnit -time), film (24 frames a second) in a
// new scene, which starts at frame 1 with a playback range of frames 1 to 24 inside an animation
// range of frames 1 to 48 (a new scene's ranges in these host versions, as the stand-in takes
// them; the plug-in reads them rather than assuming them).
//
// Times are held in ticks, 6000 a second (the host's own resolution, which every unit here
// divides: a film frame is 250 ticks), so a whole or half frame of any unit converts exactly,
// and changing the unit moves no time. Units are numbered as MTime::Unit numbers them in every
// host version (kHours 1 ... kNTSCField 11); the frame rates 600 adds (k2FPS ...) and a
// user-defined unit are refused.
#ifndef VISTREL_HOST_SCENE_TIME_H
#define VISTREL_HOST_SCENE_TIME_H

#include "host_types.h"

namespace vistrel_host {

// MTime::kFilm.
const int kFilmUnit = 6;

// The time a read evaluates at.
struct EvalContext {
  bool normal = true;  // at the current time
  double ticks = 0;    // when not normal
  static EvalContext at(double ticks) {
    EvalContext context;
    context.normal = false;
    context.ticks = ticks;
    return context;
  }
};

class VISTREL_CORE_EXPORT SceneTime {
 public:
  SceneTime() { reset(); }
  // As in a new scene.
  void reset();

  static double ticksPer(int unit);  // 0 for a unit the host does not have here
  static double toTicks(double value, int unit) { return value * ticksPer(unit); }
  static double fromTicks(double ticks, int unit) { return ticks / ticksPer(unit); }

  int uiUnit() const { return uiUnit_; }
  bool setUiUnit(int unit);

  double current() const { return current_; }
  void setCurrent(double ticks) { current_ = ticks; }
  double ticksOf(const EvalContext& context) const {
    return context.normal ? current_ : context.ticks;
  }

  // The playback range lies inside the animation range: a playback range set outside it widens
  // the animation range, and an animation range set inside the playback range narrows that.
  // A range whose start is after its end is refused.
  double playbackStart() const { return playbackStart_; }
  double playbackEnd() const { return playbackEnd_; }
  double animationStart() const { return animationStart_; }
  double animationEnd() const { return animationEnd_; }
  bool setPlayback(double start, double end);
  bool setAnimation(double start, double end);

 private:
  int uiUnit_ = kFilmUnit;
  double current_ = 0;
  double playbackStart_ = 0;
  double playbackEnd_ = 0;
  double animationStart_ = 0;
  double animationEnd_ = 0;
};

}  // namespace vistrel_host

#endif
