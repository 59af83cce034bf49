#include "fault_table.h"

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

int FaultTable::fault(HostOperation op) {
  const int index = static_cast<int>(op);
  ++calls_[index];
  std::optional<Rule>& rule = rules_[index];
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

void FaultTable::inject(HostOperation op, int nth, int times, int code) {
  Rule rule;
  rule.skip = nth > 1 ? nth - 1 : 0;
  rule.times = times == 0 ? 1 : times;
  rule.code = code;
  rules_[static_cast<int>(op)] = rule;
}

void FaultTable::clear() {
  rules_.fill(std::nullopt);
}

int FaultTable::calls(HostOperation op) const {
  return calls_[static_cast<int>(op)];
}

void FaultTable::reset() {
  clear();
  calls_.fill(0);
}

}  // namespace vistrel_host

using vistrel_host::HostOperation;

int vh_fault(int operation) {
  if (operation < 0 || operation >= VH_OP_COUNT) {
    return VH_SUCCESS;
  }
  return faultOf(static_cast<HostOperation>(operation));
}
