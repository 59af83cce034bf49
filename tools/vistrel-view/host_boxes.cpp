#include "host_boxes.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "host_session.h"
#include "message_text.h"

namespace {

// A number as MEL reads it back to the same double.
std::string melNumber(double value) {
  std::ostringstream text;
  text.precision(17);
  text << value;
  return text.str();
}

// The host's message for the last failure, without its "Error: " prefix; the first error line,
// or the first line when none is marked.
std::string hostMessage(const std::string& output) {
  std::istringstream lines(output);
  std::string first;
  for (std::string line; std::getline(lines, line);) {
    const std::string prefix = "Error: ";
    if (line.compare(0, prefix.size(), prefix) == 0) {
      return line.substr(prefix.size());
    }
    if (first.empty()) {
      first = line;
    }
  }
  return first;
}

}  // namespace

bool addHostBoxes(vistrel_host::HostSession& host, const std::vector<ViewBox>& boxes,
                  std::vector<std::string>& paths, std::string& error) {
  paths.clear();
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const ViewBox& box = boxes[i];
    host.clearErrorOutput();
    const vistrel_host::CommandOutcome made =
        host.runMel("polyCube -w " + melNumber(box.size[0]) + " -h " + melNumber(box.size[1]) +
                    " -d " + melNumber(box.size[2]) + " -n box" + std::to_string(i));
    if (made.status != VH_SUCCESS || made.result.size() != 1) {
      error =
          "the host cannot make box " + std::to_string(i) + ": " + hostMessage(host.errorOutput());
      return false;
    }
    const std::string& name = made.result[0];
    const vistrel_host::CommandOutcome placed =
        host.runMel("setAttr " + name + ".translate " + melNumber(box.centre[0]) + " " +
                    melNumber(box.centre[1]) + " " + melNumber(box.centre[2]) + "; setAttr " +
                    name + ".rotate " + melNumber(box.rotation[0]) + " " +
                    melNumber(box.rotation[1]) + " " + melNumber(box.rotation[2]));
    if (placed.status != VH_SUCCESS) {
      error =
          "the host cannot place box " + std::to_string(i) + ": " + hostMessage(host.errorOutput());
      return false;
    }
    // Made at the world, so its full path is its name under the root.
    paths.push_back("|" + name);
  }
  return true;
}

bool hostBoxesInView(vistrel_host::HostSession& host, const std::string& cameraTransform,
                     double padding, const std::vector<std::string>& paths,
                     std::vector<std::size_t>& seen, std::string& error) {
  seen.clear();
  host.clearErrorOutput();
  const vistrel_host::CommandOutcome asked =
      host.scene().runCommand("vistrelInView", {"-padding", melNumber(padding), cameraTransform});
  if (asked.status != VH_SUCCESS) {
    const std::string said = hostMessage(host.errorOutput());
    error =
        "vistrelInView failed on " + cameraTransform + (said.empty() ? std::string() : ": " + said);
    return false;
  }
  std::map<std::string, std::size_t> numbers;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    numbers[paths[i]] = i;
  }
  for (const std::string& path : asked.result) {
    const auto found = numbers.find(path);
    if (found == numbers.end()) {
      error = "vistrelInView on " + cameraTransform + " answered " + quoted(path) +
              ", which is none of the boxes";
      return false;
    }
    seen.push_back(found->second);
  }
  std::sort(seen.begin(), seen.end());
  seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
  return true;
}

std::string inViewLine(int camera, const std::vector<std::size_t>& seen) {
  std::string line = "camera " + std::to_string(camera) + " sees boxes:";
  for (const std::size_t box : seen) {
    line += " " + std::to_string(box);
  }
  return line;
}
