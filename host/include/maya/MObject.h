// A handle to something the host owns: a node, an attribute, a data value or a plug-in. Copies
// share the thing; it lives at least as long as any handle to it.
#ifndef VISTREL_MAYA_MOBJECT_H
#define VISTREL_MAYA_MOBJECT_H

#include <maya/MTypes.h>

class OPENMAYA_EXPORT MObject {
 public:
  MObject();
  MObject(const MObject& other);
  ~MObject();
  MObject& operator=(const MObject& other);

  bool isNull() const;
  bool operator==(const MObject& other) const;
  bool operator!=(const MObject& other) const;

  static const MObject kNullObj;

 private:
  friend class MHostInternal;
  void* fPtr;
};

#endif
