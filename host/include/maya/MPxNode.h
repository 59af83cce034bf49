// The base of a plug-in's node class. The virtual operations are declared in the host's slot
// order; the 5.0 host's class lacks the three fenced ones.
#ifndef _MPxNode
#define _MPxNode

#include <maya/MDGContext.h>
#include <maya/MObject.h>
#include <maya/MStatus.h>
#include <maya/MString.h>
#include <maya/MTypeId.h>
#include <maya/MTypes.h>

class MDataBlock;
class MDataHandle;
class MPlug;
class MPlugArray;

class OPENMAYA_EXPORT MPxNode {
 public:
  enum Type {
    kDependNode,
    kLocatorNode,
    kDeformerNode,
    kManipContainer,
    kSurfaceShape,
    kFieldNode,
    kEmitterNode,
    kSpringNode,
    kIkSolverNode,
    kHwShaderNode,
    kTransformNode,
    kObjectSet,
#if MAYA_API_VERSION >= 700
    kFluidEmitterNode,
#endif
    kLast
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
  virtual void copyInternalData(MPxNode* node);
  virtual MStatus legalConnection(const MPlug& plug, const MPlug& otherPlug, bool asSrc,
                                  bool& result) const;
  virtual MStatus legalDisconnection(const MPlug& plug, const MPlug& otherPlug, bool asSrc,
                                     bool& result) const;
#if MAYA_API_VERSION >= 600
  virtual MStatus setDependentsDirty(const MPlug& plug, MPlugArray& plugArray);
#endif
  virtual MStatus connectionMade(const MPlug& plug, const MPlug& otherPlug, bool asSrc);
  virtual MStatus connectionBroken(const MPlug& plug, const MPlug& otherPlug, bool asSrc);
  virtual MStatus shouldSave(const MPlug& plug, bool& result);
  MTypeId typeId() const;
  MString typeName() const;
  MString name() const;
  virtual Type type() const;
  virtual bool isAbstractClass() const;
  // The host's object for this instance; null until the host has made the instance its own.
  MObject thisMObject() const;

  // Adds the attribute to the node type being registered; fails outside registration.
  static MStatus addAttribute(const MObject& attr);
  static MStatus inheritAttributesFrom(const MString& parentClassName);
  static MStatus attributeAffects(const MObject& whenChanges, const MObject& isAffected);

  MStatus setExistWithoutInConnections(bool flag);
  bool existWithoutInConnections(MStatus* ReturnStatus = NULL) const;
  MStatus setExistWithoutOutConnections(bool flag);
  bool existWithoutOutConnections(MStatus* ReturnStatus = NULL) const;

  static MObject message;
  static MObject isHistoricallyInteresting;
  static MObject caching;
  static MObject state;

 protected:
  MDataBlock forceCache(MDGContext& ctx = MDGContext::fsNormal);
  void setMPSafe(bool flag);

  void* instance;

 private:
  friend class MHostInternal;
  static void initialSetup();
  static const char* className();
  static void* initClass;
};

#endif
