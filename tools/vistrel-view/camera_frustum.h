// A preview camera as the frustum library sees it, and whether the node can draw it: the node
// sends its corners to OpenGL in single precision, so a camera whose corners are beyond that
// range, or not numbers, gives a blank picture that no one could explain.
#ifndef VISTREL_CAMERA_FRUSTUM_H
#define VISTREL_CAMERA_FRUSTUM_H

#include <cstddef>
#include <string>

#include "frustum_geometry.h"
#include "frustum_lens.h"
#include "view_options.h"

FrustumInputs frustumInputsOf(const ViewCamera& camera);
// The camera's lens as the node reads it, fitted to deviceAspectRatio when above 0.
FrustumLens frustumLensOf(const ViewCamera& camera, double deviceAspectRatio);

// False, with one line in error naming camera `index` and the flags that put its corners out of
// range, when a corner the node draws (and, for a perspective camera, the eye its side edges
// meet) would not be a finite single-precision number. The corners are the frustum library's,
// from the clip planes as the node holds them (single precision).
bool checkCameraDraws(const ViewCamera& camera, std::size_t index, double deviceAspectRatio,
                      std::string& error);

// Whether a camera-to-world matrix has an inverse that doubles hold: a view can look through it.
bool hasInverse(const double matrix[4][4]);

#endif
