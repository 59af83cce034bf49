// Numeric data; names the numeric types in the host's numbering.
#ifndef _MFnNumericData
#define _MFnNumericData

#include <maya/MFnData.h>
#include <maya/MObject.h>
#include <maya/MStatus.h>
#include <maya/MTypes.h>

// Creates and accesses numeric data made of two or three components. create fixes the type, which
// numericType reports; setData and getData then move the components together, with the overload
// chosen by their C++ type.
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
        // An alias, not a new value: both names are 7, and k2Long continues at 8. A switch with a
        // case for each name does not compile.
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

  MObject create(Type dataType, MStatus* ReturnStatus = NULL);
  Type numericType(MStatus* ReturnStatus = NULL);
  // The variables must share one type, since references do not convert.
  MStatus getData(short& val1, short& val2);
  MStatus getData(int& val1, int& val2);
  MStatus getData(float& val1, float& val2);
  MStatus getData(double& val1, double& val2);
  MStatus getData(short& val1, short& val2, short& val3);
  MStatus getData(int& val1, int& val2, int& val3);
  MStatus getData(float& val1, float& val2, float& val3);
  MStatus getData(double& val1, double& val2, double& val3);
  // A literal's type picks the overload: 1.0 is double, 1.0f float.
  MStatus setData(short val1, short val2);
  MStatus setData(int val1, int val2);
  MStatus setData(float val1, float val2);
  MStatus setData(double val1, double val2);
  MStatus setData(short val1, short val2, short val3);
  MStatus setData(int val1, int val2, int val3);
  MStatus setData(float val1, float val2, float val3);
  MStatus setData(double val1, double val2, double val3);
};

#endif
