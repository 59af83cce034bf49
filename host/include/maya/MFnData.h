// Function set for data values; names the kinds of typed data in the host's numbering.
#ifndef _MFnData
#define _MFnData

#include <maya/MFnBase.h>
#include <maya/MTypes.h>

class OPENMAYA_EXPORT MFnData : public MFnBase {
  declareMFnNoConstructor(MFnData, MFnBase)

      enum Type {
        kInvalid,
        kNumeric,
        kPlugin,
        kPluginGeometry,
        kString,
        kMatrix,
        kStringArray,
        kDoubleArray,
        kIntArray,
        kPointArray,
        kVectorArray,
        kComponentList,
        kMesh,
        kLattice,
        kNurbsCurve,
        kNurbsSurface,
        kSphere,
        kDynArrayAttrs,
        kDynSweptGeometry,
        kSubdSurface,
        kLast
      };

  MFnData();
};

#endif
