#include <maya/MFnTypedAttribute.h>

#include "sdk_internal.h"

VISTREL_DEFINE_MFN(MFnTypedAttribute, MFn::kTypedAttribute, VH_ATTRIBUTE)

// Matrix data is the only typed data modelled; plug-in data types are not.
MObject MFnTypedAttribute::create(const MString&, const MString&, const MTypeId&, MObject,
                                  MStatus* ReturnStatus) {
  MHostInternal::attach(*this, NULL);
  MHostInternal::setStatus(ReturnStatus, VH_INVALID_PARAMETER);
  return MObject();
}

MObject MFnTypedAttribute::create(const MString& fullName, const MString& briefName,
                                  MFnData::Type type, MObject defaultData, MStatus* ReturnStatus) {
  VhObject* created = NULL;
  int status = VH_INVALID_PARAMETER;
  if (type == MFnData::kMatrix) {
    status = vh_matrix_attribute_create(fullName.asChar(), briefName.asChar(), type,
                                        MHostInternal::handle(defaultData), &created);
  }
  MObject attribute = MHostInternal::adopt(created);
  MHostInternal::attach(*this, created);
  MHostInternal::setStatus(ReturnStatus, status);
  return attribute;
}

MObject MFnTypedAttribute::create(const MString& fullName, const MString& briefName,
                                  MFnData::Type type, MStatus* ReturnStatus) {
  return create(fullName, briefName, type, MObject::kNullObj, ReturnStatus);
}
