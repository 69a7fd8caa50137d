/*
 * Compares entry texts and history states by value, looking through shared pointers at what they
 * hold.
 */
#include "window/shown_state.h"

namespace {

// Shared values compare as what they hold; the same one is the same at once.
template <typename T>
bool SameShared(const std::shared_ptr<const T>& A, const std::shared_ptr<const T>& B) {
  // Two nulls are equal by the first test; a null against a value is unequal and is not
  // dereferenced.
  return A == B || (A && B && *A == *B);
}

}  // namespace

bool TEntryTexts::operator==(const TEntryTexts& Other) const {
  return VarCount == Other.VarCount && ConCount == Other.ConCount &&
         GreaterEqual == Other.GreaterEqual && B == Other.B && CP == Other.CP && GB == Other.GB &&
         NB == Other.NB && NF == Other.NF;
}

bool TShownState::operator==(const TShownState& Other) const {
  // Fields are compared one by one, so a field added to the state makes no difference until it is
  // named here.
  return Phase == Other.Phase && Mode == Other.Mode && Message == Other.Message &&
         Notes.Integer == Other.Notes.Integer && Notes.Pending == Other.Notes.Pending &&
         Log == Other.Log && Position == Other.Position && SameShared(Entry, Other.Entry) &&
         Typed == Other.Typed && AddedRow == Other.AddedRow && AddedRhs == Other.AddedRhs &&
         GreaterEqualChosen == Other.GreaterEqualChosen && SavedCellText == Other.SavedCellText &&
         SameShared(Refused, Other.Refused) && Student == Other.Student;
}
