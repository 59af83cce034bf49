// What the preview engine tells vistrel-view on its report pipe, one byte, before it exits.
// Its exit status alone cannot say it: a module may end the process with status 0.
#ifndef VISTREL_ENGINE_REPORT_H
#define VISTREL_ENGINE_REPORT_H

// The picture is written whole and flushed.
const char kEnginePictureComplete = 'D';
// The run failed and the engine printed the one line that says why.
const char kEngineFailedAndSaidSo = 'F';

#endif
