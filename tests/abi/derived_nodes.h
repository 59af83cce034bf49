// The derived classes whose vftables host/abi/vtables_<api>.txt records: a locator and a plain
// node, each overriding what a plug-in's node overrides, and a command overriding what an
// undoable command overrides. Included by the generated probe after
// the stand-in headers.
#ifndef VISTREL_ABI_DERIVED_NODES_H
#define VISTREL_ABI_DERIVED_NODES_H

class aLocator : public MPxLocatorNode {
 public:
  virtual ~aLocator();
  virtual MStatus compute(const MPlug& plug, MDataBlock& data);
  virtual void draw(M3dView& view, const MDagPath& path, M3dView::DisplayStyle style,
                    M3dView::DisplayStatus status);
  virtual bool isBounded() const;
};

class aNode : public MPxNode {
 public:
  virtual ~aNode();
  virtual MStatus compute(const MPlug& plug, MDataBlock& data);
};

class aCommand : public MPxCommand {
 public:
  virtual ~aCommand();
  virtual MStatus doIt(const MArgList& args);
  virtual MStatus undoIt();
  virtual MStatus redoIt();
  virtual bool isUndoable() const;
};

#endif
