// Plugs (MPlug) and the data they hand out (MFnMatrixData, MFnNumericData). Every read counts
// as a getValue call, which a test can make fail, and is at the time of its context
// (MDGContext): the current time for the normal one. An array attribute's element is the plug with
// its logical index; the stand-in's only array attributes are the worldMatrix ones, whose
// elements are computed.
#include "core_internal.h"

#include <array>

using vistrel_host::AttributeObject;
using vistrel_host::HostOperation;
using vistrel_host::MatrixDataObject;
using vistrel_host::NodeId;
using vistrel_host::NumericDataObject;
using vistrel_host::objectAs;
using vistrel_host::PlugObject;

namespace {

// What every read does first: the injected fault, then the plug's node and attribute.
int locateForRead(const VhObject* plug, const PlugObject** located) {
  if (const int failure = faultOf(HostOperation::GetValue)) {
    return failure;
  }
  *located = objectAs<PlugObject>(plug);
  return *located != nullptr && (*located)->attribute >= 0 ? VH_SUCCESS : VH_INVALID_PARAMETER;
}

// A read's time: the context's, or the current time for none.
vistrel_host::EvalContext contextOf(const VhObject* context) {
  const auto* c = objectAs<vistrel_host::ContextObject>(context);
  return c != nullptr ? c->context : vistrel_host::EvalContext();
}

}  // namespace

int vh_find_plug(VhObject* node, const char* attributeName, VhObject** plug) {
  *plug = nullptr;
  if (const int failure = faultOf(HostOperation::FindPlug)) {
    return failure;
  }
  const NodeId id = core().nodeOf(node);
  int element = 0;
  const int attribute = id >= 0 ? core().attributeIndex(id, attributeName, &element) : -1;
  if (attribute < 0) {
    return VH_INVALID_PARAMETER;
  }
  auto* found = new PlugObject;
  found->node = id;
  found->attribute = attribute;
  found->element = element;
  *plug = handOut(found);
  return VH_SUCCESS;
}

VhObject* vh_plug_new(VhObject* node, VhObject* attribute) {
  auto* plug = new PlugObject;
  plug->node = core().nodeOf(node);
  plug->attribute = plug->node >= 0 ? core().attributeIndexOf(plug->node, attribute) : -1;
  return handOut(plug);
}

VhObject* vh_plug_node(const VhObject* plug) {
  const PlugObject* p = objectAs<PlugObject>(plug);
  return handOut(p != nullptr ? core().nodeObject(p->node) : nullptr);
}

VhObject* vh_plug_attribute(const VhObject* plug) {
  const PlugObject* p = objectAs<PlugObject>(plug);
  return handOut(p != nullptr ? core().attributeObject(p->node, p->attribute) : nullptr);
}

int vh_plug_get_double(const VhObject* plug, double* value) {
  return vh_plug_get_double_at(plug, nullptr, value);
}

int vh_plug_get_double_at(const VhObject* plug, const VhObject* context, double* value) {
  const PlugObject* p = nullptr;
  const int status = locateForRead(plug, &p);
  return status != VH_SUCCESS
             ? status
             : core().readDouble(p->node, p->attribute, *value, contextOf(context));
}

int vh_plug_get_matrix(const VhObject* plug, VhObject** matrixData) {
  return vh_plug_get_matrix_at(plug, nullptr, matrixData);
}

int vh_plug_get_matrix_at(const VhObject* plug, const VhObject* context, VhObject** matrixData) {
  const PlugObject* p = nullptr;
  int status = locateForRead(plug, &p);
  if (status != VH_SUCCESS) {
    return status;
  }
  vistrel_host::Matrix4 matrix;
  status = core().readMatrix(p->node, p->attribute, p->element, matrix, contextOf(context));
  if (status != VH_SUCCESS) {
    return status;
  }
  auto* data = new MatrixDataObject;
  data->matrix = matrix;
  *matrixData = handOut(data);
  return VH_SUCCESS;
}

int vh_plug_get_data(const VhObject* plug, VhObject** data) {
  return vh_plug_get_data_at(plug, nullptr, data);
}

int vh_plug_get_data_at(const VhObject* plug, const VhObject* context, VhObject** data) {
  const PlugObject* p = nullptr;
  int status = locateForRead(plug, &p);
  if (status != VH_SUCCESS) {
    return status;
  }
  const VhObject* attribute = core().attributeObject(p->node, p->attribute);
  const AttributeObject* info = objectAs<AttributeObject>(attribute);
  if (info == nullptr || !info->info.numeric) {
    vistrel_host::Matrix4 matrix;
    status = core().readMatrix(p->node, p->attribute, p->element, matrix, contextOf(context));
    if (status == VH_SUCCESS) {
      auto* matrixData = new MatrixDataObject;
      matrixData->matrix = matrix;
      *data = handOut(matrixData);
    }
    return status;
  }
  std::array<double, 3> values{};
  status = core().readComponents(p->node, p->attribute, values);
  if (status == VH_SUCCESS) {
    auto* numericData = new NumericDataObject;
    numericData->values = values;
    *data = handOut(numericData);
  }
  return status;
}

const double* vh_numeric_data_values(const VhObject* data) {
  const NumericDataObject* numeric = objectAs<NumericDataObject>(data);
  return numeric != nullptr ? numeric->values.data() : nullptr;
}

const double* vh_matrix_data_values(const VhObject* data) {
  const MatrixDataObject* matrix = objectAs<MatrixDataObject>(data);
  return matrix != nullptr ? &matrix->matrix.m[0][0] : nullptr;
}

VhObject* vh_plug_element(const VhObject* plug, unsigned logicalIndex) {
  const PlugObject* p = objectAs<PlugObject>(plug);
  if (p == nullptr) {
    return nullptr;
  }
  const AttributeObject* attribute =
      objectAs<AttributeObject>(core().attributeObject(p->node, p->attribute));
  if (attribute == nullptr || !attribute->info.array) {
    return nullptr;
  }
  auto* element = new PlugObject;
  element->node = p->node;
  element->attribute = p->attribute;
  element->element = static_cast<int>(logicalIndex);
  return handOut(element);
}

int vh_plug_logical_index(const VhObject* plug, unsigned* logicalIndex) {
  const PlugObject* p = objectAs<PlugObject>(plug);
  const AttributeObject* attribute =
      p != nullptr ? objectAs<AttributeObject>(core().attributeObject(p->node, p->attribute))
                   : nullptr;
  if (attribute == nullptr || !attribute->info.array) {
    return VH_INVALID_PARAMETER;
  }
  *logicalIndex = static_cast<unsigned>(p->element);
  return VH_SUCCESS;
}

int vh_plug_set_double(const VhObject* plug, double value) {
  const PlugObject* p = objectAs<PlugObject>(plug);
  const AttributeObject* attribute =
      p != nullptr ? objectAs<AttributeObject>(core().attributeObject(p->node, p->attribute))
                   : nullptr;
  if (attribute == nullptr) {
    return VH_INVALID_PARAMETER;
  }
  return core().setDouble(p->node, attribute->info.longName, value, nullptr) ? VH_SUCCESS
                                                                             : VH_INVALID_PARAMETER;
}
