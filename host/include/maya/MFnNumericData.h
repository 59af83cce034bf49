// Numeric data; names the numeric types in the host's numbering.
#ifndef _MFnNumericData
#define _MFnNumericData

#include <maya/MFnData.h>
#include <maya/MTypes.h>

class OPENMAYA_EXPORT MFnNumericData : public MFnData {
  declareMFn(MFnNumericData, MFnData)

      enum Type {
        kInvalid,
        kBoolean,
        kByte,
        kChar,
        kShort,
        k2Short,
        k3Short,
        kLong,
        kInt = kLong,
        k2Long,
        k2Int = k2Long,
        k3Long,
        k3Int = k3Long,
        kFloat,
        k2Float,
        k3Float,
        kDouble,
        k2Double,
        k3Double,
        kLast
      };
};

#endif
