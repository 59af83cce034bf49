// The preview's boxes as objects of the stand-in host's scene, and which of them a camera sees.
// A box is what a user makes of it: `polyCube -w SX -h SY -d SZ -n box<i>`, a mesh centred at
// its transform's origin, and the transform's translate and rotate set to the box's centre and
// degrees in the default rotate order, xyz; the transform's matrix is then view_box.h's, so the
// mesh's bounding box through it is the box drawn. What the camera sees is the module's own
// answer: `vistrelInView -padding P <camera transform>` run through the host.
#ifndef VISTREL_HOST_BOXES_H
#define VISTREL_HOST_BOXES_H

#include <cstddef>
#include <string>
#include <vector>

#include "view_box.h"

namespace vistrel_host {
class HostSession;
}

// Adds every box to the scene, box i as the transform box<i> (or the name the host gives it);
// paths gets each transform's full path. False, with one line in error, when the host refuses.
bool addHostBoxes(vistrel_host::HostSession& host, const std::vector<ViewBox>& boxes,
                  std::vector<std::string>& paths, std::string& error);

// The numbers of the boxes (indices into paths) that vistrelInView answers for the camera's
// transform, ascending. False, with one line in error, when the command fails (its own message)
// or answers a path that is no box.
bool hostBoxesInView(vistrel_host::HostSession& host, const std::string& cameraTransform,
                     double padding, const std::vector<std::string>& paths,
                     std::vector<std::size_t>& seen, std::string& error);

// The line --in-view prints: "camera K sees boxes: 0 3 5", or "camera K sees boxes:" for none.
std::string inViewLine(int camera, const std::vector<std::size_t>& seen);

#endif
