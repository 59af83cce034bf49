// The old, pre-standard stream names (global, not in std), declared only (see <iosfwd>): the
// host's 5.0 headers include <iostream.h> when REQUIRE_IOSTREAM is not defined.
#ifndef VISTREL_MSVC_IOSTREAM_H
#define VISTREL_MSVC_IOSTREAM_H

class ios;
class istream;
class ostream;
class iostream;
typedef long streampos;

extern istream cin;
extern ostream cout;
extern ostream cerr;
extern ostream clog;

ostream& endl(ostream& stream);
ostream& flush(ostream& stream);
istream& ws(istream& stream);

#endif
