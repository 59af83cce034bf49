// The stand-in's MEL commands for time and animation, one function per command taking the
// command's words, added to the interpreter's table by addTimeCommands. Times are in the UI time
// unit (film, 24 a second, in a new scene); values as setAttr takes them (a distance in the
// working unit, an angle in degrees). Each models the host's command of that name, for the flags
// listed; another flag is refused.
//
//   currentTime <time> [-update <bool>]          (makes the time current; answers it)
//   currentTime -query                           (the current time)
//   playbackOptions [-minTime <t>] [-maxTime <t>] [-animationStartTime <t>]
//                   [-animationEndTime <t>]      (short -min -max -ast -aet; the ranges)
//   playbackOptions -query -minTime | -maxTime | -animationStartTime | -animationEndTime
//   setKeyframe -attribute <a>... [-time <t>]... [-value <v>] <node>...
//                                                (short -at -t -v; a key on each attribute of
//                                                each node at each time, by default at the
//                                                current time and of the value there; answers
//                                                the number of keys set)
#ifndef VISTREL_MEL_TIME_COMMANDS_H
#define VISTREL_MEL_TIME_COMMANDS_H

#include "host_core.h"

#include <string>
#include <vector>

namespace vistrel_host {

class MelInterpreter;

CommandOutcome melCurrentTime(const std::vector<std::string>& words);
CommandOutcome melPlaybackOptions(const std::vector<std::string>& words);
CommandOutcome melSetKeyframe(const std::vector<std::string>& words);

void addTimeCommands(MelInterpreter& mel);

}  // namespace vistrel_host

#endif
