// The base of a plug-in locator: a scene node that draws itself in the viewports.
#ifndef VISTREL_MAYA_MPXLOCATORNODE_H
#define VISTREL_MAYA_MPXLOCATORNODE_H

#include <maya/M3dView.h>
#include <maya/MBoundingBox.h>
#include <maya/MPxNode.h>
#include <maya/MTypes.h>

class MDagPath;

class OPENMAYAUI_EXPORT MPxLocatorNode : public MPxNode {
 public:
  MPxLocatorNode();
  virtual ~MPxLocatorNode();

  virtual MPxNode::Type type() const;
  virtual void draw(M3dView& view, const MDagPath& path, M3dView::DisplayStyle style,
                    M3dView::DisplayStatus status);
  virtual bool isBounded() const;
  virtual MBoundingBox boundingBox() const;
  virtual bool excludeAsLocator() const;
};

#endif
