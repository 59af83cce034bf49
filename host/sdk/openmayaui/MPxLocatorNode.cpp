#include <maya/MPxLocatorNode.h>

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
