// The cost of the x87 geometry, as the modules compile it, beside the SSE2 build of the same
// code, in one run under Wine. Over the same cameras, for computeLocalLensPoints at the lens's
// defaults (what the module's draw computes) and for computeFrustumPoints (the film gate's local
// points and nine transforms):
// (1) built for SSE2, (2) built for x87 with its stores, (3) the same inside the draw's precision
// switch, one switch per camera. Repetitions are interleaved and their medians compared, so a
// slow spell of the machine falls on all alike. Before timing, the three builds must give the
// same bits for every camera, or the program stops.
//
//   x87_geometry_bench [REPETITIONS]
#include "frustum_geometry.h"

#include <string.h>

extern "C" __declspec(dllimport) int __cdecl printf(const char* format, ...);
extern "C" __declspec(dllimport) __declspec(noreturn) void __cdecl exit(int status);
extern "C" __declspec(dllimport) int __stdcall QueryPerformanceCounter(long long* count);
extern "C" __declspec(dllimport) int __stdcall QueryPerformanceFrequency(long long* frequency);

typedef void (*GeometryPoints)(const FrustumInputs*, int, FrustumPoints*, int, int);
extern "C" __declspec(dllimport) void geometry_points_sse2(const FrustumInputs*, int,
                                                           FrustumPoints*, int, int);
extern "C" __declspec(dllimport) void geometry_points_x87(const FrustumInputs*, int, FrustumPoints*,
                                                          int, int);

namespace {

enum { kCameras = 1024, kPasses = 200, kMaxRepetitions = 99 };

FrustumInputs inputs[kCameras];
FrustumPoints points[3][kCameras];
double seconds[2][3][kMaxRepetitions];

// A fixed pseudo-random sequence in [lo, hi), so every run times the same cameras.
unsigned state = 12345u;
double uniform(double lo, double hi) {
  state = state * 1664525u + 1013904223u;
  return lo + (hi - lo) * static_cast<double>(state >> 8) / 16777216.0;
}

void makeCameras() {
  for (int c = 0; c < kCameras; ++c) {
    FrustumInputs& in = inputs[c];
    for (int i = 0; i < 4; ++i) {
      for (int j = 0; j < 4; ++j) {
        in.cameraMatrix[i][j] = i == 3 ? uniform(-100.0, 100.0) : uniform(-1.0, 1.0);
      }
    }
    in.cameraMatrix[0][3] = in.cameraMatrix[1][3] = in.cameraMatrix[2][3] = 0.0;
    in.cameraMatrix[3][3] = 1.0;
    in.nearClip = uniform(0.01, 1.0);
    in.farClip = uniform(100.0, 10000.0);
    in.horizontalFilmAperture = uniform(0.5, 2.0);
    in.verticalFilmAperture = uniform(0.5, 2.0);
    in.focalLength = uniform(10.0, 200.0);
  }
}

double now() {
  long long count = 0;
  long long frequency = 1;
  QueryPerformanceCounter(&count);
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(count) / static_cast<double>(frequency);
}

double timeVariant(int whole, int variant) {
  const GeometryPoints run = variant == 0 ? geometry_points_sse2 : geometry_points_x87;
  const double start = now();
  for (int pass = 0; pass < kPasses; ++pass) {
    run(inputs, kCameras, points[variant], whole, variant == 2);
  }
  return now() - start;
}

double median(double* values, int count) {
  for (int i = 1; i < count; ++i) {
    for (int j = i; j > 0 && values[j - 1] > values[j]; --j) {
      const double t = values[j];
      values[j] = values[j - 1];
      values[j - 1] = t;
    }
  }
  return count % 2 ? values[count / 2] : (values[count / 2 - 1] + values[count / 2]) / 2;
}

int parseRepetitions(int argc, char** argv) {
  if (argc == 1) {
    return 15;
  }
  int n = 0;
  const char* p = argv[1];
  for (; *p >= '0' && *p <= '9' && n < 1000; ++p) {
    n = n * 10 + (*p - '0');
  }
  if (argc != 2 || *p != '\0' || p == argv[1] || n < 1 || n > kMaxRepetitions) {
    printf("usage: x87_geometry_bench [REPETITIONS], 1 to %d\n", static_cast<int>(kMaxRepetitions));
    exit(2);
  }
  return n;
}

}  // namespace

// msvcrt's own start-up hands over the arguments.
extern "C" __declspec(dllimport) int __cdecl __getmainargs(int* argc, char*** argv, char*** env,
                                                           int expandWildcards, int* startInfo);

extern "C" void __cdecl x87_geometry_bench_main() {
  int argc = 0;
  char** argv = 0;
  char** env = 0;
  int startInfo = 0;
  __getmainargs(&argc, &argv, &env, 0, &startInfo);
  const int repetitions = parseRepetitions(argc, argv);

  makeCameras();
  for (int whole = 0; whole < 2; ++whole) {
    for (int variant = 0; variant < 3; ++variant) {
      timeVariant(whole, variant);
    }
    if (memcmp(points[0], points[1], sizeof points[0]) != 0 ||
        memcmp(points[0], points[2], sizeof points[0]) != 0) {
      printf("x87_geometry_bench: the x87 build's points differ from the SSE2 build's\n");
      exit(1);
    }
  }
  // Interleaved, the order rotating from one repetition to the next.
  for (int r = 0; r < repetitions; ++r) {
    for (int k = 0; k < 6; ++k) {
      const int slot = (r + k) % 6;
      seconds[slot / 3][slot % 3][r] = timeVariant(slot / 3, slot % 3);
    }
  }
  const char* const functions[2] = {"computeLocalLensPoints", "computeFrustumPoints"};
  const char* const names[3] = {"SSE2", "x87, stores", "x87, stores, precision switch"};
  const double calls = static_cast<double>(kCameras) * kPasses;
  for (int whole = 0; whole < 2; ++whole) {
    double medians[3];
    for (int variant = 0; variant < 3; ++variant) {
      medians[variant] = median(seconds[whole][variant], repetitions);
      printf("%-25s %-30s %8.2f ns per camera (median of %d x %d cameras)\n", functions[whole],
             names[variant], medians[variant] / calls * 1e9, repetitions, static_cast<int>(calls));
    }
    printf("%-25s ratio x87 / SSE2: stores %.3f, stores and precision switch %.3f\n",
           functions[whole], medians[1] / medians[0], medians[2] / medians[0]);
  }
  exit(0);
}
