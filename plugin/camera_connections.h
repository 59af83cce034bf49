// Where each camera input of a vistrelNode is fed from: the camera's shape (the worldMatrix
// element of the camera's path, one per instance, and its plain values) or the render
// resolution. vistrelFrustum connects these; the commands that read a camera at another time read
// the same sources, so what they test is what the node draws. Compiles as C++98.
#ifndef VISTREL_CAMERA_CONNECTIONS_H
#define VISTREL_CAMERA_CONNECTIONS_H

#include <maya/MObject.h>

enum ConnectionSource { kCameraShape, kDefaultResolution };

struct CameraConnection {
  ConnectionSource source;
  const char* sourceAttribute;
  bool element;    // the element of the camera's path (worldMatrix has one per instance)
  MObject* input;  // the vistrelNode's attribute
};

extern const CameraConnection kCameraConnections[];
extern const unsigned kCameraConnectionCount;

#endif
