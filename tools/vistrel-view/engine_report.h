// How vistrel-view and its engine talk. The engine starts with the scene on standard input, the
// picture's file as standard output and, on the descriptors below, its report pipe, the module
// the front end opened and checked, and the front end's own standard error.
#ifndef VISTREL_ENGINE_REPORT_H
#define VISTREL_ENGINE_REPORT_H

// One byte, before the engine exits: its exit status alone cannot say how the run ended, as a
// module may end the process with status 0.
const int kEngineReportFd = 3;
// The module, loaded through /proc/self/fd/4: the open file the front end checked, not a new
// lookup of the user's path, which may name a descriptor of its own (/dev/stdin).
const int kEngineModuleFd = 4;
// The engine's standard error is a pipe until its main starts: what the dynamic loader says
// when a library the engine needs is broken arrives there, for the front end to put in one line.
// The engine's main then takes this descriptor, the real standard error, as its own.
const int kEngineStderrFd = 5;
// An empty file the engine writes the run's standard output into (--in-view's line): the front
// end prints it once the picture is in place, so a failed run prints nothing there.
const int kEngineAnswerFd = 6;

// The picture is written whole and flushed.
const char kEnginePictureComplete = 'D';
// The run failed and the engine printed the one line that says why.
const char kEngineFailedAndSaidSo = 'F';

#endif
