// Polygon meshes, as MFnMesh and the polyCube command make them. A mesh is a shape (type
// "mesh") holding its vertices in single precision, as the host's meshes do, and its faces as a
// count of vertices per face and the faces' vertex indices in turn (MFnMesh::create's
// polygonCounts and polygonConnects). A face has three vertices or more, each an index of a
// vertex; a mesh with none of either is empty. Its bounding box (MFnDagNode::boundingBox) is that
// of its vertices in its own space, and empty for a mesh without vertices.
//
// Names, as the host gives them: MFnMesh::create without a parent makes a transform over the
// shape, "polySurface1" over "polySurfaceShape1" (one number for both), and answers the
// transform; with a transform for parent it makes the shape under it and answers the shape.
// polyCube -name box makes "box" over "boxShape", without a name "pCube1" over "pCubeShape1".
// The host's polyCube also makes a construction-history node feeding the shape; the stand-in
// makes none, as nothing the plug-in reads depends on one.
#ifndef VISTREL_HOST_MESHES_H
#define VISTREL_HOST_MESHES_H

#include "host_types.h"

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

namespace vistrel_host {

struct Mesh {
  std::vector<std::array<float, 3>> points;
  std::vector<int> counts;    // vertices per face
  std::vector<int> connects;  // the faces' vertex indices, face after face
  std::vector<int> offsets;   // where each face starts in connects, once the mesh is stored
};

// An axis-aligned box; empty when nothing is in it.
struct Box {
  bool empty = true;
  std::array<double, 3> min{};
  std::array<double, 3> max{};
  void expand(const std::array<double, 3>& point);
};

class VISTREL_CORE_EXPORT Meshes {
 public:
  // False with the reason when the faces do not fit the vertices.
  static bool valid(const Mesh& mesh, std::string* error);
  // The mesh of a cube of the size, centred at the origin: the vertices and faces of the host's
  // cube, each face wound counterclockwise seen from outside (its normal points out).
  static Mesh cube(double width, double height, double depth);

  void set(NodeId shape, const Mesh& mesh);
  const Mesh* find(NodeId shape) const;
  void forget(NodeId shape) { meshes_.erase(shape); }
  void clear() { meshes_.clear(); }

 private:
  std::unordered_map<NodeId, Mesh> meshes_;
};

}  // namespace vistrel_host

#endif
