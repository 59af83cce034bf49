// The base of a plug-in's node class. The virtual operations are declared in the host's slot
// order; the 5.0 host's class lacks the three fenced ones.
#ifndef VISTREL_MAYA_MPXNODE_H
#define VISTREL_MAYA_MPXNODE_H

#include <maya/MObject.h>
#include <maya/MStatus.h>
#include <maya/MTypes.h>

class MDGContext;
class MDataBlock;
class MDataHandle;
class MPlug;
class MPlugArray;

class OPENMAYA_EXPORT MPxNode {
 public:
  enum Type {
    kDependNode = 0,
    kLocatorNode = 1,
    kDeformerNode = 2,
    kManipContainer = 3,
    kSurfaceShape = 4,
    kFieldNode = 5,
    kEmitterNode = 6,
    kSpringNode = 7,
    kIkSolverNode = 8,
    kHardwareShader = 9,
    kHwShaderNode = 10,
    kTransformNode = 11,
    kObjectSet = 12,
    kLast = 13
  };

  MPxNode();
  virtual ~MPxNode();
  virtual void postConstructor();
  virtual MStatus compute(const MPlug& plug, MDataBlock& dataBlock);
#if MAYA_API_VERSION >= 600
  virtual bool getInternalValueInContext(const MPlug& plug, MDataHandle& dataHandle,
                                         MDGContext& ctx);
  virtual bool setInternalValueInContext(const MPlug& plug, const MDataHandle& dataHandle,
                                         MDGContext& ctx);
#endif
  virtual bool getInternalValue(const MPlug& plug, MDataHandle& dataHandle);
  virtual bool setInternalValue(const MPlug& plug, const MDataHandle& dataHandle);
  virtual MStatus copyInternalData(MPxNode* source);
  virtual MStatus legalConnection(const MPlug& plug, const MPlug& otherPlug, bool asSrc,
                                  bool& isLegal) const;
  virtual MStatus legalDisconnection(const MPlug& plug, const MPlug& otherPlug, bool asSrc,
                                     bool& isLegal) const;
#if MAYA_API_VERSION >= 600
  virtual MStatus setDependentsDirty(const MPlug& plug, MPlugArray& plugArray);
#endif
  virtual MStatus connectionMade(const MPlug& plug, const MPlug& otherPlug, bool asSrc);
  virtual MStatus connectionBroken(const MPlug& plug, const MPlug& otherPlug, bool asSrc);
  virtual MStatus shouldSave(const MPlug& plug, bool& isSaving);
  virtual Type type() const;
  virtual bool isAbstractClass() const;

  // The host's object for this instance; null until the host has made the instance its own.
  MObject thisMObject() const;

  // Adds the attribute to the node type being registered; fails outside registration.
  static MStatus addAttribute(const MObject& attr);

 private:
  friend class MHostInternal;
  MPxNode(const MPxNode&);
  MPxNode& operator=(const MPxNode&);
  void* instance;
};

#endif
