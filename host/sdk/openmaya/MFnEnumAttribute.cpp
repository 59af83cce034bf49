#include <maya/MFnEnumAttribute.h>

#include "sdk_internal.h"

VISTREL_DEFINE_MFN(MFnEnumAttribute, MFn::kEnumAttribute, VH_ATTRIBUTE)

MObject MFnEnumAttribute::create(const MString& fullName, const MString& briefName,
                                 short defaultValue, MStatus* ReturnStatus) {
  VhObject* created = NULL;
  const int status =
      vh_enum_attribute_create(fullName.asChar(), briefName.asChar(), defaultValue, &created);
  MObject attribute = MHostInternal::adopt(created);
  MHostInternal::attach(*this, created);
  MHostInternal::setStatus(ReturnStatus, status);
  return attribute;
}

MStatus MFnEnumAttribute::addField(const MString& fieldString, short index) {
  return MHostInternal::status(
      vh_enum_attribute_add_field(MHostInternal::handle(*this), fieldString.asChar(), index));
}
