// Changes to the scene hierarchy as well as the graph, made by doIt and taken back by undoIt.
#ifndef _MDagModifier
#define _MDagModifier

#include <maya/MDGModifier.h>
#include <maya/MObject.h>
#include <maya/MStatus.h>
#include <maya/MString.h>
#include <maya/MTypes.h>

class MTypeId;

class OPENMAYA_EXPORT MDagModifier : public MDGModifier {
 public:
  MDagModifier();
  ~MDagModifier();
  // These hide MDGModifier's createNode: pass the parent to give a status.
  MObject createNode(const MTypeId& typeId, const MObject& = MObject::kNullObj,
                     MStatus* ReturnStatus = NULL);
  MObject createNode(const MString& type, const MObject& = MObject::kNullObj,
                     MStatus* ReturnStatus = NULL);
  MStatus reparentNode(const MObject& node, const MObject& newParent = MObject::kNullObj);

 protected:
  MDagModifier(void*);
  MDagModifier(const MDagModifier&);
  MDagModifier& operator=(const MDagModifier&);

 private:
  static const char* className();
};

#endif
