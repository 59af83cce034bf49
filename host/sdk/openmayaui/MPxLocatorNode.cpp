#include <maya/MDagPath.h>
#include <maya/MPxLocatorNode.h>

#include "sdk_internal.h"

MPxLocatorNode::MPxLocatorNode() {}
MPxLocatorNode::~MPxLocatorNode() {}

MPxNode::Type MPxLocatorNode::type() const {
  return kLocatorNode;
}

void MPxLocatorNode::draw(M3dView&, const MDagPath&, M3dView::DisplayStyle,
                          M3dView::DisplayStatus) {}

bool MPxLocatorNode::isBounded() const {
  return false;
}

MBoundingBox MPxLocatorNode::boundingBox() const {
  return MBoundingBox();
}

bool MPxLocatorNode::excludeAsLocator() const {
  return true;
}

const char* MPxLocatorNode::className() {
  return "MPxLocatorNode";
}

void MHostInternal::draw(void* instance, VhObject* node, int style, int status,
                         const VhView* view) {
  M3dView hostView(view);
  MDagPath path;
  vh_release(handle(path));
  attach(path, vh_dag_path_copy(node));  // the path the host draws
  static_cast<MPxLocatorNode*>(static_cast<MPxNode*>(instance))
      ->draw(hostView, path, static_cast<M3dView::DisplayStyle>(style),
             static_cast<M3dView::DisplayStatus>(status));
}

int MHostInternal::isBounded(void* instance) {
  return static_cast<MPxLocatorNode*>(static_cast<MPxNode*>(instance))->isBounded();
}

namespace {

const VhLocatorBridge kLocatorBridge = {MHostInternal::draw, MHostInternal::isBounded};

// Installed as the library loads, before any module can be.
struct LocatorBridgeInstaller {
  LocatorBridgeInstaller() { vh_install_locator_bridge(MAYA_API_VERSION, &kLocatorBridge); }
} locatorBridgeInstaller;

}  // namespace
