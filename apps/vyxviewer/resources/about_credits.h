// The viewer's credits, three lines (author, framework, web site): the about form shows them, and
// the about output of the command line prints the same lines.
#pragma once

namespace vyx_resources {

constexpr const char* kAboutCredits[3] = {
    "VYX Viewer 2026.1 by Orvantis",
    "Built on the zor application framework",
    "Web site: https://orvantis.dev/vyx/viewer",
};

}  // namespace vyx_resources
