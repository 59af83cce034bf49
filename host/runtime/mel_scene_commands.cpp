#include "mel_scene_commands.h"

#include "mel_interpreter.h"
#include "mel_time_commands.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <utility>

namespace vistrel_host {

namespace {

const double kDegrees = 180.0 / 3.14159265358979323846;

struct UnitName {
  const char* shortName;
  const char* longName;
  int unit;  // MDistance::Unit
};
const UnitName kUnits[] = {{"in", "inch", 1},      {"ft", "foot", 2},       {"yd", "yard", 3},
                           {"mi", "mile", 4},      {"mm", "millimeter", 5}, {"cm", "centimeter", 6},
                           {"km", "kilometer", 7}, {"m", "meter", 8}};

// The time units by the names currentUnit -time takes, in MTime::Unit's numbering.
struct TimeUnitName {
  const char* name;
  int unit;
};
const TimeUnitName kTimeUnits[] = {{"hour", 1}, {"min", 2},   {"sec", 3},   {"millisec", 4},
                                   {"game", 5}, {"film", 6},  {"pal", 7},   {"ntsc", 8},
                                   {"show", 9}, {"palf", 10}, {"ntscf", 11}};

CommandOutcome failure(const std::string& message) {
  HostCore::instance().display(VH_ERROR, message);
  CommandOutcome outcome;
  outcome.status = VH_FAILURE;
  return outcome;
}

CommandOutcome answer(std::vector<std::string> result) {
  CommandOutcome outcome;
  outcome.result = std::move(result);
  return outcome;
}

bool number(const std::string& word, double& value) {
  char* end = nullptr;
  value = std::strtod(word.c_str(), &end);
  return !word.empty() && end == word.c_str() + word.size();
}

std::string text(double value) {
  std::ostringstream out;
  out.precision(17);
  out << value;
  return out.str();
}

// "node.attribute": the node (one path's node) and the attribute's name; -1 with a message.
NodeId plugNode(const std::string& plug, std::string& attribute) {
  const std::size_t dot = plug.rfind('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == plug.size()) {
    failure("Invalid plug: " + plug);
    return -1;
  }
  attribute = plug.substr(dot + 1);
  const NodeId node = HostCore::instance().nodeNamed(plug.substr(0, dot));
  if (node < 0) {
    failure("No object matches name: " + plug.substr(0, dot));
  }
  return node;
}

NodeId namedNode(const std::string& name) {
  const NodeId node = HostCore::instance().nodeNamed(name);
  if (node < 0) {
    failure("No object matches name: " + name);
  }
  return node;
}

// The factor from a value as a user types it to the attribute's internal value.
double typedToInternal(NodeId node, int attribute) {
  HostCore& core = HostCore::instance();
  const AttributeObject* info = objectAs<AttributeObject>(core.attributeObject(node, attribute));
  const int unit = info != nullptr ? info->info.unitType : kNoUnit;
  return unit == kDistanceUnit ? HostCore::centimetresPer(core.linearUnit())
         : unit == kAngleUnit  ? 1.0 / kDegrees
                               : 1.0;
}

// A compound's children: translate is translateX, translateY, translateZ.
std::vector<std::string> childrenOf(const std::string& attribute) {
  static const char* const kCompounds[][2] = {{"translate", "translate"}, {"t", "translate"},
                                              {"rotate", "rotate"},       {"r", "rotate"},
                                              {"scale", "scale"},         {"s", "scale"}};
  for (const auto& compound : kCompounds) {
    if (attribute == compound[0]) {
      const std::string stem = compound[1];
      return {stem + "X", stem + "Y", stem + "Z"};
    }
  }
  return {attribute};
}

}  // namespace

CommandOutcome melCurrentUnit(const std::vector<std::string>& words) {
  HostCore& core = HostCore::instance();
  const bool query = std::find_if(words.begin(), words.end(), [](const std::string& w) {
                       return w == "-q" || w == "-query";
                     }) != words.end();
  // Queried, a unit flag takes no value.
  const MelCall s =
      splitMelFlags(words, {{"linear", "l", !query}, {"time", "t", !query}, {"query", "q", false}});
  if (query) {
    if (s.has("time")) {
      for (const TimeUnitName& u : kTimeUnits) {
        if (u.unit == core.time().uiUnit()) {
          return answer({u.name});
        }
      }
      return answer({});
    }
    for (const UnitName& u : kUnits) {
      if (u.unit == core.linearUnit()) {
        return answer({u.shortName});
      }
    }
    return answer({});
  }
  if (s.has("time")) {
    const std::string wanted = s.value("time");
    const auto found = std::find_if(std::begin(kTimeUnits), std::end(kTimeUnits),
                                    [&](const TimeUnitName& u) { return wanted == u.name; });
    if (found == std::end(kTimeUnits)) {
      return failure("Invalid time unit: " + wanted);
    }
    core.time().setUiUnit(found->unit);
  }
  if (!s.has("linear")) {
    return CommandOutcome();
  }
  const std::string wanted = s.value("linear");
  for (const UnitName& u : kUnits) {
    if (wanted == u.shortName || wanted == u.longName) {
      core.setLinearUnit(u.unit);
      return CommandOutcome();
    }
  }
  return failure("Invalid linear unit: " + wanted);
}

CommandOutcome melSetAttr(const std::vector<std::string>& words) {
  HostCore& core = HostCore::instance();
  const MelCall s = splitMelFlags(words, {});
  if (s.objects.size() < 2) {
    throw MelUsageError{"setAttr takes a plug and its value"};
  }
  std::string attribute;
  const NodeId node = plugNode(s.objects[0], attribute);
  if (node < 0) {
    return failure("setAttr: nothing set");
  }
  const std::vector<std::string> children = childrenOf(attribute);
  if (s.objects.size() - 1 != children.size()) {
    return failure("setAttr: " + s.objects[0] + " takes " + std::to_string(children.size()) +
                   " value(s)");
  }
  for (std::size_t i = 0; i < children.size(); ++i) {
    double value = 0;
    const int index = core.attributeIndex(node, children[i]);
    std::string error;
    if (index < 0 || !number(s.objects[i + 1], value) ||
        !core.setDouble(node, children[i], value * typedToInternal(node, index), &error)) {
      return failure("setAttr: cannot set " + s.objects[0] + (error.empty() ? "" : ": " + error));
    }
  }
  return CommandOutcome();
}

CommandOutcome melGetAttr(const std::vector<std::string>& words) {
  HostCore& core = HostCore::instance();
  const MelCall s = splitMelFlags(words, {{"time", "t", true}});
  EvalContext context;
  if (s.has("time")) {
    double typed = 0;
    if (!number(s.value("time"), typed)) {
      throw MelUsageError{"getAttr: \"" + s.value("time") + "\" is not a time"};
    }
    context = EvalContext::at(SceneTime::toTicks(typed, core.time().uiUnit()));
  }
  if (s.objects.size() != 1) {
    throw MelUsageError{"getAttr takes one plug"};
  }
  std::string attribute;
  const NodeId node = plugNode(s.objects[0], attribute);
  if (node < 0) {
    return failure("getAttr: nothing read");
  }
  std::vector<std::string> result;
  for (const std::string& child : childrenOf(attribute)) {
    const int index = core.attributeIndex(node, child);
    double value = 0;
    if (index < 0 || core.readDouble(node, index, value, context) != VH_SUCCESS) {
      return failure("getAttr: cannot read " + s.objects[0]);
    }
    result.push_back(text(value / typedToInternal(node, index)));
  }
  return answer(result);
}

CommandOutcome melXform(const std::vector<std::string>& words) {
  const MelCall s = splitMelFlags(words, {{"matrix", "m", false}, {"objectSpace", "os", false}});
  if (!s.has("matrix") || s.objects.size() != 17) {
    throw MelUsageError{"xform takes -matrix, sixteen values and a transform"};
  }
  Matrix4 matrix;
  for (int i = 0; i < 16; ++i) {
    if (!number(s.objects[i], matrix.m[i / 4][i % 4])) {
      return failure("xform: \"" + s.objects[i] + "\" is not a number");
    }
  }
  const NodeId transform = namedNode(s.objects[16]);
  std::string error;
  if (transform < 0 || !HostCore::instance().setTransformMatrix(transform, matrix, &error)) {
    return failure("xform: " + (error.empty() ? "nothing changed" : error));
  }
  return CommandOutcome();
}

CommandOutcome melParent(const std::vector<std::string>& words) {
  HostCore& core = HostCore::instance();
  const MelCall s =
      splitMelFlags(words, {{"add", "add", false}, {"shape", "s", false}, {"world", "w", false}});
  const bool world = s.has("world");
  if (s.objects.size() < (world ? 1u : 2u) || (world && s.has("add"))) {
    throw MelUsageError{"parent takes the objects and, unless -world, the transform last"};
  }
  const std::size_t count = world ? s.objects.size() : s.objects.size() - 1;
  const NodeId parent = world ? -1 : namedNode(s.objects.back());
  if (!world && parent < 0) {
    return failure("parent: nothing moved");
  }
  std::vector<std::string> result;
  for (std::size_t i = 0; i < count; ++i) {
    const NodeId child = namedNode(s.objects[i]);
    std::string error;
    const bool done = child >= 0 && (s.has("add") ? core.addParent(child, parent, &error)
                                                  : core.reparent(child, parent, &error));
    if (!done) {
      return failure("parent: " + (error.empty() ? s.objects[i] + " not moved" : error));
    }
    result.push_back(core.nameOf(child));
  }
  return answer(result);
}

CommandOutcome melInstance(const std::vector<std::string>& words) {
  HostCore& core = HostCore::instance();
  const MelCall s = splitMelFlags(words, {});
  if (s.objects.size() != 1) {
    throw MelUsageError{"instance takes one transform"};
  }
  const NodeId original = namedNode(s.objects[0]);
  std::string error;
  const NodeId copy = original >= 0 ? core.instanceTransform(original, &error) : -1;
  if (copy < 0) {
    return failure("instance: " + (error.empty() ? "nothing made" : error));
  }
  return answer({core.nameOf(copy)});
}

CommandOutcome melDuplicate(const std::vector<std::string>& words) {
  HostCore& core = HostCore::instance();
  const MelCall s = splitMelFlags(words, {});
  if (s.objects.size() != 1) {
    throw MelUsageError{"duplicate takes one transform"};
  }
  const NodeId original = namedNode(s.objects[0]);
  std::string error;
  const NodeId copy = original >= 0 ? core.duplicateTransform(original, &error) : -1;
  if (copy < 0) {
    return failure("duplicate: " + (error.empty() ? "nothing made" : error));
  }
  return answer({core.nameOf(copy)});
}

CommandOutcome melRename(const std::vector<std::string>& words) {
  HostCore& core = HostCore::instance();
  const MelCall s = splitMelFlags(words, {});
  if (s.objects.size() != 2) {
    throw MelUsageError{"rename takes an object and its new name"};
  }
  const NodeId node = namedNode(s.objects[0]);
  if (node < 0) {
    return failure("rename: nothing renamed");
  }
  return answer({core.rename(node, s.objects[1])});
}

CommandOutcome melGroup(const std::vector<std::string>& words) {
  HostCore& core = HostCore::instance();
  const MelCall s =
      splitMelFlags(words, {{"empty", "em", false}, {"name", "n", true}, {"world", "w", false}});
  if (s.objects.empty() && !s.has("empty")) {
    throw MelUsageError{"group takes objects, or -empty"};
  }
  std::vector<NodeId> members;
  for (const std::string& name : s.objects) {
    const NodeId member = namedNode(name);
    if (member < 0) {
      return failure("group: nothing grouped");
    }
    members.push_back(member);
  }
  std::string error;
  const NodeId group = core.createNode("transform", &error);
  if (group < 0) {
    return failure("group: " + error);
  }
  core.rename(group, s.has("name") ? s.value("name") : "group1");
  for (const NodeId member : members) {
    if (!core.reparent(member, group, &error)) {
      core.destroyNode(group);
      return failure("group: " + error);
    }
  }
  return answer({core.nameOf(group)});
}

CommandOutcome melCreateNode(const std::vector<std::string>& words) {
  HostCore& core = HostCore::instance();
  const MelCall s = splitMelFlags(words, {{"name", "n", true}, {"parent", "p", true}});
  if (s.objects.size() != 1) {
    throw MelUsageError{"createNode takes one type"};
  }
  const NodeId parent = s.has("parent") ? namedNode(s.value("parent")) : -1;
  if (s.has("parent") && parent < 0) {
    return failure("createNode: nothing made");
  }
  std::string error;
  const NodeId node = core.createNode(s.objects[0], &error);
  if (node < 0) {
    return failure("createNode: " + error);
  }
  if (parent >= 0) {
    // A shape comes with a transform of its own; the transform is what moves.
    const NodeId moved = core.categoryOf(node) == VH_TRANSFORM_NODE ? node : core.parentOf(node);
    core.reparent(moved, parent, &error);
  }
  if (s.has("name")) {
    core.rename(node, s.value("name"));
  }
  return answer({core.nameOf(node)});
}

CommandOutcome melConnectAttr(const std::vector<std::string>& words) {
  HostCore& core = HostCore::instance();
  const MelCall s = splitMelFlags(words, {});
  if (s.objects.size() != 2) {
    throw MelUsageError{"connectAttr takes two plugs"};
  }
  std::string from;
  std::string to;
  const NodeId source = plugNode(s.objects[0], from);
  const NodeId destination = source >= 0 ? plugNode(s.objects[1], to) : -1;
  std::string error;
  if (destination < 0 || !core.connect(source, from, destination, to, &error)) {
    return failure("connectAttr: " + (error.empty() ? "nothing connected" : error));
  }
  return CommandOutcome();
}

CommandOutcome melPolyCube(const std::vector<std::string>& words) {
  HostCore& core = HostCore::instance();
  const MelCall s = splitMelFlags(
      words,
      {{"width", "w", true}, {"height", "h", true}, {"depth", "d", true}, {"name", "n", true}});
  if (!s.objects.empty()) {
    throw MelUsageError{"polyCube: unexpected argument '" + s.objects[0] + "'"};
  }
  const double unit = HostCore::centimetresPer(core.linearUnit());
  double size[3] = {1, 1, 1};
  const char* const kSizes[] = {"width", "height", "depth"};
  for (int i = 0; i < 3; ++i) {
    if (s.has(kSizes[i]) && !number(s.value(kSizes[i]), size[i])) {
      throw MelUsageError{"polyCube: \"" + s.value(kSizes[i]) + "\" is not a " + kSizes[i]};
    }
  }
  std::string error;
  const NodeId cube =
      core.polyCube(size[0] * unit, size[1] * unit, size[2] * unit, s.value("name"), &error);
  if (cube < 0) {
    return failure("polyCube: " + error);
  }
  return answer({core.nameOf(cube)});
}

CommandOutcome melLs(const std::vector<std::string>& words) {
  HostCore& core = HostCore::instance();
  const MelCall s = splitMelFlags(
      words, {{"selection", "sl", false}, {"long", "l", false}, {"type", "typ", true}});
  std::vector<DagPath> found;
  if (s.has("selection")) {
    found = core.activeSelectionPaths();
  } else if (s.objects.empty()) {
    for (const NodeId node : core.nodes()) {
      const std::vector<DagPath> paths = core.pathsTo(node);
      found.push_back(paths.empty() ? DagPath{node} : paths.front());
    }
  }
  for (const std::string& name : s.objects) {
    const std::vector<DagPath> named = core.matches(name);
    if (!s.has("selection")) {
      found.insert(found.end(), named.begin(), named.end());
      continue;
    }
    // With -selection, the names keep the selected objects they match.
    std::vector<DagPath> kept;
    for (const DagPath& path : found) {
      if (std::find(named.begin(), named.end(), path) != named.end()) {
        kept.push_back(path);
      }
    }
    found = kept;
  }
  std::vector<std::string> types;
  for (const auto& [flag, value] : s.flags) {
    if (flag == "type") {
      types.push_back(value);
    }
  }
  std::vector<std::string> names;
  std::vector<DagPath> listed;
  for (const DagPath& path : found) {
    const std::string type = core.typeNameOf(path.back());
    if ((!types.empty() && std::find(types.begin(), types.end(), type) == types.end()) ||
        std::find(listed.begin(), listed.end(), path) != listed.end()) {
      continue;
    }
    listed.push_back(path);
    const bool dag = core.categoryOf(path.back()) != VH_DEPENDENCY_NODE &&
                     core.categoryOf(path.back()) != VH_PLUGIN_DEPENDENCY_NODE;
    names.push_back(dag ? core.pathName(path, s.has("long")) : core.nameOf(path.back()));
  }
  return answer(names);
}

void addSceneCommands(MelInterpreter& mel) {
  mel.addCommand("currentUnit", melCurrentUnit);
  mel.addCommand("setAttr", melSetAttr);
  mel.addCommand("getAttr", melGetAttr);
  mel.addCommand("xform", melXform);
  mel.addCommand("parent", melParent);
  mel.addCommand("instance", melInstance);
  mel.addCommand("group", melGroup);
  mel.addCommand("duplicate", melDuplicate);
  mel.addCommand("rename", melRename);
  mel.addCommand("createNode", melCreateNode);
  mel.addCommand("connectAttr", melConnectAttr);
  mel.addCommand("polyCube", melPolyCube);
  mel.addCommand("ls", melLs);
  addTimeCommands(mel);
}

}  // namespace vistrel_host
