// Injected faults. Every host operation a plug-in can see fail is counted and looks here first:
// a fault makes the nth call from now fail with its code, once, a given number of times, or
// every time from then on.
#include "core_internal.h"

namespace vistrel_host {

const char* operationName(HostOperation op) {
  switch (op) {
    case HostOperation::RegisterNode:
      return "registerNode";
    case HostOperation::DeregisterNode:
      return "deregisterNode";
    case HostOperation::NumericAttributeCreate:
      return "MFnNumericAttribute::create";
    case HostOperation::TypedAttributeCreate:
      return "MFnTypedAttribute::create";
    case HostOperation::SetStorable:
      return "setStorable";
    case HostOperation::SetConnectable:
      return "setConnectable";
    case HostOperation::AddAttribute:
      return "addAttribute";
    case HostOperation::FindPlug:
      return "findPlug";
    case HostOperation::GetValue:
      return "getValue";
    case HostOperation::ThisMObject:
      return "thisMObject";
    case HostOperation::MatrixData:
      return "MFnMatrixData";
    case HostOperation::RegisterCommand:
      return "registerCommand";
    case HostOperation::DeregisterCommand:
      return "deregisterCommand";
    case HostOperation::ModifierDoIt:
      return "MDGModifier::doIt";
    case HostOperation::EnumAttributeCreate:
      return "MFnEnumAttribute::create";
    case HostOperation::GetCamera:
      return "M3dView::getCamera";
    case HostOperation::DrawText:
      return "M3dView::drawText";
    case HostOperation::ConnectedTo:
      return "MPlug::connectedTo";
    case HostOperation::RegisterUI:
      return "registerUI";
    case HostOperation::ExecuteCommand:
      return "MGlobal::executeCommand";
    case HostOperation::UnitAttributeCreate:
      return "MFnUnitAttribute::create";
    case HostOperation::MeshCreate:
      return "MFnMesh::create";
    case HostOperation::SetActiveSelection:
      return "MGlobal::setActiveSelectionList";
  }
  return "?";
}

int HostCore::fault(HostOperation op) {
  const int index = static_cast<int>(op);
  ++calls_[index];
  std::optional<Fault>& rule = faults_[index];
  if (!rule) {
    return VH_SUCCESS;
  }
  if (rule->skip > 0) {
    --rule->skip;
    return VH_SUCCESS;
  }
  const int code = rule->code;
  if (rule->times > 0 && --rule->times == 0) {
    rule.reset();
  }
  return code;
}

void HostCore::injectFault(HostOperation op, int nth, int times, int code) {
  Fault rule;
  rule.skip = nth > 1 ? nth - 1 : 0;
  rule.times = times == 0 ? 1 : times;
  rule.code = code;
  faults_[static_cast<int>(op)] = rule;
}

void HostCore::clearFaults() {
  faults_.fill(std::nullopt);
}

int HostCore::calls(HostOperation op) const {
  return calls_[static_cast<int>(op)];
}

}  // namespace vistrel_host

using vistrel_host::HostOperation;

int vh_fault(int operation) {
  if (operation < 0 || operation >= VH_OP_COUNT) {
    return VH_SUCCESS;
  }
  return faultOf(static_cast<HostOperation>(operation));
}
