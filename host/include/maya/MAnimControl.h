// The animation controls: the playback and animation ranges, the current time, playback, and the
// key defaults. Every member but the constructor and destructor is static. In OpenMayaAnim.dll,
// not OpenMaya.dll.
#ifndef _MAnimControl
#define _MAnimControl

#include <maya/MFnAnimCurve.h>
#include <maya/MStatus.h>
#include <maya/MTime.h>
#include <maya/MTypes.h>

class OPENMAYAANIM_EXPORT MAnimControl {
 public:
  enum PlaybackMode { kPlaybackOnce, kPlaybackLoop, kPlaybackOscillate };
  enum PlaybackViewMode { kPlaybackViewAll, kPlaybackViewActive };

  MAnimControl();
  virtual ~MAnimControl();

  static PlaybackMode playbackMode();
  static MStatus setPlaybackMode(PlaybackMode newMode);
  static PlaybackViewMode viewMode();
  static MStatus setViewMode(PlaybackViewMode newMode);
  static double playbackBy();
  static MStatus setPlaybackBy(const double& increment);

  // The playback range; MTime goes in by value.
  static MTime minTime();
  static MTime maxTime();
  static MStatus setMinTime(MTime newMinTime);
  static MStatus setMaxTime(MTime newMaxTime);
  static MStatus setMinMaxTime(MTime newMinTime, MTime newMaxTime);
#if MAYA_API_VERSION >= 600
  static MTime animationStartTime();
  static MTime animationEndTime();
  static MStatus setAnimationStartTime(MTime newStartTime);
  static MStatus setAnimationEndTime(MTime newEndTime);
  static MStatus setAnimationStartEndTime(MTime newStartTime, MTime newEndTime);
#endif

  static MTime currentTime();
  static MStatus setCurrentTime(const MTime& newTime);

  static double playbackSpeed();
  static MStatus setPlaybackSpeed(double newSpeed);
  static MStatus playForward();
  static MStatus playBackward();
  static bool isPlaying();
  static MStatus stop();

  static bool autoKeyMode();
  static MStatus setAutoKeyMode(bool autoKeyMode);
  static MFnAnimCurve::TangentType globalInTangentType(MStatus* ReturnStatus = NULL);
  static MStatus setGlobalInTangentType(const MFnAnimCurve::TangentType& tangentType);
  static MFnAnimCurve::TangentType globalOutTangentType(MStatus* ReturnStatus = NULL);
  static MStatus setGlobalOutTangentType(const MFnAnimCurve::TangentType& tangentType);
  static bool weightedTangents(MStatus* ReturnStatus = NULL);
  static MStatus setWeightedTangents(bool weightedTangents);
};

#endif
