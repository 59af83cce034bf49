// Renders the scene of a set of options: one panel per display style, side by side, each with
// the viewport's surroundings and every node drawn in its host colour.
#ifndef VISTREL_VIEW_RENDER_H
#define VISTREL_VIEW_RENDER_H

#include <cstddef>
#include <vector>

#include "frustum_node_drawer.h"
#include "offscreen_gl_context.h"
#include "png_image.h"
#include "view_options.h"

// The context must be panelWidth * styles wide and panelHeight high; it is current on return.
// The boxes numbered in activeBoxes are drawn in the host's active colour, the rest dormant.
RgbImage renderView(const ViewOptions& options, FrustumNodeDrawer& drawer,
                    OffscreenGLContext& context, const std::vector<std::size_t>& activeBoxes = {});

#endif
