// The golden bit patterns of tests/frustum (worked out by tests/frustum/golden_points.py) on the
// geometry as the modules compile it: Microsoft mode, x87 arithmetic. Each row is computed twice,
// once from the Microsoft runtime's control word and once after loading one with 24-bit
// precision and round-toward-zero, both under X87DoublePrecision as the draw holds it; the
// caller's control word must be back afterwards. A plain program (no GoogleTest in Microsoft
// mode): one line per wrong value, a summary, exit status 1 on any.
#include "frustum_geometry.h"
#include "x87_double_precision.h"

#include <string.h>

extern "C" __declspec(dllimport) int __cdecl printf(const char* format, ...);
extern "C" __declspec(dllimport) __declspec(noreturn) void __cdecl exit(int status);

#include "x87_rows.h"

namespace {

struct GoldenCase {
  const char* name;
  double matrix[4][4];
  double nearClip, farClip, hfa, vfa, focalLength;
  unsigned long long points[9][4];
};

const GoldenCase kGolden[] = {
#include "golden_points.inc"
};

const char* const kPointNames[9] = {"eye",   "far0",  "far1",  "far2", "far3",
                                    "near0", "near1", "near2", "near3"};

unsigned long long bitsOf(double value) {
  unsigned long long bits;
  memcpy(&bits, &value, sizeof bits);
  return bits;
}

// Wrong values of one row, each printed.
int checkRow(const GoldenCase& g, const char* start) {
  FrustumInputs in;
  memcpy(in.cameraMatrix, g.matrix, sizeof in.cameraMatrix);
  in.nearClip = g.nearClip;
  in.farClip = g.farClip;
  in.horizontalFilmAperture = g.hfa;
  in.verticalFilmAperture = g.vfa;
  in.focalLength = g.focalLength;
  FrustumPoints p;
  {
    const X87DoublePrecision precision;
    p = computeFrustumPoints(in);
  }
  const double* const points[9] = {p.eye,   p.far0,  p.far1,  p.far2, p.far3,
                                   p.near0, p.near1, p.near2, p.near3};
  int wrong = 0;
  for (int i = 0; i < 9; ++i) {
    for (int j = 0; j < 4; ++j) {
      const unsigned long long got = bitsOf(points[i][j]);
      const unsigned long long expected = g.points[i][j];
      if (got != expected) {
        printf("golden_points_msvc: %s, from %s: %s[%d] is %08X%08X, expected %08X%08X\n", g.name,
               start, kPointNames[i], j, static_cast<unsigned>(got >> 32),
               static_cast<unsigned>(got), static_cast<unsigned>(expected >> 32),
               static_cast<unsigned>(expected));
        ++wrong;
      }
    }
  }
  return wrong;
}

}  // namespace

extern "C" void __cdecl golden_points_main() {
  const int rows = static_cast<int>(sizeof kGolden / sizeof kGolden[0]);
  const int wrong = checkRowsFromBothControlWords("golden_points_msvc", kGolden, rows, checkRow);
  if (wrong != 0) {
    printf("golden_points_msvc: %d wrong of %d rows x 36 values, twice\n", wrong, rows);
    exit(1);
  }
  printf("golden_points_msvc: all %d rows (36 values each) bit-identical from both control words\n",
         rows);
  exit(0);
}
