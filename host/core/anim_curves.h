// Animation curves, as setKeyframe makes them: keying an attribute connects the output of a
// curve node to it (animCurveTL for a distance, animCurveTA for an angle, animCurveTU for a plain
// number, named <node>_<attribute> with the host's numbering), and each key is a time and a
// value in the attribute's internal unit (centimetres, radians), one per time.
//
// A curve's value at a time: the first key's value before it, the last key's after it, and
// between two keys the straight line through them. The host's default tangents are not linear
// (its new keys get smooth, clamped or flat tangents, by preference), so its values between keys
// differ from these; the plug-in asks the host for a value at a time and never depends on the
// curve's shape, which is why the stand-in may take the simplest. A curve that keys a boolean or
// an enumeration steps (each key's value holds until the next key), as the host's keys on such
// attributes do: a visibility switched off at a frame is off from that frame on, not half-way.
//
// A curve is evaluated at the time of the read that reaches it (scene_time.h), so a value read
// at a context's time comes through the curve, and so does everything computed from it: a
// transform's matrix from its keyed translate, rotate and scale, a shape's worldMatrix[i].
#ifndef VISTREL_HOST_ANIM_CURVES_H
#define VISTREL_HOST_ANIM_CURVES_H

#include "host_types.h"

#include <unordered_map>
#include <vector>

namespace vistrel_host {

class VISTREL_CORE_EXPORT AnimCurves {
 public:
  struct Key {
    double ticks;
    double value;
  };

  // Sets the curve's key at the time, replacing one there; a curve not known yet is made,
  // stepped or not.
  void setKey(NodeId curve, bool stepped, double ticks, double value);
  // Keys in time order; empty for a curve not known.
  std::vector<Key> keys(NodeId curve) const;
  double evaluate(NodeId curve, double ticks) const;  // 0 for a curve with no key
  void forget(NodeId curve) { curves_.erase(curve); }
  void clear() { curves_.clear(); }

 private:
  struct Curve {
    bool stepped = false;
    std::vector<Key> keys;  // in time order
  };
  std::unordered_map<NodeId, Curve> curves_;
};

}  // namespace vistrel_host

#endif
