#include <maya/MFnNumericData.h>

#include "sdk_internal.h"

VISTREL_DEFINE_MFN(MFnNumericData, MFn::kNumericData, VH_NUMERIC_DATA)

// Only a colour's three floats are modelled.
MStatus MFnNumericData::getData(float& val1, float& val2, float& val3) {
  const double* values = vh_numeric_data_values(MHostInternal::handle(*this));
  if (values == NULL) {
    return MHostInternal::status(VH_INVALID_PARAMETER);
  }
  val1 = static_cast<float>(values[0]);
  val2 = static_cast<float>(values[1]);
  val3 = static_cast<float>(values[2]);
  return MHostInternal::status(VH_SUCCESS);
}
