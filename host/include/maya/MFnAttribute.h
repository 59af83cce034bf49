// Function set for an attribute; the flag setters work on the set's current attribute.
#ifndef _MFnAttribute
#define _MFnAttribute

#include <maya/MFnBase.h>
#include <maya/MFnData.h>
#include <maya/MObject.h>
#include <maya/MStatus.h>
#include <maya/MString.h>
#include <maya/MTypes.h>

// Reads and changes the flags, parent and names of an attribute, as the common base of the sets
// that create one. The numeric, enum, compound and message sets add their own create and inherit
// the setters from here. A plug-in typically creates an attribute, sets its flags, then adds it to
// a node. Code that reuses one set for several attributes must finish the flags of one before
// creating the next, or they land on the wrong attribute.
class MTypeId;

class OPENMAYA_EXPORT MFnAttribute : public MFnBase {
  declareMFn(MFnAttribute, MFnBase)

      enum DisconnectBehavior {
        kDelete,
        kReset,
        kNothing
      };

  bool isReadable(MStatus* ReturnStatus = NULL) const;
  bool isWritable(MStatus* ReturnStatus = NULL) const;
  bool isConnectable(MStatus* ReturnStatus = NULL) const;
  bool isStorable(MStatus* ReturnStatus = NULL) const;
  bool isCached(MStatus* ReturnStatus = NULL) const;
  bool isArray(MStatus* ReturnStatus = NULL) const;
  bool indexMatters(MStatus* ReturnStatus = NULL) const;
  bool isKeyable(MStatus* ReturnStatus = NULL) const;
#if MAYA_API_VERSION >= 650
  bool isChannelBoxFlagSet(MStatus* ReturnStatus = NULL) const;
#endif
  bool isHidden(MStatus* ReturnStatus = NULL) const;
  bool isUsedAsColor(MStatus* ReturnStatus = NULL) const;
  bool isIndeterminant(MStatus* ReturnStatus = NULL) const;
  bool isRenderSource(MStatus* ReturnStatus = NULL) const;
  bool isDynamic(MStatus* ReturnStatus = NULL) const;
#if MAYA_API_VERSION >= 650
  bool isWorldSpace(MStatus* ReturnStatus = NULL) const;
  bool isAffectsWorldSpace(MStatus* ReturnStatus = NULL) const;
#endif
  DisconnectBehavior disconnectBehavior(MStatus* ReturnStatus = NULL) const;
  bool usesArrayDataBuilder(MStatus* ReturnStatus = NULL) const;
  bool internal(MStatus* ReturnStatus = NULL) const;
  MStatus setReadable(bool state);
  MStatus setWritable(bool state);
  MStatus setConnectable(bool state);
  MStatus setStorable(bool state);
  MStatus setCached(bool state);
  MStatus setArray(bool state);
  MStatus setIndexMatters(bool state);
  // A keyable attribute appears in the channel box by itself; setChannelBox is for showing one
  // that is not keyable.
  MStatus setKeyable(bool state);
#if MAYA_API_VERSION >= 650
  MStatus setChannelBox(bool state);
#endif
  MStatus setHidden(bool state);
  MStatus setUsedAsColor(bool state);
  MStatus setIndeterminant(bool state);
  MStatus setRenderSource(bool state);
#if MAYA_API_VERSION >= 650
  MStatus setWorldSpace(bool state);
  MStatus setAffectsWorldSpace(bool state);
#endif
  // Decides what a broken connection leaves at its destination: the array element removed, the
  // default value restored, or the last value kept.
  MStatus setDisconnectBehavior(DisconnectBehavior behavior);
  MStatus setUsesArrayDataBuilder(bool state);
  MStatus setInternal(bool state);
  // MFnNumericData::Type is a separate enumeration and does not convert to this one, though both
  // start at kInvalid = 0.
  bool accepts(MFnData::Type type, MStatus* ReturnStatus = NULL) const;
  bool accepts(const MTypeId& id, MStatus* ReturnStatus = NULL) const;
  MObject parent(MStatus* ReturnStatus = NULL) const;
  MStatus setParent(const MObject& parent);
  MString name(MStatus* ReturnStatus = NULL) const;
  MString shortName(MStatus* ReturnStatus = NULL) const;
  // Pass useLongName explicitly when asking for a status: a lone MStatus* converts to bool and
  // would be taken as useLongName.
  MString getAddAttrCmd(bool useLongName = false, MStatus* status = NULL) const;

 protected:
  // Hides both setPtr overloads of MFnBase for calls made through this class.
  void setPtr(MPtrBase*);
  void* ca[3];

 private:
  virtual bool objectChanged(MFn::Type, MStatus*);
};

#endif
