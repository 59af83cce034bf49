// Frustum drawing: OpenGL 1.1 immediate mode into whatever context is current.
//
// Every style draws the twelve edges as GL_LINES with the colour and line state the caller set,
// then the focus rectangles the options carry (corners 0-1, 1-2, 2-3, 3-0 of each) in the same
// GL_LINES. A line width other than 1 or an edge colour is set for the edge pass alone, inside
// a glPushAttrib of just the bits it needs (GL_LINE_BIT, GL_CURRENT_BIT) and its glPopAttrib;
// the defaults send no call beyond the edges.
// Display styles 1 (flat shaded) and 2 (smooth shaded) then add the six faces of the clipped
// volume as translucent quads (green unless the options say otherwise), depth-tested but writing
// no depth, inside one glPushAttrib/glPopAttrib so the caller's state comes back as it was. The
// four side edges run from each far corner to the eye, or for an orthographic camera (which has
// no eye point) to the near corner of the same number. No matrix is touched and no GL error is
// queried; non-finite points are sent unchanged. The face colour and opacity are drawn clamped
// to 0..1, a component that is not a number as kFrustumFaceColor's. Compiles as C++98.
#ifndef VISTREL_FRUSTUM_DRAW_H
#define VISTREL_FRUSTUM_DRAW_H

#include "frustum_focus.h"
#include "frustum_geometry.h"

// GL_ALL_ATTRIB_BITS as the OpenGL 1.1 headers define it; newer headers say 0xFFFFFFFF.
const unsigned int kFrustumPushAttribMask = 0x000FFFFFu;

// RGBA of the faces.
const float kFrustumFaceColor[4] = {0.05f, 0.6f, 0.2f, 0.2f};

// The host's numbering of display styles that turn the face pass on.
const int kFrustumFlatShaded = 1;
const int kFrustumSmoothShaded = 2;

struct FrustumDrawOptions {
  float faceColor[4];  // RGBA of the faces, alpha the opacity; any value (drawn within 0..1)
  bool orthographic;   // side edges end at the near corners, not at the eye
  // In world space, drawn in the edge pass after the near rectangle.
  FrustumFocusRectangles focus;
  // The edges' width; 1, or a value that is not a positive finite number, sends none and keeps
  // the caller's (the host draws locators at 1).
  float lineWidth;
  // The edges in edgeColor (alpha 1, each component drawn within 0..1) instead of the caller's
  // colour; a colour with a component that is not a number leaves the caller's.
  bool useEdgeColor;
  float edgeColor[3];
  // Called after the edges, while their colour is current, before the face pass: the label.
  void (*afterEdges)(void* context);
  void* afterEdgesContext;
};

// The edges' width that is sent: lineWidth when it is a positive finite number, else 1.
float frustumLineWidth(float lineWidth);

// kFrustumFaceColor, perspective, no focus rectangles, width 1, the caller's edge colour, nothing
// after the edges: what drawFrustum(points, style) draws.
FrustumDrawOptions defaultFrustumDrawOptions();

void drawFrustum(const FrustumPoints& points, int displayStyle);
void drawFrustum(const FrustumPoints& points, int displayStyle, const FrustumDrawOptions& options);

#endif
