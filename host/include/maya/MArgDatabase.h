// A command's arguments parsed against its syntax, with selection-list arguments as lists.
#ifndef _MArgDatabase
#define _MArgDatabase

#include <maya/MArgParser.h>
#include <maya/MStatus.h>
#include <maya/MString.h>
#include <maya/MTypes.h>

class MAngle;
class MArgList;
class MDistance;
class MSelectionList;
class MStringArray;
class MSyntax;
class MTime;

class OPENMAYA_EXPORT MArgDatabase : public MArgParser {
 public:
  MArgDatabase();
  MArgDatabase(const MSyntax& syntax, const MArgList& argList, MStatus* ReturnStatus = NULL);
  virtual ~MArgDatabase();
  MStatus getFlagArgument(const char*, unsigned, MSelectionList&) const;
  MStatus getCommandArgument(unsigned, MSelectionList&) const;
  MStatus getObjects(MSelectionList&) const;
  // Redeclared: a call through an MArgDatabase binds these, not MArgParser's.
  MStatus getFlagArgument(const char*, unsigned, bool&) const;
  MStatus getFlagArgument(const char*, unsigned, int&) const;
  MStatus getFlagArgument(const char*, unsigned, double&) const;
  MStatus getFlagArgument(const char*, unsigned, MString&) const;
  MStatus getFlagArgument(const char*, unsigned, unsigned&) const;
  MStatus getFlagArgument(const char*, unsigned, MDistance&) const;
  MStatus getFlagArgument(const char*, unsigned, MAngle&) const;
  MStatus getFlagArgument(const char*, unsigned, MTime&) const;
  MStatus getCommandArgument(unsigned, bool&) const;
  MStatus getCommandArgument(unsigned, int&) const;
  MStatus getCommandArgument(unsigned, double&) const;
  MStatus getCommandArgument(unsigned, MString&) const;
  MStatus getCommandArgument(unsigned, MDistance&) const;
  MStatus getCommandArgument(unsigned, MAngle&) const;
  MStatus getCommandArgument(unsigned, MTime&) const;
  MStatus getObjects(MStringArray&) const;

 private:
  const char* className() const;
};

#endif
