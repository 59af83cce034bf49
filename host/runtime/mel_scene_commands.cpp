#include "mel_scene_commands.h"

#include "mel_interpreter.h"
#include "mel_time_commands.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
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

bool number(const std::string& word, double& value) {
  char* end = nullptr;
  value = std::strtod(word.c_str(), &end);
  return !word.empty() && end == word.c_str() + word.size();
}

// "node.attribute": the node (one path's node) and the attribute's name; -1 with a message.
NodeId plugNode(const std::string& plug, std::string& attribute) {
  const std::size_t dot = plug.rfind('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == plug.size()) {
    melFailure("Invalid plug: " + plug);
    return -1;
  }
  attribute = plug.substr(dot + 1);
  const NodeId node = HostCore::instance().nodeNamed(plug.substr(0, dot));
  if (node < 0) {
    melFailure("No object matches name: " + plug.substr(0, dot));
  }
  return node;
}

NodeId namedNode(const std::string& name) {
  const NodeId node = HostCore::instance().nodeNamed(name);
  if (node < 0) {
    melFailure("No object matches name: " + name);
  }
  return node;
}

// A name as a message shows it: a control character escaped, so it cannot act on a terminal.
std::string shown(const std::string& name) {
  std::string text;
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) {
      const char* const kHex = "0123456789abcdef";
      text += std::string("\\x") + kHex[byte >> 4] + kHex[byte & 15];
    } else {
      text += c;
    }
  }
  return "\"" + text + "\"";
}

// A node's name as the host's documentation of object names has it: letters, digits and
// underscores, not starting with a digit. rename (and the -name of group and createNode) also
// take a trailing '#', for the first number that makes the name unique, and a leading ':', the
// root namespace; the stand-in has no other namespace, so a name in one is refused as the host
// refuses a namespace that does not exist. The name to ask the core for, or false with why not.
bool hostName(const std::string& typed, std::string& name, std::string& why) {
  name = typed.size() > 1 && typed[0] == ':' ? typed.substr(1) : typed;
  const bool numbered = !name.empty() && name.back() == '#';
  if (numbered) {
    name.pop_back();
  }
  const std::size_t colon = name.rfind(':');
  const std::size_t start = colon == std::string::npos ? 0 : colon + 1;
  bool valid = start < name.size() && std::isdigit(static_cast<unsigned char>(name[start])) == 0;
  for (const char c : name) {
    valid = valid && (std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == ':');
  }
  if (!valid) {
    why = "the name " + shown(typed) +
          " is not valid: a name is letters, digits and underscores, not starting with a digit";
    return false;
  }
  if (colon != std::string::npos) {
    why = "the namespace " + shown(name.substr(0, colon)) + " does not exist";
    return false;
  }
  if (numbered) {
    name += "1";  // the core numbers it on from there when it is taken
  }
  return true;
}

// The places of the nodes a command moved or renamed, each as it was just before it changed,
// go on the undo queue with where the command left them: undo puts them back last first.
void pushPlacements(const std::vector<std::pair<NodeId, HostCore::Placement>>& before) {
  HostCore& core = HostCore::instance();
  std::vector<std::pair<NodeId, HostCore::Placement>> after;
  for (const auto& [node, placement] : before) {
    after.emplace_back(node, core.placementOf(node));
  }
  UndoableEdit edit;
  edit.undo = [before] {
    bool done = true;
    for (auto at = before.rbegin(); at != before.rend(); ++at) {
      done = HostCore::instance().setPlacement(at->first, at->second) && done;
    }
    return done;
  };
  edit.redo = [after] {
    bool done = true;
    for (const auto& [node, placement] : after) {
      done = HostCore::instance().setPlacement(node, placement) && done;
    }
    return done;
  };
  core.undoQueue().push(edit);
}

// The factor from a value as a user types it to the attribute's internal value.
double typedToInternal(NodeId node, int attribute) {
  HostCore& core = HostCore::instance();
  const AttributeObject* info = objectAs<AttributeObject>(core.attributeObject(node, attribute));
  const int unit = info != nullptr ? info->info.unitType : kNoUnit;
  return unit == kDistanceUnit ? Units::centimetresPer(core.units().linear())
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

CommandOutcome undoOrRedo(const std::vector<std::string>& words, bool undo) {
  HostCore& core = HostCore::instance();
  splitMelFlags(words, {});
  int status = VH_SUCCESS;
  if (!(undo ? core.undoQueue().undo(&status) : core.undoQueue().redo(&status))) {
    core.display(VH_WARNING,
                 std::string("There are no more commands to ") + (undo ? "undo" : "redo") + ".");
  }
  CommandOutcome outcome;
  outcome.status = status;
  return outcome;
}

}  // namespace

// In query mode -linear takes no value; otherwise it takes the unit, once.
CommandOutcome melCurrentUnit(const std::vector<std::string>& words) {
  HostCore& core = HostCore::instance();
  const bool query = std::find_if(words.begin(), words.end(), [](const std::string& w) {
                       return w == "-q" || w == "-query";
                     }) != words.end();
  // Queried, a unit flag takes no value.
  const MelCall s =
      splitMelFlags(words, {{"linear", "l", !query}, {"time", "t", !query}, {"query", "q", false}});
  if (!s.objects.empty()) {
    throw MelUsageError{"currentUnit: unexpected argument '" + s.objects[0] + "'"};
  }
  for (const char* unit : {"linear", "time"}) {
    if (std::count_if(s.flags.begin(), s.flags.end(),
                      [unit](const auto& f) { return f.first == unit; }) > 1) {
      throw MelUsageError{std::string("currentUnit: -") + unit + " given more than once"};
    }
  }
  if (!query && !s.has("linear") && !s.has("time")) {
    throw MelUsageError{"currentUnit takes -linear and a unit, or -query -linear"};
  }
  if (query) {
    if (s.has("time")) {
      for (const TimeUnitName& u : kTimeUnits) {
        if (u.unit == core.time().uiUnit()) {
          return melAnswer({u.name});
        }
      }
      return melAnswer({});
    }
    for (const UnitName& u : kUnits) {
      if (u.unit == core.units().linear()) {
        return melAnswer({u.shortName});
      }
    }
    return melAnswer({});
  }
  if (s.has("time")) {
    const std::string wanted = s.value("time");
    const auto found = std::find_if(std::begin(kTimeUnits), std::end(kTimeUnits),
                                    [&](const TimeUnitName& u) { return wanted == u.name; });
    if (found == std::end(kTimeUnits)) {
      return melFailure("Invalid time unit: " + wanted);
    }
    core.time().setUiUnit(found->unit);
  }
  if (!s.has("linear")) {
    return CommandOutcome();
  }
  const std::string wanted = s.value("linear");
  for (const UnitName& u : kUnits) {
    if (wanted == u.shortName || wanted == u.longName) {
      core.units().setLinear(u.unit);
      return CommandOutcome();
    }
  }
  return melFailure("Invalid linear unit: " + wanted);
}

// An attribute of three numbers (a colour) takes its three values as one; -type double3 (or
// float3) says so, as the host's setAttr takes it for a compound of three numbers, and is
// refused for an attribute of another size. The values it replaces go on the undo queue.
CommandOutcome melSetAttr(const std::vector<std::string>& words) {
  HostCore& core = HostCore::instance();
  const MelCall s = splitMelFlags(words, {{"type", "typ", true}});
  const std::string type = s.value("type");
  if (s.has("type") && type != "double3" && type != "float3") {
    throw MelUsageError{"setAttr -type " + type + " is beyond the stand-in's MEL subset"};
  }
  if (s.objects.size() < 2) {
    throw MelUsageError{"setAttr takes a plug and its value"};
  }
  std::string attribute;
  const NodeId node = plugNode(s.objects[0], attribute);
  if (node < 0) {
    return melFailure("setAttr: nothing set");
  }
  const int whole = core.attributeIndex(node, attribute);
  const AttributeObject* info =
      whole >= 0 ? objectAs<AttributeObject>(core.attributeObject(node, whole)) : nullptr;
  const bool triple = info != nullptr && info->info.numeric && info->info.components == 3;
  const std::vector<std::string> children =
      triple ? std::vector<std::string>{attribute} : childrenOf(attribute);
  const std::size_t count = triple ? 3 : children.size();
  if (s.has("type") && count != 3) {
    return melFailure("setAttr: -type " + type + " is for three numbers, and " + s.objects[0] +
                      " takes " + std::to_string(count));
  }
  std::vector<double> typed(s.objects.size() - 1);
  for (std::size_t i = 0; i < typed.size(); ++i) {
    if (!number(s.objects[i + 1], typed[i])) {
      return melFailure("setAttr: cannot set " + s.objects[0] + ": " + s.objects[i + 1] +
                        " is not a number");
    }
  }
  if (typed.size() != count) {
    return melFailure("setAttr: " + s.objects[0] + " takes " + std::to_string(count) + " value(s)");
  }
  if (triple) {
    std::array<double, 3> before{};
    std::array<double, 3> after{};
    const double factor = typedToInternal(node, whole);
    for (int i = 0; i < 3; ++i) {
      after[i] = typed[i] * factor;
    }
    std::string error;
    if (core.readComponents(node, whole, before) != VH_SUCCESS ||
        !core.setComponents(node, attribute, after, &error)) {
      return melFailure("setAttr: cannot set " + s.objects[0] +
                        (error.empty() ? "" : ": " + error));
    }
    UndoableEdit edit;
    edit.undo = [=] {
      return HostCore::instance().setComponents(node, attribute, before, nullptr);
    };
    edit.redo = [=] { return HostCore::instance().setComponents(node, attribute, after, nullptr); };
    core.undoQueue().push(edit);
    return CommandOutcome();
  }
  std::vector<std::pair<std::string, double>> before;
  std::vector<std::pair<std::string, double>> after;
  for (std::size_t i = 0; i < children.size(); ++i) {
    const int index = core.attributeIndex(node, children[i]);
    double old = 0;
    const double value = index >= 0 ? typed[i] * typedToInternal(node, index) : 0;
    std::string error;
    if (index < 0 || core.readDouble(node, index, old) != VH_SUCCESS ||
        !core.setDouble(node, children[i], value, &error)) {
      for (auto set = before.rbegin(); set != before.rend(); ++set) {
        core.setDouble(node, set->first, set->second, nullptr);  // all or nothing
      }
      return melFailure("setAttr: cannot set " + s.objects[0] +
                        (error.empty() ? "" : ": " + error));
    }
    before.emplace_back(children[i], old);
    after.emplace_back(children[i], value);
  }
  const auto setAll = [node](const std::vector<std::pair<std::string, double>>& values) {
    bool done = true;
    for (const auto& [name, value] : values) {
      done = HostCore::instance().setDouble(node, name, value, nullptr) && done;
    }
    return done;
  };
  UndoableEdit edit;
  edit.undo = [=] { return setAll(before); };
  edit.redo = [=] { return setAll(after); };
  core.undoQueue().push(edit);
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
    return melFailure("getAttr: nothing read");
  }
  std::vector<std::string> result;
  for (const std::string& child : childrenOf(attribute)) {
    const int index = core.attributeIndex(node, child);
    double value = 0;
    if (index < 0 || core.readDouble(node, index, value, context) != VH_SUCCESS) {
      return melFailure("getAttr: cannot read " + s.objects[0]);
    }
    result.push_back(melNumber(value / typedToInternal(node, index)));
  }
  return melAnswer(result);
}

CommandOutcome melXform(const std::vector<std::string>& words) {
  const MelCall s = splitMelFlags(words, {{"matrix", "m", false}, {"objectSpace", "os", false}});
  if (!s.has("matrix") || s.objects.size() != 17) {
    throw MelUsageError{"xform takes -matrix, sixteen values and a transform"};
  }
  Matrix4 matrix;
  for (int i = 0; i < 16; ++i) {
    if (!number(s.objects[i], matrix.m[i / 4][i % 4])) {
      return melFailure("xform: \"" + s.objects[i] + "\" is not a number");
    }
  }
  const NodeId transform = namedNode(s.objects[16]);
  std::string error;
  if (transform < 0 || !HostCore::instance().setTransformMatrix(transform, matrix, &error)) {
    return melFailure("xform: " + (error.empty() ? "nothing changed" : error));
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
    return melFailure("parent: nothing moved");
  }
  std::vector<std::string> result;
  std::vector<std::pair<NodeId, HostCore::Placement>> before;
  for (std::size_t i = 0; i < count; ++i) {
    const NodeId child = namedNode(s.objects[i]);
    const HostCore::Placement was = core.placementOf(child);
    std::string error;
    const bool done = child >= 0 && (s.has("add") ? core.addParent(child, parent, &error)
                                                  : core.reparent(child, parent, &error));
    if (!done) {
      for (auto moved = before.rbegin(); moved != before.rend(); ++moved) {
        core.setPlacement(moved->first, moved->second);  // all or nothing
      }
      return melFailure("parent: " + (error.empty() ? s.objects[i] + " not moved" : error));
    }
    before.emplace_back(child, was);
    result.push_back(core.nameOf(child));
  }
  pushPlacements(before);
  return melAnswer(result);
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
    return melFailure("instance: " + (error.empty() ? "nothing made" : error));
  }
  return melAnswer({core.nameOf(copy)});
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
    return melFailure("duplicate: " + (error.empty() ? "nothing made" : error));
  }
  return melAnswer({core.nameOf(copy)});
}

CommandOutcome melRename(const std::vector<std::string>& words) {
  HostCore& core = HostCore::instance();
  const MelCall s = splitMelFlags(words, {});
  if (s.objects.size() != 2) {
    throw MelUsageError{"rename takes an object and its new name"};
  }
  const NodeId node = namedNode(s.objects[0]);
  if (node < 0) {
    return melFailure("rename: nothing renamed");
  }
  std::string name;
  std::string why;
  if (!hostName(s.objects[1], name, why)) {
    return melFailure("rename: " + why);
  }
  const HostCore::Placement before = core.placementOf(node);
  const std::string renamed = core.rename(node, name);
  pushPlacements({{node, before}});
  return melAnswer({renamed});
}

CommandOutcome melGroup(const std::vector<std::string>& words) {
  HostCore& core = HostCore::instance();
  const MelCall s =
      splitMelFlags(words, {{"empty", "em", false}, {"name", "n", true}, {"world", "w", false}});
  if (s.objects.empty() && !s.has("empty")) {
    throw MelUsageError{"group takes objects, or -empty"};
  }
  std::string name = "group1";
  std::string why;
  if (s.has("name") && !hostName(s.value("name"), name, why)) {
    return melFailure("group: " + why);
  }
  std::vector<NodeId> members;
  for (const std::string& member : s.objects) {
    const NodeId found = namedNode(member);
    if (found < 0) {
      return melFailure("group: nothing grouped");
    }
    members.push_back(found);
  }
  std::string error;
  const NodeId group = core.createNode("transform", &error);
  if (group < 0) {
    return melFailure("group: " + error);
  }
  core.rename(group, name);
  std::vector<std::pair<NodeId, HostCore::Placement>> before;
  for (const NodeId member : members) {
    const HostCore::Placement was = core.placementOf(member);
    if (!core.reparent(member, group, &error)) {
      // The members moved so far go back before the group goes, or they would go with it.
      for (auto moved = before.rbegin(); moved != before.rend(); ++moved) {
        core.setPlacement(moved->first, moved->second);
      }
      core.destroyNode(group);
      return melFailure("group: " + error);
    }
    before.emplace_back(member, was);
  }
  // Undone, the group leaves the scene and keeps its node for a redo; it goes for good when the
  // edit leaves the queues undone.
  std::vector<std::pair<NodeId, HostCore::Placement>> after;
  for (const auto& [member, placement] : before) {
    after.emplace_back(member, core.placementOf(member));
  }
  const HostCore::Placement made = core.placementOf(group);
  UndoableEdit edit;
  edit.undo = [before, group] {
    HostCore& host = HostCore::instance();
    bool done = true;
    for (auto at = before.rbegin(); at != before.rend(); ++at) {
      done = host.setPlacement(at->first, at->second) && done;
    }
    if (!done || !host.inScene(group) || !host.childrenOf(group).empty()) {
      return false;
    }
    host.unplaceNode(group);
    return true;
  };
  edit.redo = [after, group, made] {
    HostCore& host = HostCore::instance();
    if (host.inScene(group)) {
      return false;
    }
    host.placeNode(group, -1, made.name);
    bool done = host.setPlacement(group, made);
    for (const auto& [member, placement] : after) {
      done = host.setPlacement(member, placement) && done;
    }
    return done;
  };
  edit.discard = [group] {
    if (!HostCore::instance().inScene(group)) {
      HostCore::instance().destroyNode(group);
    }
  };
  core.undoQueue().push(edit);
  return melAnswer({core.nameOf(group)});
}

CommandOutcome melCreateNode(const std::vector<std::string>& words) {
  HostCore& core = HostCore::instance();
  const MelCall s = splitMelFlags(words, {{"name", "n", true}, {"parent", "p", true}});
  if (s.objects.size() != 1) {
    throw MelUsageError{"createNode takes one type"};
  }
  std::string name;
  std::string why;
  if (s.has("name") && !hostName(s.value("name"), name, why)) {
    return melFailure("createNode: " + why);
  }
  const NodeId parent = s.has("parent") ? namedNode(s.value("parent")) : -1;
  if (s.has("parent") && parent < 0) {
    return melFailure("createNode: nothing made");
  }
  std::string error;
  const NodeId node = core.createNode(s.objects[0], &error);
  if (node < 0) {
    return melFailure("createNode: " + error);
  }
  if (parent >= 0) {
    // A shape comes with a transform of its own; the transform is what moves.
    const NodeId moved = core.categoryOf(node) == VH_TRANSFORM_NODE ? node : core.parentOf(node);
    core.reparent(moved, parent, &error);
  }
  if (s.has("name")) {
    core.rename(node, name);
  }
  return melAnswer({core.nameOf(node)});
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
    return melFailure("connectAttr: " + (error.empty() ? "nothing connected" : error));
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
  const double unit = Units::centimetresPer(core.units().linear());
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
    return melFailure("polyCube: " + error);
  }
  return melAnswer({core.nameOf(cube)});
}

CommandOutcome melLs(const std::vector<std::string>& words) {
  HostCore& core = HostCore::instance();
  const MelCall s = splitMelFlags(
      words, {{"selection", "sl", false}, {"long", "l", false}, {"type", "typ", true}});
  std::vector<DagPath> found;
  if (s.has("selection")) {
    found = core.selection().paths();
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
  return melAnswer(names);
}

// `select [-r|-replace|-add] name...`, `select -cl|-clear`: replaces the active selection, or
// adds to it, with the paths each name matches (every one a pattern matches). An object that no
// node is named, or a plain name that more than one path has, stops the command before the
// selection changes, as the host's select does.
CommandOutcome melSelect(const std::vector<std::string>& words) {
  HostCore& core = HostCore::instance();
  const MelCall split = splitMelFlags(
      words, {{"replace", "r", false}, {"add", "add", false}, {"clear", "cl", false}});
  std::vector<DagPath> chosen;
  for (const std::string& name : split.objects) {
    const std::vector<DagPath> found = core.matches(name);
    if (found.empty()) {
      return melFailure("No object matches name: " + name);
    }
    if (found.size() > 1 && name.find_first_of("*?") == std::string::npos) {
      return melFailure("More than one object matches name: " + name);
    }
    chosen.insert(chosen.end(), found.begin(), found.end());
  }
  if (split.has("clear")) {
    chosen.clear();
  } else if (split.has("add")) {
    std::vector<DagPath> now = core.selection().paths();
    chosen.insert(chosen.begin(), now.begin(), now.end());
  }
  core.selection().setPaths(chosen);
  return CommandOutcome();
}

CommandOutcome melUndo(const std::vector<std::string>& words) {
  return undoOrRedo(words, true);
}

CommandOutcome melRedo(const std::vector<std::string>& words) {
  return undoOrRedo(words, false);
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
  mel.addCommand("select", melSelect);
  mel.addCommand("undo", melUndo);
  mel.addCommand("redo", melRedo);
  addTimeCommands(mel);
}

}  // namespace vistrel_host
