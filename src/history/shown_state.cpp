#include "history/shown_state.h"

#include <cstring>

namespace {

template <typename T>
bool SameBits(const T& A, const T& B) {
  return std::memcmp(&A, &B, sizeof(T)) == 0;
}

}  // namespace

bool SameProblemState(const TProblemState& A, const TProblemState& B) {
  return A.DopAdded == B.DopAdded && A.VarCount == B.VarCount && A.ConCount == B.ConCount &&
         A.SavedCellText == B.SavedCellText && A.StepMode == B.StepMode && SameBits(A.Tab, B.Tab) &&
         SameBits(A.NF, B.NF) && SameBits(A.NB, B.NB) && SameBits(A.Orig, B.Orig) &&
         SameBits(A.GreaterEqual, B.GreaterEqual);
}

bool SameSeen(const TShownState& A, const TShownState& B) {
  return A.Revisions == B.Revisions && A.Texts == B.Texts && A.Switches == B.Switches &&
         A.Numbers == B.Numbers && A.RunLoaded == B.RunLoaded && A.Log == B.Log &&
         A.Position == B.Position && A.Notes.Integer == B.Notes.Integer &&
         A.Notes.Pending == B.Notes.Pending && SameProblemState(A.Problem, B.Problem);
}
