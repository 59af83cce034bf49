// The five camera values of FrustumInputs, in its order, as the worked tables give them. Plain C++
// with no library, so the Microsoft-mode checks take it too.
#ifndef VISTREL_TESTS_FRUSTUM_TEST_CAMERA_H
#define VISTREL_TESTS_FRUSTUM_TEST_CAMERA_H

namespace {

struct Camera {
  double nearClip, farClip, hfa, vfa, focalLength;
};

}  // namespace

#endif
