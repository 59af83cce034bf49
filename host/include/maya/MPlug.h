// One attribute on one node.
#ifndef _MPlug
#define _MPlug

#include <maya/MDGContext.h>
#include <maya/MObject.h>
#include <maya/MStatus.h>
#include <maya/MString.h>
#include <maya/MTypes.h>

class MAngle;
class MDataBlock;
class MDataHandle;
class MDistance;
class MIntArray;
class MPlugArray;
class MPxData;
class MStringArray;
class MTime;

class OPENMAYA_EXPORT MPlug {
 public:
  enum MValueSelector { kAll, kNonDefault, kChanged, kLastAttrSelector };
  enum FreeToChangeState { kFreeToChange, kNotFreeToChange, kChildrenNotFreeToChange };

  MPlug();
  MPlug(const MPlug& in);
  MPlug(const MObject& node, const MObject& attribute);
  ~MPlug();

  MStatus setAttribute(MObject& attribute);
  MObject attribute(MStatus* ReturnStatus = NULL) const;
  MObject node(MStatus* ReturnStatus = NULL) const;
  MString name(MStatus* ReturnStatus = NULL) const;
  MString partialName(bool includeNodeName = false, bool includeNonMandatoryIndices = false,
                      bool includeInstancedIndices = false, bool useAlias = false,
                      bool useFullAttributePath = false, bool useLongNames = false,
                      MStatus* ReturnStatus = NULL) const;
  MStatus getSetAttrCmds(MStringArray& cmds, MValueSelector valueSelector = kAll,
                         bool useLongNames = false);
  bool isNetworked(MStatus* ReturnStatus = NULL) const;
  bool isArray(MStatus* ReturnStatus = NULL) const;
  bool isElement(MStatus* ReturnStatus = NULL) const;
  bool isCompound(MStatus* ReturnStatus = NULL) const;
  bool isChild(MStatus* ReturnStatus = NULL) const;
  bool isProcedural(MStatus* ReturnStatus = NULL) const;
  unsigned logicalIndex(MStatus* ReturnStatus = NULL) const;
  MStatus selectAncestorLogicalIndex(unsigned index, const MObject& attribute = MObject::kNullObj);
  unsigned getExistingArrayAttributeIndices(MIntArray& indices, MStatus* ReturnStatus = NULL);
  unsigned numElements(MStatus* ReturnStatus = NULL) const;
  unsigned evaluateNumElements(MStatus* ReturnStatus = NULL);
  unsigned numChildren(MStatus* ReturnStatus = NULL) const;
  unsigned numConnectedElements(MStatus* ReturnStatus = NULL) const;
  unsigned numConnectedChildren(MStatus* ReturnStatus = NULL) const;
  MPlug child(MObject& attr, MStatus* ReturnStatus = NULL) const;
  MPlug child(unsigned index, MStatus* ReturnStatus = NULL) const;
  MPlug parent(MStatus* ReturnStatus = NULL) const;
  MPlug array(MStatus* ReturnStatus = NULL) const;
  MPlug elementByLogicalIndex(unsigned logicalIndex, MStatus* ReturnStatus = NULL) const;
  MPlug elementByPhysicalIndex(unsigned physicalIndex, MStatus* ReturnStatus = NULL) const;
  MPlug connectionByPhysicalIndex(unsigned physicalIndex, MStatus* ReturnStatus = NULL) const;
  bool connectedTo(MPlugArray& array, bool asDst, bool asSrc, MStatus* ReturnStatus = NULL) const;
  bool isConnected(MStatus* ReturnStatus = NULL) const;
  bool isKeyable(MStatus* ReturnStatus = NULL) const;
  MStatus setKeyable(bool keyable);
  bool isLocked(MStatus* ReturnStatus = NULL) const;
  MStatus setLocked(bool locked);
#if MAYA_API_VERSION >= 650
  bool isChannelBoxFlagSet(MStatus* ReturnStatus = NULL) const;
  MStatus setChannelBox(bool channelBox);
#endif
#if MAYA_API_VERSION >= 700
  bool isCachingFlagSet(MStatus* ReturnStatus = NULL) const;
  MStatus setCaching(bool caching);
#endif
  bool isNull(MStatus* ReturnStatus = NULL) const;
  MString info(MStatus* ReturnStatus = NULL) const;
  bool isFromReferencedFile(MStatus* ReturnStatus = NULL) const;
#if MAYA_API_VERSION >= 650
  bool isDynamic(MStatus* ReturnStatus = NULL) const;
#endif
  FreeToChangeState isFreeToChange(bool checkParents = true, bool checkChildren = true,
                                   MStatus* ReturnStatus = NULL) const;
#if MAYA_API_VERSION >= 650
  MDataHandle constructHandle(MDataBlock& block) const;
  void destructHandle(MDataHandle& handle) const;
#endif

  // The current value: through the incoming connection if there is one, else the node's own.
  // On failure the destination is left as it was.
  MStatus getValue(MObject& val, MDGContext& ctx = MDGContext::fsNormal) const;
  MStatus getValue(double& val, MDGContext& ctx = MDGContext::fsNormal) const;
  MStatus getValue(float& val, MDGContext& ctx = MDGContext::fsNormal) const;
  MStatus getValue(int& val, MDGContext& ctx = MDGContext::fsNormal) const;
  MStatus getValue(short& val, MDGContext& ctx = MDGContext::fsNormal) const;
  MStatus getValue(bool& val, MDGContext& ctx = MDGContext::fsNormal) const;
  MStatus getValue(MDistance& val, MDGContext& ctx = MDGContext::fsNormal) const;
  MStatus getValue(MAngle& val, MDGContext& ctx = MDGContext::fsNormal) const;
  MStatus getValue(MTime& val, MDGContext& ctx = MDGContext::fsNormal) const;
  MStatus getValue(char& val, MDGContext& ctx = MDGContext::fsNormal) const;
  MStatus getValue(MString& val, MDGContext& ctx = MDGContext::fsNormal) const;

  // The object, unit and string forms take non-const references, as the host's do.
  MStatus setValue(MObject& val);
  MStatus setValue(MPxData* data);
  MStatus setValue(MDataHandle& handle);
  MStatus setValue(double val);
  MStatus setValue(float val);
  MStatus setValue(int val);
  MStatus setValue(short val);
  MStatus setValue(bool val);
  MStatus setValue(MDistance& val);
  MStatus setValue(MAngle& val);
  MStatus setValue(MTime& val);
  MStatus setValue(char val);
  MStatus setValue(MString& val);
  MStatus setValue(const char* val);

  MPlug& operator=(const MPlug& other);
  MPlug operator[](MObject& attr) const;
  MPlug operator[](unsigned physicalIndex) const;
  bool operator!() const;
  bool operator==(const MPlug& other) const;
  bool operator==(const MObject& other) const;
  bool operator!=(const MPlug& other) const;
  bool operator!=(const MObject& other) const;
  operator MObject() const;
#if MAYA_API_VERSION >= 700
  MStatus setNumElements(unsigned elements);
#endif

 private:
  friend class MHostInternal;
  const char* className() const;
  MPlug(const void*, bool);
  const void* fPlug;
  bool ownPlug;
};

#endif
