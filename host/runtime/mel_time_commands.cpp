/*
 * Reads and sets the current time, the playback and animation ranges, and keys on attributes, all
 * through the HostCore singleton. Each command splits its words with splitMelFlags, turns typed
 * times from the UI unit into ticks, and hands those ticks to the scene's time or to the core.
 * Answers that are times go back the other way, from ticks to the UI unit. Words that do not parse
 * throw MelUsageError, while an unknown node or attribute, a reversed range or a refused key is
 * returned as a melFailure.
 */
#include "mel_time_commands.h"

#include "mel_interpreter.h"

#include <cstdlib>
#include <utility>

namespace vistrel_host {

namespace {

// Degrees in one radian, about 57.2958; dividing by it turns degrees into radians.
const double kDegrees = 180.0 / 3.14159265358979323846;

// A time as a user types it, in the UI unit, as ticks; a usage error for what is no number.
double typedTime(const std::string& command, const std::string& word) {
  char* end = nullptr;
  const double value = std::strtod(word.c_str(), &end);
  // The end pointer must reach the last character, so "12abc" is refused. An empty word needs its
  // own test, because strtod then stops at the start, which is also the end.
  if (word.empty() || end != word.c_str() + word.size()) {
    throw MelUsageError{command + ": \"" + word + "\" is not a time"};
  }
  return SceneTime::toTicks(value, HostCore::instance().time().uiUnit());
}

std::string shownTime(double ticks) {
  return melNumber(SceneTime::fromTicks(ticks, HostCore::instance().time().uiUnit()));
}

bool isQuery(const MelCall& call) {
  return call.has("query");
}

}  // namespace

CommandOutcome melCurrentTime(const std::vector<std::string>& words) {
  SceneTime& time = HostCore::instance().time();
  const MelCall s = splitMelFlags(words, {{"query", "q", false}, {"update", "u", true}});
  if (isQuery(s)) {
    if (!s.objects.empty()) {
      throw MelUsageError{"currentTime -query takes no time"};
    }
    return melAnswer({shownTime(time.current())});
  }
  if (s.objects.size() != 1) {
    throw MelUsageError{"currentTime takes one time"};
  }
  // -update only says whether the host redraws; the stand-in draws only when asked.
  time.setCurrent(typedTime("currentTime", s.objects[0]));
  // Read back from the scene's time, not echoed from the typed word.
  return melAnswer({shownTime(time.current())});
}

CommandOutcome melPlaybackOptions(const std::vector<std::string>& words) {
  SceneTime& time = HostCore::instance().time();
  // Whether a range flag takes a value must be known before the words are split, so this looks at
  // the raw first word: in "-q -min" the flag stands bare, in "-min 5" it consumes the 5.
  const bool query = !words.empty() && (words[0] == "-q" || words[0] == "-query");
  // Queried, a range flag takes no value.
  const MelCall s = splitMelFlags(words, {{"query", "q", false},
                                          {"minTime", "min", !query},
                                          {"maxTime", "max", !query},
                                          {"animationStartTime", "ast", !query},
                                          {"animationEndTime", "aet", !query}});
  if (!s.objects.empty()) {
    throw MelUsageError{"playbackOptions: unexpected argument '" + s.objects[0] + "'"};
  }
  if (isQuery(s)) {
    if (s.flags.size() != 2) {
      throw MelUsageError{"playbackOptions -query takes one range flag"};
    }
    const std::string& flag = s.flags[0].first == "query" ? s.flags[1].first : s.flags[0].first;
    const double ticks = flag == "minTime"              ? time.playbackStart()
                         : flag == "maxTime"            ? time.playbackEnd()
                         : flag == "animationStartTime" ? time.animationStart()
                                                        : time.animationEnd();
    return melAnswer({shownTime(ticks)});
  }
  // Starting from the present ranges lets a call give one end only: with a range of 1 to 24, "-min
  // 5" yields 5 to 24.
  double start = time.playbackStart();
  double end = time.playbackEnd();
  double animationStart = time.animationStart();
  double animationEnd = time.animationEnd();
  for (const auto& [flag, value] : s.flags) {
    const double ticks = typedTime("playbackOptions", value);
    (flag == "minTime"              ? start
     : flag == "maxTime"            ? end
     : flag == "animationStartTime" ? animationStart
                                    : animationEnd) = ticks;
  }
  // Checked before anything is set, so a refused call changes neither range. The negated form also
  // refuses a NaN, which compares false with everything.
  if (!(start <= end) || !(animationStart <= animationEnd)) {
    return melFailure("playbackOptions: a range's start is after its end");
  }
  // The animation range first, so that a playback range given with it widens it.
  if (s.has("animationStartTime") || s.has("animationEndTime")) {
    time.setAnimation(animationStart, animationEnd);
  }
  if (s.has("minTime") || s.has("maxTime")) {
    time.setPlayback(start, end);
  }
  return CommandOutcome();
}

CommandOutcome melSetKeyframe(const std::vector<std::string>& words) {
  HostCore& core = HostCore::instance();
  const MelCall s =
      splitMelFlags(words, {{"attribute", "at", true}, {"time", "t", true}, {"value", "v", true}});
  std::vector<std::string> attributes;
  std::vector<double> times;
  // Repeated -attribute and -time flags add up; -value is read later, once for each key.
  for (const auto& [flag, value] : s.flags) {
    if (flag == "attribute") {
      attributes.push_back(value);
    } else if (flag == "time") {
      times.push_back(typedTime("setKeyframe", value));
    }
  }
  if (times.empty()) {
    times.push_back(core.time().current());
  }
  // "node.attribute" names both.
  std::vector<std::pair<NodeId, std::string>> plugs;
  for (const std::string& object : s.objects) {
    // Split at the last dot, so "a.b.c" means attribute "c" on node "a.b".
    const std::size_t dot = object.rfind('.');
    const std::string nodeName = dot == std::string::npos ? object : object.substr(0, dot);
    const NodeId node = core.nodeNamed(nodeName);
    if (node < 0) {
      return melFailure("setKeyframe: No object matches name: " + nodeName);
    }
    if (dot != std::string::npos) {
      plugs.emplace_back(node, object.substr(dot + 1));
      continue;
    }
    // A bare node is paired with each -attribute, and adds no plug when none was given.
    for (const std::string& attribute : attributes) {
      plugs.emplace_back(node, attribute);
    }
  }
  if (plugs.empty()) {
    throw MelUsageError{"setKeyframe takes -attribute and a node, or a plug"};
  }
  // Counts plug and time pairs: two plugs at three times answer 6.
  int keys = 0;
  for (const auto& [node, attribute] : plugs) {
    const int index = core.attributeIndex(node, attribute);
    const AttributeObject* info = objectAs<AttributeObject>(core.attributeObject(node, index));
    if (info == nullptr) {
      return melFailure("setKeyframe: No attribute \"" + attribute + "\" on \"" +
                        core.nameOf(node) + "\"");
    }
    const int unit = info->info.unitType;
    // Typed values are in the working unit or degrees, so 2 in inches becomes 5.08 centimetres and
    // 90 degrees about 1.5708 radians. Other attributes pass unchanged.
    const double toInternal = unit == kDistanceUnit ? Units::centimetresPer(core.units().linear())
                              : unit == kAngleUnit  ? 1.0 / kDegrees
                                                    : 1.0;
    for (const double ticks : times) {
      double value = 0;
      // Without -value, each key takes the attribute's own value at that key's time, with no unit
      // conversion.
      if (s.has("value")) {
        char* end = nullptr;
        const std::string typed = s.value("value");
        value = std::strtod(typed.c_str(), &end) * toInternal;
        if (typed.empty() || end != typed.c_str() + typed.size()) {
          throw MelUsageError{"setKeyframe: \"" + typed + "\" is not a value"};
        }
      } else {
        // What cannot be read as a number cannot be keyed either: setKeyframe says why.
        core.readDouble(node, index, value, EvalContext::at(ticks));
      }
      std::string error;
      if (!core.setKeyframe(node, attribute, ticks, value, &error)) {
        return melFailure("setKeyframe: " + error);
      }
      ++keys;
    }
  }
  return melAnswer({std::to_string(keys)});
}

// The names registered here are also spelled out in the commands' error texts, so a rename has to
// touch both.
void addTimeCommands(MelInterpreter& mel) {
  mel.addCommand("currentTime", melCurrentTime);
  mel.addCommand("playbackOptions", melPlaybackOptions);
  mel.addCommand("setKeyframe", melSetKeyframe);
}

}  // namespace vistrel_host
