// Function set for data values; names the kinds of typed data in the host's numbering.
#ifndef VISTREL_MAYA_MFNDATA_H
#define VISTREL_MAYA_MFNDATA_H

#include <maya/MFnBase.h>
#include <maya/MTypes.h>

class OPENMAYA_EXPORT MFnData : public MFnBase {
 public:
  enum Type {
    kInvalid = 0,
    kNumeric = 1,
    kPlugin = 2,
    kPluginGeometry = 3,
    kString = 4,
    kMatrix = 5,
    kStringArray = 6,
    kDoubleArray = 7,
    kIntArray = 8,
    kPointArray = 9,
    kVectorArray = 10,
    kComponentList = 11,
    kMesh = 12,
    kLattice = 13,
    kNurbsCurve = 14,
    kNurbsSurface = 15,
    kSphere = 16,
    kDynArrayAttrs = 17,
    kDynSweptGeometry = 18,
    kSubdSurface = 19,
    kLast = 20
  };

  virtual ~MFnData();

 protected:
  MFnData();
};

#endif
