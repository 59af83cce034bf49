#include <maya/MPlugArray.h>

#include "sdk_internal.h"

// The plugs live in a host list object, which holds a reference to each.
MPlugArray::MPlugArray() : arr(vh_selection_list_new()), own(true) {}

MPlugArray::~MPlugArray() {
  vh_release(MHostInternal::handle(*this));
}

unsigned MPlugArray::length() const {
  return vh_selection_list_length(MHostInternal::handle(*this));
}

// Past the end: a null plug.
MPlug MPlugArray::operator[](unsigned index) const {
  MPlug plug;
  MHostInternal::adopt(plug, vh_selection_list_item(MHostInternal::handle(*this), index));
  return plug;
}

MPlug MPlugArray::operator[](unsigned index) {
  return static_cast<const MPlugArray&>(*this)[index];
}

MStatus MPlugArray::clear() {
  vh_selection_list_clear(MHostInternal::handle(*this));
  return MStatus::kSuccess;
}
