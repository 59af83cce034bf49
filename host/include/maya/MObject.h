// A handle to something the host owns: a node, an attribute, a data value or a plug-in. Copies
// share the thing; it lives at least as long as any handle to it.
#ifndef _MObject
#define _MObject

#include <maya/MFn.h>
#include <maya/MTypes.h>

class MPtrBase;

class FND_EXPORT MObject {
 public:
  MObject();
  MObject(const MObject& other);
  ~MObject();

  bool hasFn(MFn::Type fs) const;
  bool isNull() const;
  MFn::Type apiType() const;
  const char* apiTypeStr() const;

  bool operator==(const MObject& other) const;
  bool operator!=(const MObject& other) const;
  MObject& operator=(const MObject& other);

  static MObject kNullObj;

 private:
  friend class MHostInternal;
#if MAYA_API_VERSION >= 600
  friend class MObjectHandle;
  bool isFlagSet(short flag) const;
  void setFlag(short flag, bool value);
  short allFlags() const;
#endif
  MPtrBase* ptr;
#if MAYA_API_VERSION >= 650
  unsigned short flags;
#elif MAYA_API_VERSION >= 600
  short tp;
  unsigned short flags;
#else
  MFn::Type tp;
#endif
};

#endif
