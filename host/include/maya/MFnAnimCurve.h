// The animation curve function set's tangent types, which MAnimControl's global tangent members
// take. The function set itself is not part of the stand-in: the host facts give only this
// enumeration of it.
#ifndef _MFnAnimCurve
#define _MFnAnimCurve

#include <maya/MTypes.h>

class OPENMAYAANIM_EXPORT MFnAnimCurve {
 public:
  enum TangentType {
    kTangentGlobal,
    kTangentFixed,
    kTangentLinear,
    kTangentFlat,
    kTangentSmooth,
    kTangentStep,
    kTangentSlow,
    kTangentFast,
    kTangentClamped,
#if MAYA_API_VERSION >= 700
    kTangentPlateau,
    kTangentStepNext
#endif
  };
};

#endif
