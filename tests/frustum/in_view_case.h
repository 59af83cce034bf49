// One row of in_view_cases.inc, worked by in_view_cases.py in exact arithmetic, not from the code
// under test: the answer of the exact test (0 outside, 1 in view, 2 unbounded) and whether the
// corner-per-plane test keeps the box. Shared by the Linux test and the Microsoft-mode check.
#ifndef VISTREL_TESTS_FRUSTUM_IN_VIEW_CASE_H
#define VISTREL_TESTS_FRUSTUM_IN_VIEW_CASE_H

#include "frustum_lens.h"
#include "test_camera.h"

namespace {

struct InViewCase {
  const char* name;
  Camera camera;
  FrustumLens lens;
  double padding;
  double cameraMatrix[4][4];
  double boxMin[3];
  double boxMax[3];
  double boxMatrix[4][4];
  bool whole;
  int exact;
  bool cornerPlane;
};

}  // namespace

#endif
