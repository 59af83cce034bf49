// Arbitrary bytes -> a camera matrix, the five camera values and a display style; the geometry
// and the drawing must hold their invariants for every one of them. A failed check prints the
// case and aborts, so libFuzzer keeps the input.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "frustum_draw.h"
#include "frustum_drawing_check.h"
#include "frustum_geometry.h"
#include "frustum_reference.h"
#include "fuzz_input.h"
#include "recording_gl.h"

namespace {

void fail(const std::string& what, const reference::Camera& c, int style) {
  std::fprintf(
      stderr, "frustum_draw_fuzzer: %s\n  style %d, near %s, far %s, hfa %s, vfa %s, fl %s\n",
      what.c_str(), style, reference::describe(c.nearClip).c_str(),
      reference::describe(c.farClip).c_str(), reference::describe(c.horizontalFilmAperture).c_str(),
      reference::describe(c.verticalFilmAperture).c_str(),
      reference::describe(c.focalLength).c_str());
  for (int i = 0; i < 4; ++i) {
    std::fprintf(
        stderr, "  matrix row %d: %s %s %s %s\n", i, reference::describe(c.matrix[i][0]).c_str(),
        reference::describe(c.matrix[i][1]).c_str(), reference::describe(c.matrix[i][2]).c_str(),
        reference::describe(c.matrix[i][3]).c_str());
  }
  std::abort();
}

reference::Points asReference(const FrustumPoints& fp) {
  const double* const points[reference::kPointCount] = {
      fp.eye, fp.far0, fp.far1, fp.far2, fp.far3, fp.near0, fp.near1, fp.near2, fp.near3};
  reference::Points out;
  for (int n = 0; n < reference::kPointCount; ++n) {
    for (int j = 0; j < 4; ++j) {
      out.p[n][j] = points[n][j];
    }
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input(data, size);
  reference::Camera camera;
  FrustumInputs inputs;
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      inputs.cameraMatrix[i][j] = camera.matrix[i][j] = input.value();
    }
  }
  inputs.nearClip = camera.nearClip = input.value();
  inputs.farClip = camera.farClip = input.value();
  inputs.horizontalFilmAperture = camera.horizontalFilmAperture = input.value();
  inputs.verticalFilmAperture = camera.verticalFilmAperture = input.value();
  inputs.focalLength = camera.focalLength = input.value();
  const int style = input.displayStyle();

  const reference::Points points = asReference(computeFrustumPoints(inputs));
  const reference::Points want = reference::frustum(camera);
  for (int n = 0; n < reference::kPointCount; ++n) {
    for (int j = 0; j < 4; ++j) {
      if (!reference::sameDouble(points.p[n][j], want.p[n][j])) {
        fail(std::string("computeFrustumPoints ") + reference::pointName(n) + "[" +
                 std::to_string(j) + "] is " + reference::describe(points.p[n][j]) + ", want " +
                 reference::describe(want.p[n][j]),
             camera, style);
      }
    }
  }

  resetRecordedGL();
  FrustumPoints drawn = computeFrustumPoints(inputs);
  drawFrustum(drawn, style);
  const std::string problem =
      reference::checkDrawing(points, style, recordedGLCalls(), recordedGLCallCount());
  if (!problem.empty()) {
    fail("drawFrustum " + problem, camera, style);
  }
  return 0;
}
