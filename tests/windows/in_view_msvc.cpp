// The worked box-against-frustum cases of tests/frustum (in_view_cases.py) on the test compiled
// as the modules compile it: Microsoft mode, x87 arithmetic. Each row runs from the Microsoft
// runtime's control word and from one with 24-bit precision and round-toward-zero (a host's
// driver may leave that); each function holds 53-bit precision itself and must put the caller's
// word back. A plain program (no GoogleTest in Microsoft mode): one line per wrong answer, a
// summary, exit status 1 on any.
#include "frustum_in_view.h"
#include "in_view_case.h"

#include <string.h>

extern "C" __declspec(dllimport) int __cdecl printf(const char* format, ...);
extern "C" __declspec(dllimport) __declspec(noreturn) void __cdecl exit(int status);

#include "x87_rows.h"

namespace {

const double kNaN = __builtin_nan("");

const InViewCase kCases[] = {
#include "in_view_cases.inc"
};

int checkRow(const InViewCase& c, const char* start) {
  FrustumInputs in;
  memcpy(in.cameraMatrix, c.cameraMatrix, sizeof in.cameraMatrix);
  in.nearClip = c.camera.nearClip;
  in.farClip = c.camera.farClip;
  in.horizontalFilmAperture = c.camera.hfa;
  in.verticalFilmAperture = c.camera.vfa;
  in.focalLength = c.camera.focalLength;
  FrustumSolid solid;
  makeRenderFrustumSolid(in, c.lens, c.padding, &solid);
  const int exact = frustumBoxTest(solid, c.boxMin, c.boxMax, c.boxMatrix, c.whole);
  const bool kept = frustumBoxCornerPlaneTest(solid, c.boxMin, c.boxMax, c.boxMatrix);
  int wrong = 0;
  if (exact != c.exact) {
    printf("in_view_msvc: %s, from %s: exact test %d, worked %d\n", c.name, start, exact, c.exact);
    ++wrong;
  }
  if (kept != c.cornerPlane) {
    printf("in_view_msvc: %s, from %s: corner-per-plane test %d, worked %d\n", c.name, start,
           kept ? 1 : 0, c.cornerPlane ? 1 : 0);
    ++wrong;
  }
  return wrong;
}

}  // namespace

extern "C" void __cdecl in_view_main() {
  const int rows = static_cast<int>(sizeof kCases / sizeof kCases[0]);
  const int wrong = checkRowsFromBothControlWords("in_view_msvc", kCases, rows, checkRow);
  if (wrong != 0) {
    printf("in_view_msvc: %d wrong of %d rows x 2 answers, twice\n", wrong, rows);
    exit(1);
  }
  printf("in_view_msvc: all %d rows as worked, both tests, from both control words\n", rows);
  exit(0);
}
