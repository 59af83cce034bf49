// DAG paths as the SDK hands them out (MDagPath): the nodes from the world down to one
// instance. A path is valid while each of its nodes is the parent of the next; push goes down
// to a child, pop back up. A node's own path is its first (MDagPath::getAPathTo).
#include "core_internal.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace vistrel_host {

// Gauss-Jordan with partial pivoting; false for a singular matrix.
bool invert(const Matrix4& matrix, Matrix4& inverse) {
  double a[4][8];
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      a[i][j] = matrix.m[i][j];
      a[i][j + 4] = i == j ? 1.0 : 0.0;
    }
  }
  for (int column = 0; column < 4; ++column) {
    int pivot = column;
    for (int row = column + 1; row < 4; ++row) {
      if (std::fabs(a[row][column]) > std::fabs(a[pivot][column])) {
        pivot = row;
      }
    }
    if (a[pivot][column] == 0 || !std::isfinite(a[pivot][column])) {
      return false;
    }
    std::swap(a[pivot], a[column]);
    const double scale = a[column][column];
    for (int j = 0; j < 8; ++j) {
      a[column][j] /= scale;
    }
    for (int row = 0; row < 4; ++row) {
      const double factor = a[row][column];
      if (row != column && factor != 0) {
        for (int j = 0; j < 8; ++j) {
          a[row][j] -= factor * a[column][j];
        }
      }
    }
  }
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      inverse.m[i][j] = a[i][j + 4];
    }
  }
  return true;
}

}  // namespace vistrel_host

using vistrel_host::DagPath;
using vistrel_host::DagPathObject;
using vistrel_host::Matrix4;
using vistrel_host::NodeId;
using vistrel_host::objectAs;

namespace {

VhObject* newPath(const DagPath& path) {
  auto* object = new DagPathObject;
  object->path = path;
  return handOut(object);
}

const DagPath* pathOf(const VhObject* path) {
  const DagPathObject* p = objectAs<DagPathObject>(path);
  return p != nullptr ? &p->path : nullptr;
}

}  // namespace

VhObject* vh_dag_path_new(VhObject* node) {
  const std::vector<DagPath> paths = core().pathsTo(core().nodeOf(node));
  return newPath(paths.empty() ? DagPath() : paths.front());
}

VhObject* vh_dag_path_copy(const VhObject* path) {
  const DagPath* p = pathOf(path);
  return newPath(p != nullptr ? *p : DagPath());
}

unsigned vh_dag_path_size(const VhObject* path) {
  const DagPath* p = pathOf(path);
  return p != nullptr ? static_cast<unsigned>(p->size()) : 0;
}

VhObject* vh_dag_path_node_at(const VhObject* path, unsigned index) {
  const DagPath* p = pathOf(path);
  return handOut(p != nullptr && index < p->size() ? core().nodeObject((*p)[index]) : nullptr);
}

int vh_dag_path_push(VhObject* path, VhObject* child) {
  DagPathObject* p = objectAs<DagPathObject>(path);
  const NodeId id = core().nodeOf(child);
  if (p == nullptr || p->path.empty() || id < 0) {
    return VH_INVALID_PARAMETER;
  }
  const std::vector<NodeId> children = core().childrenOf(p->path.back());
  if (std::find(children.begin(), children.end(), id) == children.end()) {
    return VH_INVALID_PARAMETER;
  }
  p->path.push_back(id);
  return VH_SUCCESS;
}

int vh_dag_path_pop(VhObject* path, unsigned count) {
  DagPathObject* p = objectAs<DagPathObject>(path);
  if (p == nullptr || count >= p->path.size()) {
    return VH_INVALID_PARAMETER;
  }
  p->path.resize(p->path.size() - count);
  return VH_SUCCESS;
}

int vh_dag_path_equal(const VhObject* a, const VhObject* b) {
  const DagPath* pa = pathOf(a);
  const DagPath* pb = pathOf(b);
  return pa != nullptr && pb != nullptr && *pa == *pb;
}

int vh_dag_path_matrix(const VhObject* path, int inclusive, int inverse, double* values) {
  const DagPath* p = pathOf(path);
  if (p == nullptr || p->empty() || core().instanceNumber(*p) < 0) {
    return VH_INVALID_PARAMETER;
  }
  Matrix4 matrix = core().pathMatrix(*p, inclusive != 0);
  if (inverse != 0 && !(matrix == Matrix4())) {
    Matrix4 inverted;
    if (!vistrel_host::invert(matrix, inverted)) {
      return VH_FAILURE;
    }
    matrix = inverted;
  }
  std::copy(&matrix.m[0][0], &matrix.m[0][0] + 16, values);
  return VH_SUCCESS;
}

unsigned vh_dag_path_instance_number(const VhObject* path) {
  const DagPath* p = pathOf(path);
  const int number = p != nullptr ? core().instanceNumber(*p) : -1;
  return number > 0 ? static_cast<unsigned>(number) : 0;
}

int vh_dag_path_is_valid(const VhObject* path) {
  const DagPath* p = pathOf(path);
  return p != nullptr && !p->empty() && core().instanceNumber(*p) >= 0 ? 1 : 0;
}

unsigned vh_node_path_count(const VhObject* node) {
  return static_cast<unsigned>(core().pathsTo(core().nodeOf(node)).size());
}

VhObject* vh_node_path(const VhObject* node, unsigned instance) {
  const std::vector<DagPath> paths = core().pathsTo(core().nodeOf(node));
  return instance < paths.size() ? newPath(paths[instance]) : nullptr;
}

char* vh_dag_path_name(const VhObject* path, int full) {
  const DagPath* p = pathOf(path);
  return vh_text_copy(p != nullptr ? core().pathName(*p, full != 0).c_str() : "", -1);
}
