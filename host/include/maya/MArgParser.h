// A command's arguments parsed against its syntax: which flags were given, with what.
#ifndef _MArgParser
#define _MArgParser

#include <maya/MStatus.h>
#include <maya/MString.h>
#include <maya/MTypes.h>

class MAngle;
class MArgList;
class MDistance;
class MStringArray;
class MSyntax;
class MTime;

class OPENMAYA_EXPORT MArgParser {
 public:
  MArgParser();
  MArgParser(const MSyntax& syntax, const MArgList& argList, MStatus* ReturnStatus = NULL);
  virtual ~MArgParser();
  bool isFlagSet(const char* flag, MStatus* ReturnStatus = NULL) const;
  bool isEdit(MStatus* ReturnStatus = NULL) const;
  bool isQuery(MStatus* ReturnStatus = NULL) const;
  unsigned numberOfFlagsUsed() const;
  unsigned numberOfFlagUses(const char*) const;
  MStatus getFlagArgument(const char*, unsigned, bool&) const;
  MStatus getFlagArgument(const char*, unsigned, int&) const;
  MStatus getFlagArgument(const char*, unsigned, double&) const;
  MStatus getFlagArgument(const char*, unsigned, MString&) const;
  MStatus getFlagArgument(const char*, unsigned, unsigned&) const;
  MStatus getFlagArgument(const char*, unsigned, MDistance&) const;
  MStatus getFlagArgument(const char*, unsigned, MAngle&) const;
  MStatus getFlagArgument(const char*, unsigned, MTime&) const;
  MStatus getFlagArgumentPosition(const char*, unsigned, unsigned&) const;
  MStatus getFlagArgumentList(const char*, unsigned, MArgList&) const;
  MStatus getCommandArgument(unsigned, bool&) const;
  MStatus getCommandArgument(unsigned, int&) const;
  MStatus getCommandArgument(unsigned, double&) const;
  MStatus getCommandArgument(unsigned, MString&) const;
  MStatus getCommandArgument(unsigned, MDistance&) const;
  MStatus getCommandArgument(unsigned, MAngle&) const;
  MStatus getCommandArgument(unsigned, MTime&) const;
  MStatus getObjects(MStringArray&) const;

 protected:
  bool fOwn;
  void* apiData;

 private:
  friend class MHostInternal;
  const char* className() const;
  MArgParser(void*);
};

#endif
