// The flags and arguments a command accepts, as the host parses them for it.
#ifndef _MSyntax
#define _MSyntax

#include <maya/MStatus.h>
#include <maya/MTypes.h>

class OPENMAYA_EXPORT MSyntax {
 public:
  enum MArgType {
    kInvalidArgType,
    kNoArg,
    kBoolean,
    kLong,
    kDouble,
    kString,
    kUnsigned,
    kDistance,
    kAngle,
    kTime,
    kSelectionItem,
    kLastArgType
  };
  enum MObjectFormat {
    kInvalidObjectFormat,
    kNone,
    kStringObjects,
    kSelectionList,
    kLastObjectFormat
  };

  MSyntax();
  MSyntax(const MSyntax&);
  virtual ~MSyntax();
  MSyntax& operator=(const MSyntax&);
  MStatus addFlag(const char* shortName, const char* longName, MArgType argType1 = kNoArg,
                  MArgType argType2 = kNoArg, MArgType argType3 = kNoArg,
                  MArgType argType4 = kNoArg, MArgType argType5 = kNoArg,
                  MArgType argType6 = kNoArg);
  MStatus makeFlagMultiUse(const char* flag);
  MStatus addArg(MArgType arg);
  void useSelectionAsDefault(bool useSelectionList = false);
  MStatus setObjectType(MObjectFormat objectFormat, unsigned minimumObjects = 0);
  MStatus setObjectType(MObjectFormat objectFormat, unsigned minimumObjects,
                        unsigned maximumObjects);
  void setMinObjects(unsigned);
  void setMaxObjects(unsigned);
  void enableQuery(bool supportsQuery = true);
  void enableEdit(bool supportsEdit = true);
  unsigned minObjects() const;
  unsigned maxObjects() const;
  bool canQuery() const;
  bool canEdit() const;

 private:
  const char* className() const;
  MSyntax(void*);
  MSyntax(const void*);
  friend class MHostInternal;
  bool fOwn;
  void* apiData;
};

#endif
