// The exact GL command sequence of drawFrustum, as received by the recording GL.
#include "frustum_draw.h"
#include "recording_gl.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iomanip>
#include <limits>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Call {
  std::string name;
  std::vector<double> args;
};

std::vector<Call> recorded() {
  std::vector<Call> out;
  const RecordedGLCall* calls = recordedGLCalls();
  for (std::size_t i = 0; i < recordedGLCallCount(); ++i) {
    out.push_back(
        {calls[i].name, std::vector<double>(calls[i].args, calls[i].args + calls[i].argCount)});
  }
  return out;
}

bool sameValue(double a, double b) {
  return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0;
}

std::string describe(const Call& c) {
  std::ostringstream s;
  s << c.name << "(";
  for (std::size_t i = 0; i < c.args.size(); ++i) {
    s << (i ? ", " : "") << c.args[i];
  }
  return s.str() + ")";
}

void expectSequence(const std::vector<Call>& want, const std::vector<Call>& got,
                    const std::string& what) {
  ASSERT_EQ(got.size(), want.size()) << what << ": number of GL calls";
  for (std::size_t i = 0; i < want.size(); ++i) {
    bool same = got[i].name == want[i].name && got[i].args.size() == want[i].args.size();
    for (std::size_t a = 0; same && a < want[i].args.size(); ++a) {
      same = sameValue(got[i].args[a], want[i].args[a]);
    }
    EXPECT_TRUE(same) << what << ": call " << i << " is " << describe(got[i]) << ", expected "
                      << describe(want[i]);
  }
}

// A camera with a rotation, a translation and coordinates that are not floats.
FrustumPoints cameraPoints() {
  const double m[4][4] = {
      {0.8, 0.0, -0.6, 0.0}, {0.0, 1.0, 0.0, 0.0}, {0.6, 0.0, 0.8, 0.0}, {1.1, 2.2, -3.3, 1.0}};
  FrustumInputs in;
  std::memcpy(in.cameraMatrix, m, sizeof m);
  in.nearClip = 0.1;
  in.farClip = 1000;
  in.horizontalFilmAperture = 1.417;
  in.verticalFilmAperture = 0.945;
  in.focalLength = 35;
  return computeFrustumPoints(in);
}

Call vertex(const double p[4]) {
  return {"glVertex3f",
          {static_cast<float>(p[0]), static_cast<float>(p[1]), static_cast<float>(p[2])}};
}

// Written out from the drawing's tables, independently of the code under test.
std::vector<Call> expectedEdges(const FrustumPoints& p) {
  const double* const order[24] = {p.far0,  p.eye,   p.far1,  p.eye,   p.far2,  p.eye,
                                   p.far3,  p.eye,   p.far0,  p.far1,  p.far1,  p.far2,
                                   p.far2,  p.far3,  p.far3,  p.far0,  p.near0, p.near1,
                                   p.near1, p.near2, p.near2, p.near3, p.near3, p.near0};
  std::vector<Call> calls = {{"glBegin", {GL_LINES}}};
  for (const double* v : order) {
    calls.push_back(vertex(v));
  }
  calls.push_back({"glEnd", {}});
  return calls;
}

std::vector<Call> expectedFaces(const FrustumPoints& p) {
  const double* const order[24] = {p.near0, p.near1, p.near2, p.near3, p.far0,  p.far1,
                                   p.far2,  p.far3,  p.far0,  p.near0, p.near1, p.far1,
                                   p.far3,  p.near3, p.near0, p.far0,  p.far2,  p.near2,
                                   p.near3, p.far3,  p.far1,  p.near1, p.near2, p.far2};
  std::vector<Call> calls = {
      {"glPushAttrib", {0x000FFFFF}}, {"glEnable", {GL_BLEND}},
      {"glEnable", {GL_DEPTH_TEST}},  {"glDepthFunc", {GL_LEQUAL}},
      {"glShadeModel", {GL_SMOOTH}},  {"glBlendFunc", {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA}},
      {"glDepthMask", {GL_FALSE}},    {"glColor4f", {0.05f, 0.6f, 0.2f, 0.2f}},
      {"glBegin", {GL_QUADS}},
  };
  for (const double* v : order) {
    calls.push_back(vertex(v));
  }
  calls.push_back({"glEnd", {}});
  calls.push_back({"glPopAttrib", {}});
  return calls;
}

struct StyleCase {
  int style;
  const char* name;
  bool faces;
};

const StyleCase kStyles[] = {
    {0, "bounding box", false},
    {1, "flat shaded", true},
    {2, "smooth shaded", true},
    {3, "wireframe", false},
    {4, "points", false},
    {-1, "outside the host's range", false},
    {5, "outside the host's range", false},
};

// Names the case in test listings instead of its raw bytes.
void PrintTo(const StyleCase& c, std::ostream* out) {
  *out << c.style << " (" << c.name << ")";
}

class RecordedDraw : public ::testing::TestWithParam<StyleCase> {
 protected:
  void SetUp() override { resetRecordedGL(); }
};

TEST_P(RecordedDraw, IssuesExactlyTheEdgePassAndInShadedStylesTheFacePass) {
  const StyleCase& c = GetParam();
  const FrustumPoints p = cameraPoints();
  drawFrustum(p, c.style);
  std::vector<Call> want = expectedEdges(p);
  if (c.faces) {
    const std::vector<Call> faces = expectedFaces(p);
    want.insert(want.end(), faces.begin(), faces.end());
  }
  expectSequence(want, recorded(),
                 std::string("style ") + std::to_string(c.style) + " (" + c.name + ")");
}

INSTANTIATE_TEST_SUITE_P(EveryStyle, RecordedDraw, ::testing::ValuesIn(kStyles),
                         [](const ::testing::TestParamInfo<StyleCase>& info) {
                           const int s = info.param.style;
                           return s < 0 ? "StyleMinus" + std::to_string(-s)
                                        : "Style" + std::to_string(s);
                         });

// Depths worked out by hand: far0 lies at -(1000 + 0.001) in double, and the nearest float to that
// is -1000.0009765625 (floats are 2^-14 apart there).
struct VertexCase {
  const char* name;
  double hfa, vfa, focalLength;
  int style;
  std::size_t calls;
  int notANumberVertices;
  double far0Depth;    // as the geometry gives it
  double vertexDepth;  // as glVertex3f receives it
};

const double kNaN = std::nan("");

const VertexCase kVertexCases[] = {
    {"WorkedLensWireframe", 1.417, 0.945, 35, 3, 26, 0, -1000.001, -1000.0009765625},
    {"WorkedLensSmoothShaded", 1.417, 0.945, 35, 2, 26 + 35, 0, -1000.001, -1000.0009765625},
    // A new node's apertures and focal length are 0: every vertex but the four eye ends is NaN.
    {"NewNodeLensFlatShaded", 0, 0, 0, 1, 26 + 35, 20 + 24, kNaN, kNaN},
};

void PrintTo(const VertexCase& c, std::ostream* out) {
  *out << c.name;
}

class RecordedVertices : public ::testing::TestWithParam<VertexCase> {
 protected:
  void SetUp() override { resetRecordedGL(); }
};

TEST_P(RecordedVertices, CarryTheNearestFloatOfEachCoordinateAndNotANumberUnchanged) {
  const VertexCase& c = GetParam();
  FrustumInputs in = {};
  for (int i = 0; i < 4; ++i) {
    in.cameraMatrix[i][i] = 1;
  }
  in.nearClip = 0.1;
  in.farClip = 1000;
  in.horizontalFilmAperture = c.hfa;
  in.verticalFilmAperture = c.vfa;
  in.focalLength = c.focalLength;
  const FrustumPoints p = computeFrustumPoints(in);
  EXPECT_TRUE(sameValue(p.far0[2], c.far0Depth))
      << std::setprecision(17) << "far0's depth is " << p.far0[2] << ", expected " << c.far0Depth;

  drawFrustum(p, c.style);
  const std::vector<Call> calls = recorded();
  ASSERT_EQ(calls.size(), c.calls);
  // far0 is the first vertex and opens the far rectangle.
  for (const std::size_t i : {1u, 9u}) {
    EXPECT_TRUE(sameValue(calls[i].args[2], c.vertexDepth))
        << std::setprecision(17) << "call " << i << ", " << calls[i].name << ", depth "
        << calls[i].args[2] << ", expected " << c.vertexDepth;
  }
  int notANumber = 0;
  for (const Call& call : calls) {
    if (call.name == "glVertex3f" && std::isnan(call.args[0]) && std::isnan(call.args[1]) &&
        std::isnan(call.args[2])) {
      ++notANumber;
    }
  }
  EXPECT_EQ(notANumber, c.notANumberVertices) << "vertices with every coordinate not-a-number";
}

// The options: a chosen face colour and opacity reach glColor4f as given, an orthographic
// camera's side edges end at the near corners, and the defaults draw what drawFrustum(p, style)
// draws. Sequences written out by hand.
TEST(RecordedDrawOptions, FaceColourAndOrthographicSidesAndDefaults) {
  const FrustumPoints p = cameraPoints();
  for (const int style : {0, 1, 2, 3}) {
    const bool faces = style == 1 || style == 2;
    resetRecordedGL();
    drawFrustum(p, style, defaultFrustumDrawOptions());
    std::vector<Call> want = expectedEdges(p);
    if (faces) {
      const std::vector<Call> f = expectedFaces(p);
      want.insert(want.end(), f.begin(), f.end());
    }
    expectSequence(want, recorded(), "default options, style " + std::to_string(style));

    FrustumDrawOptions options = defaultFrustumDrawOptions();
    options.faceColor[0] = 0.8f;
    options.faceColor[1] = 0.125f;
    options.faceColor[2] = -0.0f;
    options.faceColor[3] = 0.55f;
    options.orthographic = true;
    resetRecordedGL();
    drawFrustum(p, style, options);
    const double* const sides[8] = {p.far0, p.near0, p.far1, p.near1,
                                    p.far2, p.near2, p.far3, p.near3};
    want = expectedEdges(p);
    for (int i = 0; i < 8; ++i) {
      want[1 + i] = vertex(sides[i]);
    }
    if (faces) {
      std::vector<Call> f = expectedFaces(p);
      f[7] = {"glColor4f", {0.8f, 0.125f, -0.0f, 0.55f}};
      want.insert(want.end(), f.begin(), f.end());
    }
    expectSequence(want, recorded(), "orthographic, coloured, style " + std::to_string(style));
  }
}

// The edge pass's additions, each against the default stream: only the calls written here differ.
// Width 1 and widths that are not positive finite numbers send no width, as today.
void recordLabel(void* context) {
  recordGLMarker(static_cast<const char*>(context));
}

TEST(RecordedDrawOptions, EdgePassAdditionsChangeOnlyTheirOwnCalls) {
  const FrustumPoints p = cameraPoints();
  FrustumFocusRectangles two;
  two.count = 2;
  for (int r = 0; r < 2; ++r) {
    for (int c = 0; c < 4; ++c) {
      const double corner[4] = {c == 0 || c == 3 ? 2.5 + r : -2.5, c < 2 ? 1.25 : -1.0 / 3,
                                -7.0 - r, 1};
      std::memcpy(two.corners[r][c], corner, sizeof corner);
    }
  }
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  static char label[] = "label";
  struct Case {
    const char* why;
    int focusCount;
    float lineWidth;
    bool useEdgeColor;
    bool withLabel;
    std::vector<Call> before;  // after the default's first call are these, before glBegin
    bool pop;                  // a glPopAttrib closes the edge pass
  };
  const std::vector<Case> cases = {
      {"defaults", 0, 1.0f, false, false, {}, false},
      {"two focus rectangles", 2, 1.0f, false, false, {}, false},
      {"line width 3",
       0,
       3.0f,
       false,
       false,
       {{"glPushAttrib", {GL_LINE_BIT}}, {"glLineWidth", {3.0f}}},
       true},
      {"line width 0.5",
       0,
       0.5f,
       false,
       false,
       {{"glPushAttrib", {GL_LINE_BIT}}, {"glLineWidth", {0.5f}}},
       true},
      {"line width 0 draws as 1", 0, 0.0f, false, false, {}, false},
      {"line width -2 draws as 1", 0, -2.0f, false, false, {}, false},
      {"line width NaN draws as 1", 0, nan, false, false, {}, false},
      {"line width infinity draws as 1", 0, inf, false, false, {}, false},
      {"edge colour",
       0,
       1.0f,
       true,
       false,
       {{"glPushAttrib", {GL_CURRENT_BIT}}, {"glColor4f", {0.9f, 0.35f, 0.1f, 1.0f}}},
       true},
      {"all of them",
       2,
       4.0f,
       true,
       true,
       {{"glPushAttrib", {GL_CURRENT_BIT | GL_LINE_BIT}},
        {"glLineWidth", {4.0f}},
        {"glColor4f", {0.9f, 0.35f, 0.1f, 1.0f}}},
       true},
      {"a label alone", 0, 1.0f, false, true, {}, false},
  };
  for (const Case& c : cases) {
    for (const int style : {3, 2}) {
      FrustumDrawOptions options = defaultFrustumDrawOptions();
      if (c.focusCount > 0) {
        options.focus = two;
      }
      options.lineWidth = c.lineWidth;
      options.useEdgeColor = c.useEdgeColor;
      options.edgeColor[0] = 0.9f;
      options.edgeColor[1] = 0.35f;
      options.edgeColor[2] = 0.1f;
      if (c.withLabel) {
        options.afterEdges = recordLabel;
        options.afterEdgesContext = label;
      }
      resetRecordedGL();
      drawFrustum(p, style, options);

      std::vector<Call> edges = expectedEdges(p);
      std::vector<Call> want(c.before);
      want.insert(want.end(), edges.begin(), edges.end() - 1);
      for (int r = 0; r < c.focusCount; ++r) {
        for (const int corner : {0, 1, 1, 2, 2, 3, 3, 0}) {
          want.push_back(vertex(two.corners[r][corner]));
        }
      }
      want.push_back({"glEnd", {}});
      if (c.withLabel) {
        want.push_back({"label", {}});
      }
      if (c.pop) {
        want.push_back({"glPopAttrib", {}});
      }
      if (style == 2) {
        const std::vector<Call> faces = expectedFaces(p);
        want.insert(want.end(), faces.begin(), faces.end());
      }
      expectSequence(want, recorded(), std::string(c.why) + ", style " + std::to_string(style));
    }
  }
}

// An edge colour is drawn within 0..1 like the faces'; one with a component that is not a
// number is not drawn, and the caller's colour stays.
TEST(RecordedDrawOptions, EdgeColourIsDrawnWithinLimits) {
  const FrustumPoints p = cameraPoints();
  const struct {
    const char* why;
    float given[3];
    std::vector<Call> before;
  } cases[] = {
      {"beyond the limits",
       {-0.5f, 2.0f, 0.25f},
       {{"glPushAttrib", {GL_CURRENT_BIT}}, {"glColor4f", {0.0f, 1.0f, 0.25f, 1.0f}}}},
      {"a component not a number", {0.5f, std::nanf(""), 0.25f}, {}},
  };
  for (const auto& c : cases) {
    FrustumDrawOptions options = defaultFrustumDrawOptions();
    options.useEdgeColor = true;
    std::copy(c.given, c.given + 3, options.edgeColor);
    resetRecordedGL();
    drawFrustum(p, 3, options);
    std::vector<Call> want(c.before);
    const std::vector<Call> edges = expectedEdges(p);
    want.insert(want.end(), edges.begin(), edges.end());
    if (!c.before.empty()) {
      want.push_back({"glPopAttrib", {}});
    }
    expectSequence(want, recorded(), c.why);
  }
}

// Colour and opacity without limits (the node's options have none): each component is clamped
// to 0..1 as it is drawn, one that is not a number is drawn as the default's, and the vertices
// and the rest of the sequence are as always.
TEST(RecordedDrawOptions, FaceColourIsDrawnWithinLimits) {
  const float nan = std::nanf("");
  const float inf = HUGE_VALF;
  struct Case {
    const char* reason;
    float given[4];
    float drawn[4];
  };
  const Case cases[] = {
      {"the issue's colour: below 0, above 1, not a number; opacity 7",
       {-1.0f, 2.0f, nan, 7.0f},
       {0.0f, 1.0f, 0.2f, 1.0f}},
      {"every component not a number: the default green and its 0.2",
       {nan, nan, nan, nan},
       {0.05f, 0.6f, 0.2f, 0.2f}},
      {"infinities and a negative opacity", {inf, -inf, 0.5f, -0.25f}, {1.0f, 0.0f, 0.5f, 0.0f}},
      {"the limits themselves and a negative zero stay as given",
       {0.0f, 1.0f, -0.0f, 1.0f},
       {0.0f, 1.0f, -0.0f, 1.0f}},
      {"just outside the limits",
       {std::nextafterf(1.0f, 2.0f), std::nextafterf(0.0f, -1.0f), 0.25f, 0.5f},
       {1.0f, 0.0f, 0.25f, 0.5f}},
  };
  const FrustumPoints p = cameraPoints();
  for (const Case& c : cases) {
    FrustumDrawOptions options = defaultFrustumDrawOptions();
    std::copy(c.given, c.given + 4, options.faceColor);
    resetRecordedGL();
    drawFrustum(p, kFrustumSmoothShaded, options);
    std::vector<Call> want = expectedEdges(p);
    std::vector<Call> f = expectedFaces(p);
    f[7] = {"glColor4f", {c.drawn[0], c.drawn[1], c.drawn[2], c.drawn[3]}};
    want.insert(want.end(), f.begin(), f.end());
    expectSequence(want, recorded(), c.reason);
  }
}

INSTANTIATE_TEST_SUITE_P(Lenses, RecordedVertices, ::testing::ValuesIn(kVertexCases),
                         [](const ::testing::TestParamInfo<VertexCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
