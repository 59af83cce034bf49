#include "viewport_scene.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "view_box.h"

namespace {

const double kFieldOfViewY = 40.0;
const double kPi = 3.14159265358979323846;

// The background runs from light at the top to dark at the bottom.
const float kBackgroundTop[3] = {0.54f, 0.58f, 0.63f};
const float kBackgroundBottom[3] = {0.26f, 0.27f, 0.29f};
const float kGridColor[3] = {0.5f, 0.5f, 0.52f};
const float kGridAxisColor[3] = {0.12f, 0.12f, 0.13f};

void addPoint(SceneBounds& bounds, const double p[4]) {
  if (!std::isfinite(p[0]) || !std::isfinite(p[1]) || !std::isfinite(p[2])) {
    return;
  }
  for (int j = 0; j < 3; ++j) {
    if (bounds.empty || p[j] < bounds.min[j]) {
      bounds.min[j] = p[j];
    }
    if (bounds.empty || p[j] > bounds.max[j]) {
      bounds.max[j] = p[j];
    }
  }
  bounds.empty = false;
}

void centreAndRadius(const SceneBounds& bounds, double centre[3], double& radius) {
  if (bounds.empty) {
    centre[0] = centre[1] = centre[2] = 0;
    radius = 1;
    return;
  }
  double sum = 0;
  for (int j = 0; j < 3; ++j) {
    // Halved first: the sum or difference of two finite bounds can overflow.
    centre[j] = 0.5 * bounds.min[j] + 0.5 * bounds.max[j];
    const double half = 0.5 * bounds.max[j] - 0.5 * bounds.min[j];
    sum += half * half;
  }
  radius = std::max(std::sqrt(sum), 0.5);
}

// A framing the viewport can draw: every value finite and the grid a few hundred lines at most.
// A scene far beyond the doubles' range fails it; the viewport then frames an empty scene, so
// the background and the grid are still drawn and the frustums land where they land.
bool drawable(const OverviewCamera& camera) {
  bool finite = std::isfinite(camera.nearClip) && std::isfinite(camera.farClip) &&
                std::isfinite(camera.gridSpacing) && std::isfinite(camera.gridExtent) &&
                camera.gridSpacing > 0 && camera.nearClip < camera.farClip;
  for (int j = 0; j < 3; ++j) {
    finite = finite && std::isfinite(camera.eye[j]) && std::isfinite(camera.aim[j]);
  }
  return finite && camera.gridExtent / camera.gridSpacing < 1000;
}

// 1, 2 or 5 times a power of ten, so grid lines fall on round numbers.
double niceSpacing(double span) {
  const double raw = span / 8.0;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (double step : {1.0, 2.0, 5.0}) {
    if (raw <= step * power) {
      return step * power;
    }
  }
  return 10.0 * power;
}

void setGrid(const SceneBounds& bounds, OverviewCamera& camera) {
  double reach = 1.0;
  if (!bounds.empty) {
    for (int j : {0, 2}) {
      reach = std::max(reach, std::max(std::fabs(bounds.min[j]), std::fabs(bounds.max[j])));
    }
  }
  camera.gridSpacing = niceSpacing(2.0 * reach);
  camera.gridExtent = std::ceil(reach * 1.25 / camera.gridSpacing) * camera.gridSpacing;
}

void setClipPlanes(double distance, double radius, OverviewCamera& camera) {
  camera.nearClip = std::max(distance - 2.0 * radius, distance * 0.01);
  camera.farClip = distance + 2.0 * radius + 3.0 * camera.gridExtent;
}

void drawBackground() {
  glDisable(GL_DEPTH_TEST);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glBegin(GL_QUADS);
  glColor3fv(kBackgroundBottom);
  glVertex2f(-1.0f, -1.0f);
  glVertex2f(1.0f, -1.0f);
  glColor3fv(kBackgroundTop);
  glVertex2f(1.0f, 1.0f);
  glVertex2f(-1.0f, 1.0f);
  glEnd();
}

void drawGrid(const OverviewCamera& camera) {
  const int lines = static_cast<int>(std::lround(camera.gridExtent / camera.gridSpacing));
  const float extent = static_cast<float>(camera.gridExtent);
  glBegin(GL_LINES);
  for (int i = -lines; i <= lines; ++i) {
    const float at = static_cast<float>(i * camera.gridSpacing);
    glColor3fv(i == 0 ? kGridAxisColor : kGridColor);
    glVertex3f(at, 0.0f, -extent);
    glVertex3f(at, 0.0f, extent);
    glVertex3f(-extent, 0.0f, at);
    glVertex3f(extent, 0.0f, at);
  }
  glEnd();
}

}  // namespace

SceneBounds frustumBounds(const std::vector<FrustumPoints>& frustums) {
  SceneBounds bounds;
  for (const FrustumPoints& f : frustums) {
    for (const double* p :
         {f.eye, f.far0, f.far1, f.far2, f.far3, f.near0, f.near1, f.near2, f.near3}) {
      addPoint(bounds, p);
    }
  }
  return bounds;
}

void includePoint(SceneBounds& bounds, const double point[3]) {
  addPoint(bounds, point);
}

OverviewCamera frameOverview(const SceneBounds& bounds, double aspect) {
  OverviewCamera camera;
  double centre[3];
  double radius = 1;
  centreAndRadius(bounds, centre, radius);
  const double halfY = kFieldOfViewY * 0.5 * kPi / 180.0;
  const double halfX = std::atan(std::tan(halfY) * aspect);
  const double distance = radius / std::sin(std::min(halfX, halfY)) * 1.05;
  // Close to (1, 0.75, 1) normalized, but 0.5% short of unit length: the clip planes take the
  // eye's true distance, or a narrow panel's far-off eye would have its near plane cut the scene.
  const double direction[3] = {0.62, 0.47, 0.62};
  const double length = std::sqrt(direction[0] * direction[0] + direction[1] * direction[1] +
                                  direction[2] * direction[2]);
  for (int j = 0; j < 3; ++j) {
    camera.aim[j] = centre[j];
    camera.eye[j] = centre[j] + direction[j] * distance;
  }
  camera.fieldOfViewY = kFieldOfViewY;
  setGrid(bounds, camera);
  setClipPlanes(distance * length, radius, camera);
  if (!bounds.empty && !drawable(camera)) {
    return frameOverview(SceneBounds(), aspect);
  }
  return camera;
}

OverviewCamera overviewFrom(const double eye[3], const double aim[3], const SceneBounds& bounds) {
  OverviewCamera camera;
  double centre[3];
  double radius = 1;
  centreAndRadius(bounds, centre, radius);
  double distance = 0;
  for (int j = 0; j < 3; ++j) {
    camera.eye[j] = eye[j];
    camera.aim[j] = aim[j];
    distance += (eye[j] - centre[j]) * (eye[j] - centre[j]);
  }
  distance = std::sqrt(distance);
  camera.fieldOfViewY = kFieldOfViewY;
  setGrid(bounds, camera);
  setClipPlanes(distance, radius + distance, camera);
  camera.nearClip = std::max(0.01, 0.001 * distance);
  if (!bounds.empty && !drawable(camera)) {
    return overviewFrom(eye, aim, SceneBounds());
  }
  return camera;
}

void drawViewportSurroundings(const OverviewCamera& camera, int x, int y, int width, int height) {
  glViewport(x, y, width, height);
  glScissor(x, y, width, height);
  glEnable(GL_SCISSOR_TEST);
  glClearDepth(1.0);
  glClear(GL_DEPTH_BUFFER_BIT);
  glDisable(GL_LIGHTING);
  glDisable(GL_BLEND);
  glShadeModel(GL_SMOOTH);
  drawBackground();

  glm::dmat4 projection;
  glm::dmat4 view;
  if (camera.throughCamera) {
    const double* w = camera.window;
    projection = camera.orthographic
                     ? glm::ortho(w[0], w[1], w[2], w[3], camera.nearClip, camera.farClip)
                     : glm::frustum(w[0], w[1], w[2], w[3], camera.nearClip, camera.farClip);
    // The camera's row-vector matrix, read column by column, is its column-vector one.
    view = glm::inverse(glm::make_mat4(&camera.cameraToWorld[0][0]));
  } else {
    projection = glm::perspective(glm::radians(camera.fieldOfViewY), double(width) / double(height),
                                  camera.nearClip, camera.farClip);
    glm::dvec3 up(0, 1, 0);
    const glm::dvec3 eye(camera.eye[0], camera.eye[1], camera.eye[2]);
    const glm::dvec3 aim(camera.aim[0], camera.aim[1], camera.aim[2]);
    if (std::fabs(glm::normalize(aim - eye).y) > 0.999999) {
      up = glm::dvec3(0, 0, -1);
    }
    view = glm::lookAt(eye, aim, up);
  }
  glMatrixMode(GL_PROJECTION);
  glLoadMatrixd(glm::value_ptr(projection));
  glMatrixMode(GL_MODELVIEW);
  glLoadMatrixd(glm::value_ptr(view));
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  glLineWidth(1.0f);
  drawGrid(camera);
}

void drawBoxEdges(const double corners[8][3], const float colour[3]) {
  glLineWidth(1.0f);
  glColor3fv(colour);
  glBegin(GL_LINES);
  for (const int* edge : kBoxEdges) {
    for (int end = 0; end < 2; ++end) {
      const double* p = corners[edge[end]];
      glVertex3f(static_cast<float>(p[0]), static_cast<float>(p[1]), static_cast<float>(p[2]));
    }
  }
  glEnd();
}

void setHostEdgeState(bool active) {
  glColor3fv(active ? kActiveEdgeColor : kDormantEdgeColor);
  glLineWidth(1.0f);
  glDisable(GL_LINE_STIPPLE);
}
