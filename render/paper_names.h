#pragma once
// Which of the print dialogs' ten paper names a paper code shows as.

namespace render {

inline constexpr int kPaperNames = 10;

// 0 letter, 1 legal, 2 11 x 17, 3 ledger, 4 10 x 14, 5 C, 6 D, 7 E sheets, 8 fanfold, and
// 9 for any other paper.
constexpr int PaperNameIndex(int paperCode) {
  switch (paperCode) {
    case 1: case 2: case 18: return 0;
    case 5: return 1;
    case 3: case 17: return 2;
    case 4: return 3;
    case 16: return 4;
    case 24: return 5;
    case 25: return 6;
    case 26: return 7;
    case 39: return 8;
    default: return 9;
  }
}

}  // namespace render
