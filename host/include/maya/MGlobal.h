// The host's global operations: the active selection, running commands, messages to the user.
// Static members only.
#ifndef _MGlobal
#define _MGlobal

#include <maya/MObject.h>
#include <maya/MStatus.h>
#include <maya/MString.h>
#include <maya/MTransformationMatrix.h>
#include <maya/MTypes.h>

class MCommandResult;
class MDagPath;
class MDoubleArray;
class MIntArray;
class MObjectArray;
class MSelectionList;
class MSelectionMask;
class MStringArray;
class MTime;
class MVector;

class OPENMAYA_EXPORT MGlobal {
 public:
  enum ListAdjustment { kReplaceList, kXORWithList, kAddToList, kRemoveFromList };
  enum MSelectionMode {
    kSelectObjectMode,
    kSelectComponentMode,
    kSelectRootMode,
    kSelectLeafMode,
    kSelectTemplateMode
  };
#if MAYA_API_VERSION >= 650
  enum MMayaState { kInteractive, kBatch, kLibraryApp, kBaseUIMode };
#else
  enum MMayaState { kInteractive, kBatch, kBatchRender, kLibraryApp, kBaseUIMode };
#endif

  static MString mayaVersion();
  static MMayaState mayaState(MStatus* ReturnStatus = NULL);
  static MStatus getFunctionSetList(MObject, MStringArray&);
  static MStatus getAssociatedSets(MSelectionList&, MObjectArray&);
  static MStatus getSelectionListByName(const MString& name, MSelectionList& list);
  static MStatus getActiveSelectionList(MSelectionList& dest);
  static MStatus getLiveList(MSelectionList&);
  static MStatus getHiliteList(MSelectionList&);
#if MAYA_API_VERSION >= 650
  static MStatus setHiliteList(MSelectionList&);
#endif
  static MStatus setActiveSelectionList(MSelectionList& src, ListAdjustment = kReplaceList);
#if MAYA_API_VERSION >= 650
  static MStatus setDisplayCVs(MSelectionList&, bool);
#endif
  static MStatus selectCommand(MSelectionList&, ListAdjustment = kReplaceList);
  static MStatus selectByName(const MString&, ListAdjustment = kAddToList);
  static MStatus unselectByName(const MString&);
  static MStatus select(MObject&, ListAdjustment = kAddToList);
  static MStatus select(MDagPath&, MObject&, ListAdjustment = kAddToList);
  static MStatus unselect(MObject&);
  static MStatus unselect(MDagPath&, MObject&);
  static MStatus selectFromScreen(short&, short&, ListAdjustment = kAddToList);
  static MStatus selectFromScreen(short&, short&, short&, short&, ListAdjustment = kAddToList);
  static MSelectionMode selectionMode(MStatus* ReturnStatus = NULL);
  static MStatus setSelectionMode(MSelectionMode);
  static MSelectionMask objectSelectionMask(MStatus* ReturnStatus = NULL);
  static MStatus setObjectSelectionMask(MSelectionMask&);
  static MSelectionMask componentSelectionMask(MStatus* ReturnStatus = NULL);
  static MStatus setComponentSelectionMask(MSelectionMask&);
  static MSelectionMask animSelectionMask(MStatus* ReturnStatus = NULL);
  static MStatus setAnimSelectionMask(MSelectionMask&);
  static MSelectionMask miscSelectionMask(MStatus* ReturnStatus = NULL);
  static MStatus setMiscSelectionMask(MSelectionMask&);
  static MStatus clearSelectionList();
  static bool isSelected(MObject&, MStatus* ReturnStatus = NULL);
  static MStatus viewFrame(const MTime& time);
  static MStatus viewFrame(double);
  static MStatus sourceFile(const MString&);
#if MAYA_API_VERSION >= 650
  static MStatus executeCommandOnIdle(const MString&, bool = false);
#endif
  static MStatus executeCommand(const MString& command, bool displayEnabled = false,
                                bool undoEnabled = false);
  static MStatus executeCommand(const MString&, MCommandResult&, bool = false, bool = false);
  static MStatus executeCommand(const MString&, int&, bool = false, bool = false);
  static MStatus executeCommand(const MString&, MIntArray&, bool = false, bool = false);
  static MStatus executeCommand(const MString&, double&, bool = false, bool = false);
  static MStatus executeCommand(const MString&, MDoubleArray&, bool = false, bool = false);
  static MStatus executeCommand(const MString&, MString&, bool = false, bool = false);
  static MStatus executeCommand(const MString&, MStringArray&, bool = false, bool = false);
  static MStatus addToModel(MObject&, MObject& parent = MObject::kNullObj);
  static MStatus addToModelAt(
      MObject&, const MVector& point, const double scale[3] = NULL, const double rotation[3] = NULL,
      MTransformationMatrix::RotationOrder order = MTransformationMatrix::kXYZ);
  static MStatus removeFromModel(MObject&);
  static MStatus deleteNode(MObject&);
  static MStatus setYAxisUp(bool = false);
  static MStatus setZAxisUp(bool = false);
  static bool isYAxisUp(MStatus* ReturnStatus = NULL);
  static bool isZAxisUp(MStatus* ReturnStatus = NULL);
  static MVector upAxis(MStatus* ReturnStatus = NULL);
  static void displayInfo(const MString& theMessage);
  static void displayWarning(const MString& theWarning);
  static void displayError(const MString& theError);
#if MAYA_API_VERSION >= 700
  static void setDisableStow(bool);
  static bool disableStow();
#endif
  static MString defaultErrorLogPathName(MStatus* ReturnStatus = NULL);
  static MStatus resetToDefaultErrorLogPathName();
  static MStatus setErrorLogPathName(const MString&);
  static MString errorLogPathName(MStatus* ReturnStatus = NULL);
  static MStatus startErrorLogging();
  static MStatus startErrorLogging(const MString&);
  static bool errorLoggingIsOn(MStatus* ReturnStatus = NULL);
  static MStatus stopErrorLogging();
  static MStatus closeErrorLog();
  static MStatus doErrorLogEntry(const MString&);
  static bool isUndoing();
  static bool isRedoing();

 protected:
  static const char* className();

 private:
  ~MGlobal();
};

#endif
