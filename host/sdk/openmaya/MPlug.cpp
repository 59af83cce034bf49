#include <maya/MPlug.h>

#include <maya/MDistance.h>

#include "sdk_internal.h"

MPlug::MPlug() : fPlug(NULL), ownPlug(false) {}

MPlug::MPlug(const MPlug& in) : fPlug(in.fPlug), ownPlug(in.fPlug != NULL) {
  vh_retain(MHostInternal::handle(*this));
}

MPlug::MPlug(const MObject& node, const MObject& attribute) : fPlug(NULL), ownPlug(false) {
  MHostInternal::adopt(*this,
                       vh_plug_new(MHostInternal::handle(node), MHostInternal::handle(attribute)));
}

MPlug::~MPlug() {
  MHostInternal::adopt(*this, NULL);
}

MPlug& MPlug::operator=(const MPlug& other) {
  VhObject* target = MHostInternal::handle(other);
  vh_retain(target);
  MHostInternal::adopt(*this, target);
  return *this;
}

MPlug MPlug::elementByLogicalIndex(unsigned logicalIndex, MStatus* ReturnStatus) const {
  MPlug element;
  MHostInternal::adopt(element, vh_plug_element(MHostInternal::handle(*this), logicalIndex));
  MHostInternal::setStatus(ReturnStatus, element.fPlug != NULL ? VH_SUCCESS : VH_INVALID_PARAMETER);
  return element;
}

unsigned MPlug::logicalIndex(MStatus* ReturnStatus) const {
  unsigned index = 0;
  MHostInternal::setStatus(ReturnStatus,
                           vh_plug_logical_index(MHostInternal::handle(*this), &index));
  return index;
}

MObject MPlug::attribute(MStatus* ReturnStatus) const {
  MObject attribute = MHostInternal::adopt(vh_plug_attribute(MHostInternal::handle(*this)));
  MHostInternal::setStatus(ReturnStatus, attribute.isNull() ? VH_INVALID_PARAMETER : VH_SUCCESS);
  return attribute;
}

MObject MPlug::node(MStatus* ReturnStatus) const {
  MObject node = MHostInternal::adopt(vh_plug_node(MHostInternal::handle(*this)));
  MHostInternal::setStatus(ReturnStatus, node.isNull() ? VH_INVALID_PARAMETER : VH_SUCCESS);
  return node;
}

bool MPlug::isNull(MStatus* ReturnStatus) const {
  MHostInternal::setStatus(ReturnStatus, VH_SUCCESS);
  return attribute().isNull() || node().isNull();
}

// Every read is at the context's time (none held: the normal context, the current time).
MStatus MPlug::getValue(MObject& val, MDGContext& ctx) const {
  VhObject* data = NULL;
  const int status = vh_plug_get_data_at(MHostInternal::handle(*this),
                                         static_cast<const VhObject*>(ctx.data), &data);
  if (status == VH_SUCCESS) {
    val = MHostInternal::adopt(data);
  }
  return MHostInternal::status(status);
}

MStatus MPlug::getValue(double& val, MDGContext& ctx) const {
  return MHostInternal::status(vh_plug_get_double_at(MHostInternal::handle(*this),
                                                     static_cast<const VhObject*>(ctx.data), &val));
}

// Numbers of other types, enumerations and booleans are numbers in the host: read as one and
// converted, as it does.
MStatus MPlug::getValue(float& val, MDGContext& ctx) const {
  double number = 0;
  const MStatus status = getValue(number, ctx);
  if (status) {
    val = static_cast<float>(number);
  }
  return status;
}

MStatus MPlug::getValue(int& val, MDGContext& ctx) const {
  double number = 0;
  const MStatus status = getValue(number, ctx);
  if (status) {
    val = static_cast<int>(number);
  }
  return status;
}

MStatus MPlug::getValue(short& val, MDGContext& ctx) const {
  double number = 0;
  const MStatus status = getValue(number, ctx);
  if (status) {
    val = static_cast<short>(number);
  }
  return status;
}

MStatus MPlug::getValue(bool& val, MDGContext& ctx) const {
  double number = 0;
  const MStatus status = getValue(number, ctx);
  if (status) {
    val = number != 0;
  }
  return status;
}

MStatus MPlug::getValue(char& val, MDGContext& ctx) const {
  double number = 0;
  const MStatus status = getValue(number, ctx);
  if (status) {
    val = static_cast<char>(number);
  }
  return status;
}

// A distance attribute holds centimetres, the internal unit.
MStatus MPlug::getValue(MDistance& val, MDGContext& ctx) const {
  double number = 0;
  const MStatus status = getValue(number, ctx);
  if (status) {
    val = MDistance(number, MDistance::kCentimeters);
  }
  return status;
}

// Replaces the array's plugs: the source when asDst, then the destinations when asSrc. True when
// any was found.
bool MPlug::connectedTo(MPlugArray& array, bool asDst, bool asSrc, MStatus* ReturnStatus) const {
  const int status = vh_plug_connections(MHostInternal::handle(*this), asDst ? 1 : 0, asSrc ? 1 : 0,
                                         MHostInternal::handle(array));
  MHostInternal::setStatus(ReturnStatus, status);
  return status == VH_SUCCESS && array.length() > 0;
}

MStatus MPlug::setValue(bool val) {
  return MHostInternal::status(vh_plug_set_double(MHostInternal::handle(*this), val ? 1.0 : 0.0));
}
