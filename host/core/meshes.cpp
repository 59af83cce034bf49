// Polygon meshes and bounding boxes (meshes.h has the rules): the mesh node type, MFnMesh::create
// and polyCube, the mesh queries and MFnDagNode::boundingBox.
#include "core_internal.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vistrel_host {

// Grows the box to hold the point. Before the first point, min and max are zeros that stand for
// nothing, so that point replaces them instead of being compared with them.
void Box::expand(const std::array<double, 3>& point) {
  for (int i = 0; i < 3; ++i) {
    min[i] = empty ? point[i] : std::min(min[i], point[i]);
    max[i] = empty ? point[i] : std::max(max[i], point[i]);
  }
  // Cleared only after all three axes: were it cleared inside the loop, a first point of (5, 6, 7)
  // would leave min at (5, 0, 0).
  empty = false;
}

// Checks run cheapest first and stop at the first fault. A mesh with no points, counts or connects
// passes, as do vertices that no face uses and a face that names one vertex twice.
bool Meshes::valid(const Mesh& mesh, std::string* error) {
  std::size_t used = 0;
  for (const int count : mesh.counts) {
    // Also keeps a negative count from wrapping to a huge number in the unsigned sum below.
    if (count < 3) {
      setError(error, "a face of " + std::to_string(count) + " vertices");
      return false;
    }
    used += static_cast<std::size_t>(count);
  }
  // Later lookups rely on this: counts of 4 and 3 need exactly 7 connects, so each face's offset
  // plus an index within the face stays inside connects.
  if (used != mesh.connects.size()) {
    setError(error, "the faces name " + std::to_string(used) + " vertices, the connects hold " +
                        std::to_string(mesh.connects.size()));
    return false;
  }
  for (const int index : mesh.connects) {
    if (index < 0 || static_cast<std::size_t>(index) >= mesh.points.size()) {
      setError(error, "vertex index " + std::to_string(index) + " of " +
                          std::to_string(mesh.points.size()) + " vertices");
      return false;
    }
  }
  return true;
}

// Each corner lies half a size from the origin, so a width of 2 gives x from -1 to 1. The eight
// points are shared between the faces, four to a face.
Mesh Meshes::cube(double width, double height, double depth) {
  const float x = static_cast<float>(width / 2);
  const float y = static_cast<float>(height / 2);
  const float z = static_cast<float>(depth / 2);
  Mesh mesh;
  mesh.points = {{-x, -y, z}, {x, -y, z}, {-x, y, z},   {x, y, z},
                 {-x, y, -z}, {x, y, -z}, {-x, -y, -z}, {x, -y, -z}};
  mesh.counts.assign(6, 4);
  // Front (+z), top (+y), back (-z), bottom (-y), right (+x), left (-x).
  mesh.connects = {0, 1, 3, 2, 2, 3, 5, 4, 4, 5, 7, 6, 6, 7, 1, 0, 1, 7, 5, 3, 6, 0, 2, 4};
  return mesh;
}

// Stores a copy under the shape, replacing an earlier one, and derives offsets as the running sum
// of counts: counts 4, 4, 3 give 0, 4, 8. Offsets already in the argument are dropped.
void Meshes::set(NodeId shape, const Mesh& mesh) {
  Mesh& stored = meshes_[shape] = mesh;
  stored.offsets.clear();
  int offset = 0;
  for (const int count : stored.counts) {
    stored.offsets.push_back(offset);
    offset += count;
  }
}

// The pointer leads into the map, so it must not be kept past forget or clear.
const Mesh* Meshes::find(NodeId shape) const {
  const auto found = meshes_.find(shape);
  return found != meshes_.end() ? &found->second : nullptr;
}

namespace {

// "box" gives "boxShape", "box2" "boxShape2".
std::string shapeNameFor(const std::string& transform) {
  // Walks back over the trailing digits so that "Shape" goes in before them. A name made of digits
  // alone, "12", gives "Shape12".
  std::size_t digits = transform.size();
  while (digits > 0 && transform[digits - 1] >= '0' && transform[digits - 1] <= '9') {
    --digits;
  }
  return transform.substr(0, digits) + "Shape" + transform.substr(digits);
}

}  // namespace

void HostCore::addMeshType() {
  auto mesh = std::make_unique<NodeType>();
  mesh->info.name = "mesh";
  mesh->info.id = 0x444d5348;
  mesh->info.kind = kDependNodeKind;
  mesh->info.category = VH_MESH_NODE;
  // The type has no attribute for its geometry; vertices and faces live in meshes_, keyed by node
  // id.
  mesh->attributes.push_back(worldMatrixAttribute());
  mesh->attributes.push_back(visibilityAttribute());
  mesh->attributes.push_back(intermediateObjectAttribute());
  types_.push_back(std::move(mesh));
}

// Mesh and parent are checked before any node is made, so a refusal at either check leaves no node
// behind. A negative parent means none, and then the id returned is the new transform's, not the
// shape's.
NodeId HostCore::createMesh(const Mesh& mesh, NodeId parent, std::string* error) {
  if (!Meshes::valid(mesh, error)) {
    return -1;
  }
  if (parent >= 0 && (!inScene(parent) || categoryOf(parent) != VH_TRANSFORM_NODE)) {
    setError(error, "the parent \"" + nameOf(parent) + "\" is not a transform");
    return -1;
  }
  const NodeId shape = makeNode("mesh", 0, false, error);
  if (shape < 0) {
    return -1;
  }
  meshes_.set(shape, mesh);
  if (parent >= 0) {
    placeNode(shape, parent, "polySurfaceShape1");
    return shape;
  }
  const std::string n = std::to_string(names_.sharedFreeNumber("polySurface", "polySurfaceShape"));
  const NodeId transform = makeNode("transform", 0, false, error);
  placeNode(transform, -1, "polySurface" + n);
  placeNode(shape, transform, "polySurfaceShape" + n);
  return transform;
}

NodeId HostCore::polyCube(double width, double height, double depth, const std::string& name,
                          std::string* error) {
  // Written as a negated test so that NaN is refused too. Zero is allowed and gives a flat cube.
  if (!(width >= 0 && height >= 0 && depth >= 0)) {
    setError(error, "a cube's width, height and depth are not negative");
    return -1;
  }
  std::string transformName;
  if (name.empty()) {
    transformName = "pCube" + std::to_string(names_.sharedFreeNumber("pCube", "pCubeShape"));
  } else {
    transformName = names_.free(name);
  }
  const NodeId transform = makeNode("transform", 0, false, error);
  const NodeId shape = transform >= 0 ? makeNode("mesh", 0, false, error) : -1;
  if (shape < 0) {
    destroyNode(transform);
    return -1;
  }
  meshes_.set(shape, Meshes::cube(width, height, depth));
  placeNode(transform, -1, transformName);
  // The shape's name comes from the name the transform holds once placed, not from the one asked
  // for.
  placeNode(shape, transform, shapeNameFor(nameOf(transform)));
  return transform;
}

// A shape outside the scene answers null even while meshes_ still holds its mesh.
const Mesh* HostCore::meshOf(NodeId shape) const {
  return inScene(shape) ? meshes_.find(shape) : nullptr;
}

namespace {

// The point is a row vector with an implied fourth coordinate of 1, so row 3 adds the translation;
// the fourth column is not used.
std::array<double, 3> transformed(const std::array<double, 3>& p, const Matrix4& m) {
  std::array<double, 3> q{};
  for (int j = 0; j < 3; ++j) {
    q[j] = p[0] * m.m[0][j] + p[1] * m.m[1][j] + p[2] * m.m[2][j] + m.m[3][j];
  }
  return q;
}

}  // namespace

// A shape's box in its own space; a transform's holds the boxes of the shapes below it, each
// through the matrices between (the host's object space of the transform, its own matrix left
// out). A camera or a plug-in's locator has an empty box here: the stand-in draws no icon.
Box HostCore::boundingBox(NodeId node) const {
  Box box;
  if (!inScene(node)) {
    return box;
  }
  // A loop over the nodes below, each with the matrix from its space to the node's.
  std::vector<std::pair<NodeId, Matrix4>> pending{{node, Matrix4()}};
  while (!pending.empty()) {
    // Copied out, since pop_back destroys the element.
    const auto [at, toNode] = pending.back();
    pending.pop_back();
    if (const Mesh* mesh = meshes_.find(at)) {
      for (const auto& p : mesh->points) {
        // Each vertex is transformed, not the corners of a shape's own box, so the result stays
        // tight under rotation.
        box.expand(transformed({p[0], p[1], p[2]}, toNode));
      }
    }
    if (categoryOf(at) != VH_TRANSFORM_NODE) {
      continue;
    }
    // An instanced child is visited once for each path that reaches it, each time with that path's
    // matrix.
    for (const NodeId child : childrenOf(at)) {
      Matrix4 childToNode = toNode;
      if (categoryOf(child) == VH_TRANSFORM_NODE) {
        const Matrix4 local = localMatrix(child);
        for (int i = 0; i < 4; ++i) {
          for (int j = 0; j < 4; ++j) {
            // Local matrix first, then the parent's, as row vectors need. A shape has no matrix of
            // its own and keeps its parent's. With a child transform moved 5 in x over a cube of
            // width 2, the box runs from 4 to 6 in x.
            childToNode.m[i][j] = local.m[i][0] * toNode.m[0][j] + local.m[i][1] * toNode.m[1][j] +
                                  local.m[i][2] * toNode.m[2][j] + local.m[i][3] * toNode.m[3][j];
          }
        }
      }
      pending.emplace_back(child, childToNode);
    }
  }
  return box;
}

}  // namespace vistrel_host

using vistrel_host::Box;
using vistrel_host::Mesh;
using vistrel_host::MeshDataObject;
using vistrel_host::NodeId;
using vistrel_host::objectAs;

namespace {

const Mesh* meshOfNode(const VhObject* node) {
  return core().meshOf(core().nodeOf(node));
}

}  // namespace

VhObject* vh_mesh_data_new() {
  return handOut(new MeshDataObject);
}

void vh_mesh_data_add_point(VhObject* data, double x, double y, double z) {
  if (MeshDataObject* d = objectAs<MeshDataObject>(data)) {
    d->mesh.points.push_back({static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)});
  }
}

void vh_mesh_data_add_count(VhObject* data, int count) {
  if (MeshDataObject* d = objectAs<MeshDataObject>(data)) {
    d->mesh.counts.push_back(count);
  }
}

void vh_mesh_data_add_connect(VhObject* data, int vertex) {
  if (MeshDataObject* d = objectAs<MeshDataObject>(data)) {
    d->mesh.connects.push_back(vertex);
  }
}

int vh_mesh_create(const VhObject* data, int numVertices, int numPolygons, VhObject* parent,
                   VhObject** created) {
  *created = nullptr;
  if (const int failure = faultOf(vistrel_host::HostOperation::MeshCreate)) {
    return failure;
  }
  const MeshDataObject* d = objectAs<MeshDataObject>(data);
  // The caller's totals must match what was added to the data object. Negatives are refused before
  // the casts, which would wrap them.
  if (d == nullptr || numVertices < 0 || numPolygons < 0 ||
      static_cast<std::size_t>(numVertices) != d->mesh.points.size() ||
      static_cast<std::size_t>(numPolygons) != d->mesh.counts.size()) {
    return VH_INVALID_PARAMETER;
  }
  NodeId parentId = -1;
  if (parent != nullptr) {
    parentId = core().nodeOf(parent);
    // Without this, an unresolved parent would pass as -1, which createMesh takes as no parent.
    if (parentId < 0) {
      return VH_INVALID_PARAMETER;
    }
  }
  const NodeId made = core().createMesh(d->mesh, parentId, nullptr);
  if (made < 0) {
    return VH_INVALID_PARAMETER;
  }
  *created = handOut(core().nodeObject(made));
  return VH_SUCCESS;
}

int vh_mesh_counts(const VhObject* node, int* vertices, int* polygons) {
  const Mesh* mesh = meshOfNode(node);
  if (mesh == nullptr) {
    return VH_INVALID_PARAMETER;
  }
  *vertices = static_cast<int>(mesh->points.size());
  *polygons = static_cast<int>(mesh->counts.size());
  return VH_SUCCESS;
}

int vh_mesh_point(const VhObject* node, int vertex, float* xyz) {
  const Mesh* mesh = meshOfNode(node);
  if (mesh == nullptr || vertex < 0 || static_cast<std::size_t>(vertex) >= mesh->points.size()) {
    return VH_INVALID_PARAMETER;
  }
  for (int i = 0; i < 3; ++i) {
    xyz[i] = mesh->points[static_cast<std::size_t>(vertex)][i];
  }
  return VH_SUCCESS;
}

int vh_mesh_polygon_size(const VhObject* node, int polygon) {
  const Mesh* mesh = meshOfNode(node);
  if (mesh == nullptr || polygon < 0 || static_cast<std::size_t>(polygon) >= mesh->counts.size()) {
    return -1;
  }
  return mesh->counts[static_cast<std::size_t>(polygon)];
}

int vh_mesh_polygon_vertex(const VhObject* node, int polygon, int index) {
  const Mesh* mesh = meshOfNode(node);
  const int size = vh_mesh_polygon_size(node, polygon);
  // A size of zero or more also proves that mesh is not null. For a cube, polygon 1 and index 1
  // read connects[4 + 1], vertex 3.
  if (size < 0 || index < 0 || index >= size) {
    return -1;
  }
  return mesh->connects[static_cast<std::size_t>(mesh->offsets[static_cast<std::size_t>(polygon)] +
                                                 index)];
}

int vh_node_bounding_box(const VhObject* node, int* empty, double* values) {
  const NodeId id = core().nodeOf(node);
  // Tested here because boundingBox answers the same empty box for a node outside the scene as for
  // one with no vertices.
  if (!core().inScene(id)) {
    return VH_INVALID_PARAMETER;
  }
  const Box box = core().boundingBox(id);
  *empty = box.empty ? 1 : 0;
  for (int i = 0; i < 3; ++i) {
    // Six numbers, the minimum corner and then the maximum; all are zero when the box is empty, so
    // the caller must look at the empty flag.
    values[i] = box.min[i];
    values[i + 3] = box.max[i];
  }
  return VH_SUCCESS;
}
