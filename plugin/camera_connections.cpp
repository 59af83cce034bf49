/*
 * Constant data that pairs each source attribute with the address of the vistrelNode attribute it
 * feeds. The rows hold addresses of static members, not copies of the MObjects, so the table does
 * not depend on when those handles are given their values. The header's extern declarations give
 * both constants external linkage, which a namespace-scope const would otherwise lack.
 */
#include "camera_connections.h"

#include "locator_node.h"

const CameraConnection kCameraConnections[] = {
    {kCameraShape, "worldMatrix", true, &vistrelNode::cameraMatrix},
    {kCameraShape, "nearClipPlane", false, &vistrelNode::nearClip},
    {kCameraShape, "farClipPlane", false, &vistrelNode::farClip},
    {kCameraShape, "horizontalFilmAperture", false, &vistrelNode::horizontalFilmAperture},
    {kCameraShape, "verticalFilmAperture", false, &vistrelNode::verticalFilmAperture},
    {kCameraShape, "focalLength", false, &vistrelNode::focalLength},
    {kCameraShape, "filmFit", false, &vistrelNode::filmFit},
    {kCameraShape, "lensSqueezeRatio", false, &vistrelNode::lensSqueezeRatio},
    {kCameraShape, "horizontalFilmOffset", false, &vistrelNode::horizontalFilmOffset},
    {kCameraShape, "verticalFilmOffset", false, &vistrelNode::verticalFilmOffset},
    {kCameraShape, "cameraScale", false, &vistrelNode::cameraScale},
    {kCameraShape, "orthographic", false, &vistrelNode::orthographic},
    {kCameraShape, "orthographicWidth", false, &vistrelNode::orthographicWidth},
    {kCameraShape, "focusDistance", false, &vistrelNode::focusDistance},
    {kCameraShape, "fStop", false, &vistrelNode::fStop},
    {kDefaultResolution, "deviceAspectRatio", false, &vistrelNode::deviceAspectRatio},
};

// Counted here because the header declares the array without a size: the 16 rows above give 16.
const unsigned kCameraConnectionCount = sizeof kCameraConnections / sizeof kCameraConnections[0];
