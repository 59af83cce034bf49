// Numeric data; names the numeric types in the host's numbering.
#ifndef VISTREL_MAYA_MFNNUMERICDATA_H
#define VISTREL_MAYA_MFNNUMERICDATA_H

#include <maya/MFnData.h>
#include <maya/MTypes.h>

class OPENMAYA_EXPORT MFnNumericData : public MFnData {
 public:
  enum Type {
    kInvalid = 0,
    kBoolean = 1,
    kByte = 2,
    kChar = 3,
    kShort = 4,
    k2Short = 5,
    k3Short = 6,
    kLong = 7,
    kInt = 7,
    k2Long = 8,
    k2Int = 8,
    k3Long = 9,
    k3Int = 9,
    kFloat = 10,
    k2Float = 11,
    k3Float = 12,
    kDouble = 13,
    k2Double = 14,
    k3Double = 15,
    k4Double = 16,
    kAddr = 17,
    kLast = 18
  };

  MFnNumericData();
  virtual ~MFnNumericData();
};

#endif
