// The stand-in's MEL commands for the scene's units, transforms, instances, meshes, listing,
// selection and undo, one function per command taking the command's words (flags, their values
// and objects), so any MEL runner can dispatch to them by name (addSceneCommands adds them, and
// the time commands of mel_time_commands.h, to the interpreter's table). Each models the host's
// command of that name, for the flags listed; another flag is refused. rename, parent, group and
// setAttr go on the host's undo queue; a name is one the host takes (letters, digits and
// underscores, not starting with a digit; a trailing '#' for a free number).
//
//   currentUnit [-linear <unit>] [-time <unit>] | currentUnit -query -linear | -time
//                                       (mm, cm, m, km, in, ft, yd, mi and their long names;
//                                        hour, min, sec, millisec, game, film, pal, ntsc, show,
//                                        palf, ntscf)
//   setAttr <node>.<attribute> <value> | <x> <y> <z>          (a distance in the working unit,
//   setAttr <node>.<attribute> -type double3 <x> <y> <z>       an angle in degrees; translate,
//                                                              rotate, scale, a colour as three)
//   getAttr [-time <t>] <node>.<attribute>                    (the same units; at the time, in
//                                                              the UI time unit, or the current)
//   xform -matrix <16 values> <transform>                     (row by row; the whole matrix)
//   parent <child> <transform> | parent -world <child>        (moves it, keeping its name)
//   parent -add -shape <shape> <transform>                    (one more instance of the shape)
//   instance <transform>                                      (a new transform over the same
//                                                              children; answers its name)
//   group [-empty] [-name <name>] <object>...                 (a new transform at the world
//                                                              over them; answers its name)
//   duplicate <transform>                                     (a copy of it and all below it;
//                                                              those below keep their names)
//   rename <object> <name>                                    (answers the name it got)
//   createNode <type> [-name <name>] [-parent <transform>]    (answers the node's name)
//   connectAttr <node>.<attribute> <node>.<attribute>
//   polyCube [-width <w>] [-height <h>] [-depth <d>] [-name <name>]
//                                       (short -w -h -d -n; a cube centred at its transform's
//                                        origin, 1 by 1 by 1 in the working unit by default;
//                                        answers the transform's name)
//   ls [-selection] [-long] [-type <type>]... [<name>...]
//                                       (short -sl -l -typ: the objects each name or pattern
//                                        matches, or the active selection, or the whole scene,
//                                        each once, of those types if any are given; a DAG
//                                        object by its shortest unique name or, with -long,
//                                        its full path; a name that matches nothing adds none)
//   select [-replace | -add] <name>... | select -clear
//                                       (short -r -add -cl: the active selection replaced by, or
//                                        added to, the paths the names match)
//   undo | redo                         (the host's queues; a warning when there is nothing)
#ifndef VISTREL_MEL_SCENE_COMMANDS_H
#define VISTREL_MEL_SCENE_COMMANDS_H

#include "host_core.h"

#include <string>
#include <vector>

namespace vistrel_host {

class MelInterpreter;

CommandOutcome melCurrentUnit(const std::vector<std::string>& words);
CommandOutcome melSetAttr(const std::vector<std::string>& words);
CommandOutcome melGetAttr(const std::vector<std::string>& words);
CommandOutcome melXform(const std::vector<std::string>& words);
CommandOutcome melParent(const std::vector<std::string>& words);
CommandOutcome melInstance(const std::vector<std::string>& words);
CommandOutcome melGroup(const std::vector<std::string>& words);
CommandOutcome melDuplicate(const std::vector<std::string>& words);
CommandOutcome melRename(const std::vector<std::string>& words);
CommandOutcome melCreateNode(const std::vector<std::string>& words);
CommandOutcome melConnectAttr(const std::vector<std::string>& words);
CommandOutcome melPolyCube(const std::vector<std::string>& words);
CommandOutcome melLs(const std::vector<std::string>& words);
CommandOutcome melSelect(const std::vector<std::string>& words);
CommandOutcome melUndo(const std::vector<std::string>& words);
CommandOutcome melRedo(const std::vector<std::string>& words);

void addSceneCommands(MelInterpreter& mel);

}  // namespace vistrel_host

#endif
