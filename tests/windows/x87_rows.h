// What the Microsoft-mode x87 programs share: the FPU control word, and each worked row checked
// from the two words a host may leave, the Microsoft runtime's (53-bit, to nearest) and one with
// 24-bit precision and rounding toward zero (what Direct3D and some drivers leave). The code under
// test holds 53-bit precision itself and must give the caller's word back. Needs printf declared.
#ifndef VISTREL_TESTS_WINDOWS_X87_ROWS_H
#define VISTREL_TESTS_WINDOWS_X87_ROWS_H

namespace {

void setControlWord(unsigned short word) {
  __asm__ __volatile__("fldcw %0" : : "m"(word) : "memory");
}

unsigned short controlWord() {
  unsigned short word = 0;
  __asm__ __volatile__("fnstcw %0" : "=m"(word) : : "memory");
  return word;
}

// The wrong answers of every row from both control words (check prints each and counts it), and
// a row after which the control word is not the one it started from; each printed as program's.
template <class Row>
int checkRowsFromBothControlWords(const char* program, const Row* rows, int count,
                                  int (*check)(const Row&, const char*)) {
  struct Start {
    const char* name;
    unsigned short word;
  };
  const Start starts[] = {{"control word 027F", 0x027F},
                          {"control word 0C7F (24-bit, toward zero)", 0x0C7F}};
  const unsigned short process = controlWord();
  int wrong = 0;
  for (int s = 0; s < 2; ++s) {
    for (int r = 0; r < count; ++r) {
      setControlWord(starts[s].word);
      wrong += check(rows[r], starts[s].name);
      const unsigned short after = controlWord();
      setControlWord(process);
      if (after != starts[s].word) {
        printf("%s: %s, from %s: the control word is %04X afterwards\n", program, rows[r].name,
               starts[s].name, after);
        ++wrong;
      }
    }
  }
  return wrong;
}

}  // namespace

#endif
