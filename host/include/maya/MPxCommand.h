// The base of a plug-in's command: the host makes one per invocation and calls doIt, and
// undoIt and redoIt if it is undoable.
#ifndef _MPxCommand
#define _MPxCommand

#include <maya/MStatus.h>
#include <maya/MString.h>
#include <maya/MTypes.h>

class MArgList;
class MDoubleArray;
class MIntArray;
class MStringArray;
class MSyntax;

class OPENMAYA_EXPORT MPxCommand {
 public:
  enum MResultType { kLong, kDouble, kString, kNoArg };

  MPxCommand();
  virtual ~MPxCommand();
  virtual MStatus doIt(const MArgList& args) = 0;
  virtual MStatus undoIt();
  virtual MStatus redoIt();
  virtual bool isUndoable() const;
  virtual bool hasSyntax() const;
  MSyntax syntax() const;
  bool isHistoryOn() const;
  MString commandString() const;
  MStatus setHistoryOn(bool state);
  MStatus setCommandString(const MString&);
#if MAYA_API_VERSION >= 700
  static void displayInfo(const MString&);
#endif
  static void displayWarning(const MString&);
  static void displayError(const MString&);
#if MAYA_API_VERSION >= 650
  static void displayWarning(const MString& theWarning, bool wantDisplayLineNumber);
  static void displayError(const MString& theError, bool wantDisplayLineNumber);
#endif
  static void clearResult();
  static void setResult(int);
  static void setResult(double);
  static void setResult(bool);
  static void setResult(const char*);
  static void setResult(const MString&);
  static void setResult(const MIntArray&);
  static void setResult(const MDoubleArray&);
  static void setResult(const MStringArray&);
  static void appendToResult(int);
  static void appendToResult(double);
  static void appendToResult(bool);
  static void appendToResult(const char*);
  static void appendToResult(const MString&);
  static void appendToResult(const MStringArray&);
  static MResultType currentResultType();
  static MStatus getCurrentResult(int&);
  static MStatus getCurrentResult(double&);
  static MStatus getCurrentResult(MString&);
  static MStatus getCurrentResult(MIntArray&);
  static MStatus getCurrentResult(MDoubleArray&);
  static MStatus getCurrentResult(MStringArray&);
  // Obsolete.
  MStatus setUndoable(bool state);

 protected:
  static const char* className();
  void setData(void* ptr);
  void* instance;

 private:
  friend class MHostInternal;
  MString command;
};

#endif
