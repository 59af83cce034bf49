// Function set for a polygon mesh shape: building one, its vertices, faces, edges, normals, UV and
// color sets, blind data and ray queries. 40 bytes: MFnDagNode's, then its own two members.
#ifndef _MFnMesh
#define _MFnMesh

#include <maya/MFnDagNode.h>
#include <maya/MObject.h>
#include <maya/MStatus.h>
#include <maya/MString.h>
#include <maya/MStringArray.h>
#include <maya/MTypes.h>

#define kMFnMeshTolerance 1.0e-3
#define kMFnMeshPointTolerance 1.0e-10

class MColor;
class MColorArray;
class MDGModifier;
class MDagPath;
class MDoubleArray;
class MFloatArray;
class MFloatPoint;
class MFloatPointArray;
class MFloatVector;
class MFloatVectorArray;
class MIntArray;
class MObjectArray;
class MPoint;
class MPointArray;
class MSelectionList;
class MUintArray;
class MVector;
class MVectorArray;

#if MAYA_API_VERSION >= 650
// The intersection members' acceleration settings, which a plug-in gets by value from
// MFnMesh::uniformGridParams or autoUniformGridParams: the host's DLLs do not export the
// constructor.
class OPENMAYA_EXPORT MMeshIsectAccelParams {
 public:
  MMeshIsectAccelParams();

 private:
  int type;
  int xDiv;
  int yDiv;
  int zDiv;
  bool verbose;
};
#endif

class OPENMAYA_EXPORT MFnMesh : public MFnDagNode {
  declareMinimalMFn(MFnMesh)
      // Out of line, unlike declareMFn's.
      MFnMesh();
  MFnMesh(MObject& object, MStatus* ret = NULL);
  MFnMesh(const MObject& object, MStatus* ret = NULL);
  MFnMesh(const MDagPath& object, MStatus* ret = NULL);

  enum SplitPlacement { kOnEdge, kInternalPoint, kInvalid };

  MObject create(int, int, const MFloatPointArray&, const MIntArray&, const MIntArray&,
                 MObject = MObject::kNullObj, MStatus* ReturnStatus = NULL);
  MObject create(int, int, const MPointArray&, const MIntArray&, const MIntArray&,
                 MObject = MObject::kNullObj, MStatus* ReturnStatus = NULL);
  MObject create(int, int, const MFloatPointArray&, const MIntArray&, const MIntArray&,
                 const MFloatArray&, const MFloatArray&, MObject = MObject::kNullObj,
                 MStatus* ReturnStatus = NULL);
  MObject create(int, int, const MPointArray&, const MIntArray&, const MIntArray&,
                 const MFloatArray&, const MFloatArray&, MObject = MObject::kNullObj,
                 MStatus* ReturnStatus = NULL);
  MObject addPolygon(const MPointArray&, bool = true, double = kMFnMeshPointTolerance,
                     MObject = MObject::kNullObj, MStatus* ReturnStatus = NULL);
  MObject addPolygon(const MPointArray&, int&, bool = true, double = kMFnMeshPointTolerance,
                     MObject = MObject::kNullObj, MStatus* ReturnStatus = NULL);
  MObject addPolygon(MPointArray&, double, bool = true, double = kMFnMeshPointTolerance,
                     bool = true, MObject = MObject::kNullObj, MStatus* ReturnStatus = NULL);
  MStatus deleteFace(int, MDGModifier* = NULL);
  MStatus deleteEdge(int, MDGModifier* = NULL);
  MStatus deleteVertex(int, MDGModifier* = NULL);
  MStatus lockVertexNormals(MIntArray&);
  MStatus lockFaceVertexNormals(MIntArray&, MIntArray&);
  MStatus unlockVertexNormals(MIntArray&);
  MStatus unlockFaceVertexNormals(MIntArray&, MIntArray&);
  MStatus split(MIntArray&, MIntArray&, MFloatArray&, MFloatPointArray&);
  MStatus subdivideFaces(MIntArray&, int);
  MStatus subdivideEdges(MIntArray&, int);
  MStatus extrudeFaces(MIntArray&, int, MFloatVector*, bool);
  MStatus extrudeEdges(MIntArray&, int, MFloatVector*, bool);
  MStatus duplicateFaces(MIntArray&, MFloatVector*);
  MStatus extractFaces(MIntArray&, MFloatVector*);
  MStatus collapseFaces(MIntArray&);
  MStatus collapseEdges(MIntArray&);
  int numVertices(MStatus* ReturnStatus = NULL) const;
  int numEdges(MStatus* ReturnStatus = NULL) const;
  int numPolygons(MStatus* ReturnStatus = NULL) const;
  int numFaceVertices(MStatus* ReturnStatus = NULL) const;
  int polygonVertexCount(int, MStatus* ReturnStatus = NULL) const;
  int numUVs(MStatus* ReturnStatus = NULL) const;
  int numUVs(const MString&, MStatus* ReturnStatus = NULL) const;
#if MAYA_API_VERSION >= 700
  int numColors(MStatus* ReturnStatus = NULL) const;
  int numColors(const MString&, MStatus* ReturnStatus = NULL) const;
#endif
  int numNormals(MStatus* ReturnStatus = NULL) const;
#if MAYA_API_VERSION >= 650
  static MMeshIsectAccelParams uniformGridParams(int, int, int);
  static MMeshIsectAccelParams autoUniformGridParams();
  bool closestIntersection(const MFloatPoint&, const MFloatVector&, const MIntArray*,
                           const MIntArray*, bool, MSpace::Space, float, bool,
                           MMeshIsectAccelParams*, MFloatPoint&, float*, int*, int*, float*, float*,
                           float = 1e-6, MStatus* ReturnStatus = NULL);
  bool anyIntersection(const MFloatPoint&, const MFloatVector&, const MIntArray*, const MIntArray*,
                       bool, MSpace::Space, float, bool, MMeshIsectAccelParams*, MFloatPoint&,
                       float*, int*, int*, float*, float*, float = 1e-6,
                       MStatus* ReturnStatus = NULL);
  bool allIntersections(const MFloatPoint&, const MFloatVector&, const MIntArray*, const MIntArray*,
                        bool, MSpace::Space, float, bool, MMeshIsectAccelParams*, bool,
                        MFloatPointArray&, MFloatArray*, MIntArray*, MIntArray*, MFloatArray*,
                        MFloatArray*, float = 1e-6, MStatus* ReturnStatus = NULL);
  MStatus sortIntersectionFaceTriIds(MIntArray*, MIntArray*);
  MStatus freeCachedIntersectionAccelerator();
  MString cachedIntersectionAcceleratorInfo(MStatus* ReturnStatus = NULL);
  static MString globalIntersectionAcceleratorsInfo();
  static void clearGlobalIntersectionAcceleratorInfo();
#endif
  bool intersect(const MPoint&, const MVector&, MPointArray&, double = kMFnMeshPointTolerance,
                 MSpace::Space = MSpace::kObject, MIntArray* = NULL,
                 MStatus* ReturnStatus = NULL) const;
  bool intersect(MPoint&, MVector&, MPointArray&, MStatus* ReturnStatus = NULL) const;
  bool intersect(const MPoint&, const MVector&, MPointArray&, MStatus* ReturnStatus = NULL) const;
  MStatus getClosestPointAndNormal(const MPoint&, MPoint&, MVector&,
                                   MSpace::Space = MSpace::kObject, int* = NULL) const;
  MStatus getClosestPoint(const MPoint&, MPoint&, MSpace::Space = MSpace::kObject,
                          int* = NULL) const;
  MStatus getClosestNormal(const MPoint&, MVector&, MSpace::Space = MSpace::kObject,
                           int* = NULL) const;
  MStatus getConnectedShaders(unsigned int, MObjectArray&, MIntArray&) const;
  MStatus getConnectedSetsAndMembers(unsigned int, MObjectArray&, MObjectArray&, bool) const;
  MObject copy(const MObject&, MObject = MObject::kNullObj, MStatus* ReturnStatus = NULL);
  MStatus updateSurface();
  MStatus syncObject();
  MStatus getPoints(MFloatPointArray&, MSpace::Space = MSpace::kObject) const;
  MStatus getPoints(MPointArray&, MSpace::Space = MSpace::kObject) const;
  MStatus setPoints(MFloatPointArray&, MSpace::Space = MSpace::kObject);
  MStatus setPoints(MPointArray&, MSpace::Space = MSpace::kObject);
  MStatus getPolygonVertices(int, MIntArray&) const;
#if MAYA_API_VERSION >= 650
  MStatus getPolygonTriangleVertices(int polygonId, int triangleId, int triangleVertices[3]) const;
#endif
  MStatus setPoint(int, const MPoint&, MSpace::Space = MSpace::kObject);
  MStatus getPoint(int, MPoint&, MSpace::Space = MSpace::kObject) const;
  MStatus getNormals(MFloatVectorArray&, MSpace::Space = MSpace::kObject) const;
  MStatus getFaceVertexNormal(int, int, MVector&, MSpace::Space = MSpace::kObject) const;
  MStatus getFaceVertexNormals(int, MFloatVectorArray&, MSpace::Space = MSpace::kObject) const;
  MStatus getFaceNormalIds(int, MIntArray&) const;
  MStatus setFaceVertexNormal(MVector&, int, int, MSpace::Space = MSpace::kObject,
                              MDGModifier* = NULL);
  MStatus setVertexNormal(MVector&, int, MSpace::Space = MSpace::kObject, MDGModifier* = NULL);
  MStatus setFaceVertexNormals(MVectorArray&, MIntArray&, MIntArray&,
                               MSpace::Space = MSpace::kObject);
  MStatus setVertexNormals(MVectorArray&, MIntArray&, MSpace::Space = MSpace::kObject);
  MStatus getVertexNormal(int, MVector&, MSpace::Space = MSpace::kObject) const;
  MStatus getPolygonNormal(int, MVector&, MSpace::Space = MSpace::kObject) const;
#if MAYA_API_VERSION >= 650
  MStatus getTangents(MFloatVectorArray&, MSpace::Space = MSpace::kObject,
                      const MString* = NULL) const;
  MStatus getFaceVertexTangent(int, int, MVector&, MSpace::Space = MSpace::kObject,
                               const MString* = NULL) const;
  MStatus getFaceVertexTangents(int, MFloatVectorArray&, MSpace::Space = MSpace::kObject,
                                const MString* = NULL) const;
  MStatus getBinormals(MFloatVectorArray&, MSpace::Space = MSpace::kObject,
                       const MString* = NULL) const;
  MStatus getFaceVertexBinormal(int, int, MVector&, MSpace::Space = MSpace::kObject,
                                const MString* = NULL) const;
  MStatus getFaceVertexBinormals(int, MFloatVectorArray&, MSpace::Space = MSpace::kObject,
                                 const MString* = NULL) const;
#endif
  MStatus getEdgeVertices(int, int2&) const;
  bool isEdgeSmooth(int, MStatus* ReturnStatus = NULL) const;
  MStatus setEdgeSmoothing(int, bool = true);
  MStatus cleanupEdgeSmoothing();
#if MAYA_API_VERSION >= 700
  MStatus getCreaseEdges(MUintArray&, MDoubleArray&) const;
  MStatus setCreaseEdges(const MUintArray&, const MDoubleArray&);
#endif
  int numUVSets(MStatus* ReturnStatus = NULL) const;
  MStatus createUVSet(MString&, MDGModifier* = NULL);
#if MAYA_API_VERSION >= 700
  MStatus createUVSetDataMesh(MString&);
#endif
  MStatus copyUVSet(const MString&, MString&, MDGModifier* = NULL);
  MStatus renameUVSet(const MString&, const MString&, MDGModifier* = NULL);
  MStatus deleteUVSet(const MString&, MDGModifier* = NULL, MSelectionList* = NULL);
  MStatus setCurrentUVSetName(const MString&, MDGModifier* = NULL, MSelectionList* = NULL);
  MStatus getCurrentUVSetName(MString&) const;
  MStatus getUVSetNames(MStringArray&) const;
#if MAYA_API_VERSION >= 650
  MStatus getFaceUVSetNames(int, MStringArray&) const;
#endif
  MStatus getAssociatedUVSetTextures(const MString, MObjectArray&) const;
  MStatus setUVs(const MFloatArray&, const MFloatArray&, const MString* = NULL);
  MStatus setSomeUVs(const MIntArray&, const MFloatArray&, const MFloatArray&,
                     const MString* = NULL);
  MStatus getUVs(MFloatArray&, MFloatArray&, const MString* = NULL) const;
  MStatus setUV(int, float, float, const MString* = NULL);
  MStatus getUV(int, float&, float&, const MString* = NULL) const;
  MStatus getPolygonUV(int, int, float&, float&, const MString* = NULL) const;
  MStatus getPolygonUVid(int, int, int&, const MString* = NULL) const;
  MStatus assignUV(int, int, int, const MString* = NULL);
  MStatus assignUVs(const MIntArray&, const MIntArray&, const MString* = NULL);
  MStatus clearUVs(const MString* = NULL);
  MStatus getAssignedUVs(MIntArray&, MIntArray&, const MString* = NULL) const;
  MStatus getUvShellsIds(MIntArray&, unsigned int&, const MString* = NULL) const;
#if MAYA_API_VERSION >= 700
  int numColorSets(MStatus* ReturnStatus = NULL) const;
  MStatus createColorSet(MString&, MDGModifier* = NULL);
  MStatus setCurrentColorSetName(const MString&, MDGModifier* = NULL, MSelectionList* = NULL);
  MStatus getCurrentColorSetName(MString&) const;
  MStatus getColorSetNames(MStringArray&) const;
#endif
  MStatus setFaceColor(MColor&, int);
  MStatus setVertexColor(MColor&, int, MDGModifier* = NULL);
  MStatus setFaceVertexColor(MColor&, int, int, MDGModifier* = NULL);
  MStatus setFaceColors(MColorArray&, MIntArray&);
  MStatus setVertexColors(MColorArray&, MIntArray&, MDGModifier* = NULL);
  MStatus setFaceVertexColors(MColorArray&, MIntArray&, MIntArray&, MDGModifier* = NULL);
  MStatus removeFaceColors(MIntArray&);
  MStatus removeVertexColors(MIntArray&);
  MStatus removeFaceVertexColors(MIntArray&, MIntArray&);
#if MAYA_API_VERSION >= 700
  MStatus getVertexColors(MColorArray&, const MString* = NULL);
  MStatus getFaceVertexColors(MColorArray&, const MString* = NULL);
  MStatus getFaceVertexColorIndex(int, int, int&, const MString* = NULL);
  MStatus setColors(const MColorArray&, const MString* = NULL);
  MStatus setSomeColors(const MIntArray&, const MColorArray&, const MString* = NULL);
  MStatus getColors(MColorArray&, const MString* = NULL) const;
  MStatus getColorIndex(int, int, int&, const MString* = NULL);
  MStatus setColor(int, const MColor&, const MString* = NULL);
  MStatus getColor(int, MColor&, const MString* = NULL) const;
  MStatus assignColor(int, int, int, const MString* = NULL);
  MStatus assignColors(const MIntArray&, const MString* = NULL);
  MStatus clearColors(const MString* = NULL);
#endif
#if MAYA_API_VERSION < 700
  MStatus getVertexColors(MColorArray&);
  MStatus getFaceVertexColors(MColorArray&);
  MStatus getFaceVertexColorIndex(int, int, int&);
#endif
  int getHoles(MIntArray&, MIntArray&, MStatus* ReturnStatus = NULL);
  bool isBlindDataTypeUsed(int, MStatus* ReturnStatus = NULL) const;
  MStatus createBlindDataType(int, MStringArray, MStringArray, MStringArray);
  bool hasBlindData(int, MFn::Type, int, MStatus* ReturnStatus = NULL) const;
  bool hasBlindData(MFn::Type, int, MStatus* ReturnStatus = NULL) const;
  bool hasBlindData(int, MFn::Type, MStatus* ReturnStatus = NULL) const;
  bool hasBlindData(MFn::Type, MStatus* ReturnStatus = NULL) const;
  MStatus getBlindDataTypes(MFn::Type, MIntArray&) const;
  MStatus getBlindDataAttrNames(int, MStringArray&, MStringArray&) const;
  MStatus getBlindDataAttrNames(int, MStringArray&, MStringArray&, MStringArray&) const;
  MStatus getIntBlindData(int, MFn::Type, int, MString, int&) const;
  MStatus getIntBlindData(MFn::Type, int, MString, MIntArray&, MIntArray&) const;
  MStatus getFloatBlindData(int, MFn::Type, int, MString, float&) const;
  MStatus getFloatBlindData(MFn::Type, int, MString, MIntArray&, MFloatArray&) const;
  MStatus getDoubleBlindData(int, MFn::Type, int, MString, double&) const;
  MStatus getDoubleBlindData(MFn::Type, int, MString, MIntArray&, MDoubleArray&) const;
  MStatus getBoolBlindData(int, MFn::Type, int, MString, bool&) const;
  MStatus getBoolBlindData(MFn::Type, int, MString, MIntArray&, MIntArray&) const;
  MStatus getStringBlindData(int, MFn::Type, int, MString, MString&) const;
  MStatus getStringBlindData(MFn::Type, int, MString, MIntArray&, MStringArray&) const;
  MStatus getBinaryBlindData(int, MFn::Type, int, MString, MString&) const;
  MStatus getBinaryBlindData(MFn::Type, int, MString, MIntArray&, MStringArray&) const;
  MStatus setIntBlindData(int, MFn::Type, int, MString, int);
  MStatus setIntBlindData(MIntArray&, MFn::Type, int, MString, int);
  MStatus setIntBlindData(MIntArray&, MFn::Type, int, MString, MIntArray&);
  MStatus setFloatBlindData(int, MFn::Type, int, MString, float);
  MStatus setFloatBlindData(MIntArray&, MFn::Type, int, MString, float);
  MStatus setFloatBlindData(MIntArray&, MFn::Type, int, MString, MFloatArray&);
  MStatus setDoubleBlindData(int, MFn::Type, int, MString, double);
  MStatus setDoubleBlindData(MIntArray&, MFn::Type, int, MString, double);
  MStatus setDoubleBlindData(MIntArray&, MFn::Type, int, MString, MDoubleArray&);
  MStatus setBoolBlindData(int, MFn::Type, int, MString, bool);
  MStatus setBoolBlindData(MIntArray&, MFn::Type, int, MString, bool);
  MStatus setBoolBlindData(MIntArray&, MFn::Type, int, MString, MIntArray&);
  MStatus setStringBlindData(int, MFn::Type, int, MString, MString);
  MStatus setStringBlindData(MIntArray&, MFn::Type, int, MString, MString);
  MStatus setStringBlindData(MIntArray&, MFn::Type, int, MString, MStringArray&);
  MStatus setBinaryBlindData(int, MFn::Type, int, MString, MString);
  MStatus setBinaryBlindData(MIntArray&, MFn::Type, int, MString, MString);
  MStatus setBinaryBlindData(MIntArray&, MFn::Type, int, MString, MStringArray&);
  MStatus setBinaryBlindData(int, MFn::Type, int, MString, char*, int);
  MStatus clearBlindData(int, MFn::Type, int, MString);
  MStatus clearBlindData(MFn::Type, int, MString);
  MStatus clearBlindData(MFn::Type);
  MStatus clearBlindData(int, MFn::Type, int);
  MStatus clearBlindData(MFn::Type, int);
  void setCheckSamePointTwice(bool = true);
  bool getCheckSamePointTwice();
#if MAYA_API_VERSION >= 700
  MStatus createInPlace(int, int, const MFloatPointArray&, const MIntArray&, const MIntArray&);
  MStatus copyInPlace(const MObject&);
#endif

 protected:
  virtual bool objectChanged(MFn::Type, MStatus*);
  bool getUVSetIndex(const MString*, int&) const;
#if MAYA_API_VERSION >= 700
  bool getColorSetIndex(const MString*, int&) const;
#endif
#if MAYA_API_VERSION >= 650
  bool getMeshForIntersection(MSpace::Space, MFloatPoint&, MFloatVector&, void*&, MStatus*);
#endif

 private:
  void* f_meshRef;
  bool f_checkSamePoint;
};

#endif
