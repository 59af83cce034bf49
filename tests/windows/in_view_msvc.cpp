// The worked box-against-frustum cases of tests/frustum (in_view_cases.py) on the test compiled
// as the modules compile it: Microsoft mode, x87 arithmetic. Each row runs from the Microsoft
// runtime's control word and from one with 24-bit precision and round-toward-zero (a host's
// driver may leave that); each function holds 53-bit precision itself and must put the caller's
// word back. A plain program (no GoogleTest in Microsoft mode): one line per wrong answer, a
// summary, exit status 1 on any.
#include "frustum_in_view.h"

#include <string.h>

extern "C" __declspec(dllimport) int __cdecl printf(const char* format, ...);
extern "C" __declspec(dllimport) __declspec(noreturn) void __cdecl exit(int status);

namespace {

const double kNaN = __builtin_nan("");

struct Camera {
  double nearClip, farClip, hfa, vfa, focalLength;
};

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

const InViewCase kCases[] = {
#include "in_view_cases.inc"
};

void setControlWord(unsigned short word) {
  __asm__ __volatile__("fldcw %0" : : "m"(word) : "memory");
}

unsigned short controlWord() {
  unsigned short word = 0;
  __asm__ __volatile__("fnstcw %0" : "=m"(word) : : "memory");
  return word;
}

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
  struct Start {
    const char* name;
    unsigned short word;
  };
  const Start starts[] = {{"control word 027F", 0x027F},
                          {"control word 0C7F (24-bit, toward zero)", 0x0C7F}};
  const unsigned short process = controlWord();
  const int rows = static_cast<int>(sizeof kCases / sizeof kCases[0]);
  int wrong = 0;
  for (int s = 0; s < 2; ++s) {
    for (int r = 0; r < rows; ++r) {
      setControlWord(starts[s].word);
      wrong += checkRow(kCases[r], starts[s].name);
      const unsigned short after = controlWord();
      setControlWord(process);
      if (after != starts[s].word) {
        printf("in_view_msvc: %s, from %s: the control word is %04X afterwards\n", kCases[r].name,
               starts[s].name, after);
        ++wrong;
      }
    }
  }
  if (wrong != 0) {
    printf("in_view_msvc: %d wrong of %d rows x 2 answers, twice\n", wrong, rows);
    exit(1);
  }
  printf("in_view_msvc: all %d rows as worked, both tests, from both control words\n", rows);
  exit(0);
}
