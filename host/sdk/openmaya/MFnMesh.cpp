#include <maya/MFnMesh.h>

#include <maya/MDagPath.h>
#include <maya/MFloatPointArray.h>
#include <maya/MIntArray.h>
#include <maya/MMatrix.h>
#include <maya/MPoint.h>
#include <maya/MPointArray.h>

#include "sdk_internal.h"

// A mesh function set on a mesh shape, over the host core's meshes: create gathers the arrays
// into mesh data and makes the shape; the queries read the shape's vertices (single precision)
// and faces. Points in world space go through the function set's path (or the shape's first).

MFn::Type MFnMesh::type() const {
  return MFn::kMesh;
}

const char* MFnMesh::className() const {
  return "MFnMesh";
}

MFnMesh::~MFnMesh() {}

bool MFnMesh::objectChanged(MFn::Type, MStatus* ReturnStatus) {
  MHostInternal::setStatus(ReturnStatus, VH_SUCCESS);
  return true;
}

MFnMesh::MFnMesh() : f_meshRef(NULL), f_checkSamePoint(false) {}

MFnMesh::MFnMesh(MObject& object, MStatus* ReturnStatus)
    : f_meshRef(NULL), f_checkSamePoint(false) {
  MHostInternal::setStatus(ReturnStatus, setObject(object).statusCode());
}

MFnMesh::MFnMesh(const MObject& object, MStatus* ReturnStatus)
    : f_meshRef(NULL), f_checkSamePoint(false) {
  MHostInternal::setStatus(ReturnStatus, setObject(object).statusCode());
}

MFnMesh::MFnMesh(const MDagPath& object, MStatus* ReturnStatus)
    : f_meshRef(NULL), f_checkSamePoint(false) {
  MHostInternal::setStatus(ReturnStatus, setObject(object).statusCode());
}

namespace {

// What create makes: the shape under the parent, or a transform over it, which is answered;
// the function set works on the shape.
MObject made(MFnMesh& mesh, VhObject* data, int numVertices, int numPolygons,
             const MIntArray& counts, const MIntArray& connects, const MObject& parent,
             MStatus* ReturnStatus) {
  for (unsigned i = 0; i < counts.length(); ++i) {
    vh_mesh_data_add_count(data, counts[i]);
  }
  for (unsigned i = 0; i < connects.length(); ++i) {
    vh_mesh_data_add_connect(data, connects[i]);
  }
  VhObject* created = NULL;
  const int status =
      vh_mesh_create(data, numVertices, numPolygons, MHostInternal::handle(parent), &created);
  vh_release(data);
  MHostInternal::setStatus(ReturnStatus, status);
  if (status != VH_SUCCESS) {
    return MObject::kNullObj;
  }
  MObject answer = MHostInternal::adopt(created);
  if (vh_node_category(created) == VH_MESH_NODE) {
    mesh.setObject(answer);
  } else {
    mesh.setObject(MHostInternal::adopt(vh_node_child(created, 0)));
  }
  return answer;
}

// The core's mesh data holding the points of either point array.
template <class PointArray>
VhObject* meshPoints(const PointArray& points) {
  VhObject* data = vh_mesh_data_new();
  for (unsigned i = 0; i < points.length(); ++i) {
    vh_mesh_data_add_point(data, points[i].x, points[i].y, points[i].z);
  }
  return data;
}

}  // namespace

MObject MFnMesh::create(int numVertices, int numPolygons, const MFloatPointArray& vertexArray,
                        const MIntArray& polygonCounts, const MIntArray& polygonConnects,
                        MObject parentOrOwner, MStatus* ReturnStatus) {
  return made(*this, meshPoints(vertexArray), numVertices, numPolygons, polygonCounts,
              polygonConnects, parentOrOwner, ReturnStatus);
}

MObject MFnMesh::create(int numVertices, int numPolygons, const MPointArray& vertexArray,
                        const MIntArray& polygonCounts, const MIntArray& polygonConnects,
                        MObject parentOrOwner, MStatus* ReturnStatus) {
  return made(*this, meshPoints(vertexArray), numVertices, numPolygons, polygonCounts,
              polygonConnects, parentOrOwner, ReturnStatus);
}

int MFnMesh::numVertices(MStatus* ReturnStatus) const {
  int vertices = 0;
  int polygons = 0;
  MHostInternal::setStatus(ReturnStatus,
                           vh_mesh_counts(MHostInternal::handle(*this), &vertices, &polygons));
  return vertices;
}

int MFnMesh::numPolygons(MStatus* ReturnStatus) const {
  int vertices = 0;
  int polygons = 0;
  MHostInternal::setStatus(ReturnStatus,
                           vh_mesh_counts(MHostInternal::handle(*this), &vertices, &polygons));
  return polygons;
}

int MFnMesh::polygonVertexCount(int polygonId, MStatus* ReturnStatus) const {
  const int count = vh_mesh_polygon_size(MHostInternal::handle(*this), polygonId);
  MHostInternal::setStatus(ReturnStatus, count >= 0 ? VH_SUCCESS : VH_INVALID_PARAMETER);
  return count >= 0 ? count : 0;
}

MStatus MFnMesh::getPolygonVertices(int polygonId, MIntArray& vertexList) const {
  const int count = vh_mesh_polygon_size(MHostInternal::handle(*this), polygonId);
  if (count < 0) {
    return MStatus::kInvalidParameter;
  }
  vertexList.clear();
  for (int i = 0; i < count; ++i) {
    vertexList.append(vh_mesh_polygon_vertex(MHostInternal::handle(*this), polygonId, i));
  }
  return MStatus::kSuccess;
}

namespace {

// The vertex in the space asked for: world space through the path's inclusive matrix, any other
// the shape's own.
int pointIn(VhObject* node, VhObject* path, int vertex, MSpace::Space space, double point[3]) {
  float xyz[3] = {0, 0, 0};
  int status = vh_mesh_point(node, vertex, xyz);
  if (status != VH_SUCCESS) {
    return status;
  }
  double p[3] = {xyz[0], xyz[1], xyz[2]};
  if (space == MSpace::kWorld) {
    double m[16];
    VhObject* held = path != NULL ? vh_dag_path_copy(path) : vh_dag_path_new(node);
    status = vh_dag_path_matrix(held, 1, 0, m);
    vh_release(held);
    if (status != VH_SUCCESS) {
      return status;
    }
    const double q[3] = {p[0], p[1], p[2]};
    for (int j = 0; j < 3; ++j) {
      p[j] = q[0] * m[j] + q[1] * m[4 + j] + q[2] * m[8 + j] + m[12 + j];
    }
  }
  point[0] = p[0];
  point[1] = p[1];
  point[2] = p[2];
  return VH_SUCCESS;
}

}  // namespace

MStatus MFnMesh::getPoints(MFloatPointArray& vertexArray, MSpace::Space space) const {
  const int count = numVertices();
  vertexArray.clear();
  for (int i = 0; i < count; ++i) {
    double p[3];
    const int status =
        pointIn(MHostInternal::handle(*this), static_cast<VhObject*>(f_path), i, space, p);
    if (status != VH_SUCCESS) {
      return MHostInternal::status(status);
    }
    vertexArray.append(static_cast<float>(p[0]), static_cast<float>(p[1]),
                       static_cast<float>(p[2]));
  }
  return MStatus::kSuccess;
}

MStatus MFnMesh::getPoints(MPointArray& vertexArray, MSpace::Space space) const {
  const int count = numVertices();
  vertexArray.clear();
  for (int i = 0; i < count; ++i) {
    double p[3];
    const int status =
        pointIn(MHostInternal::handle(*this), static_cast<VhObject*>(f_path), i, space, p);
    if (status != VH_SUCCESS) {
      return MHostInternal::status(status);
    }
    vertexArray.append(p[0], p[1], p[2]);
  }
  return MStatus::kSuccess;
}

MStatus MFnMesh::getPoint(int vertexId, MPoint& pos, MSpace::Space space) const {
  double p[3];
  const int status =
      pointIn(MHostInternal::handle(*this), static_cast<VhObject*>(f_path), vertexId, space, p);
  if (status == VH_SUCCESS) {
    pos = MPoint(p[0], p[1], p[2]);
  }
  return MHostInternal::status(status);
}
