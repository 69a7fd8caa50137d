/*
 * Packs a problem state into two shared blocks of trimmed rows plus plain copies of the other
 * fields, and restores it. Pack either returns the block of an earlier state, when the bits agree,
 * or builds a new one; Unpack refills the cut zeros. All comparison of doubles goes by bits, so
 * trimming, sharing and equality agree on what counts as the same value.
 */
#include "history/packed_problem.h"

#include <algorithm>
#include <cstring>

namespace {

std::uint64_t Bits(double Value) {
  std::uint64_t Result = 0;
  // Copying the bytes reads the representation without breaking the aliasing rules.
  std::memcpy(&Result, &Value, sizeof Result);
  return Result;
}

// An ordinary == 0 would also accept -0.0, and trimming that would lose its sign.
bool PositiveZero(double Value) {
  return Bits(Value) == 0;
}

bool SameBits(double A, double B) {
  return Bits(A) == Bits(B);
}

}  // namespace

template <int Width>
TPackedProblem::TBlock TPackedProblem::Pack(const double (&Rows)[MaxConstraints + 1][Width],
                                            const TBlock& Like) {
  std::array<std::uint8_t, MaxConstraints + 1> Lengths{};
  std::size_t Total = 0;
  for (int i = 0; i <= MaxConstraints; ++i) {
    int Length = Width;
    // Only zeros at the end go: 1, 0, 2, 0, 0 has length 3 and keeps its inner zero. The byte that
    // stores the length requires Width to be at most 255.
    while (Length > 0 && PositiveZero(Rows[i][Length - 1])) {
      --Length;
    }
    Lengths[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(Length);
    Total += static_cast<std::size_t>(Length);
  }
  // An all-zero array is always the null block, so Same need not compare null with a block of
  // empty rows.
  if (Total == 0) {
    return nullptr;
  }
  // Compared where the rows are, before anything is allocated.
  if (Like &&
      std::equal(Lengths.begin(), Lengths.end(), Like->Lengths.begin(), Like->Lengths.end())) {
    // Equal lengths mean the kept values are laid out just like these rows, so Kept can advance
    // row by row without a bounds check.
    const double* Kept = Like->Values.data();
    bool Same = true;
    for (int i = 0; i <= MaxConstraints && Same; ++i) {
      const std::size_t Length = Lengths[static_cast<std::size_t>(i)];
      Same = std::memcmp(Rows[i], Kept, Length * sizeof(double)) == 0;
      Kept += Length;
    }
    if (Same) {
      return Like;
    }
  }
  auto Block = std::make_shared<TRows>();
  Block->Lengths.assign(Lengths.begin(), Lengths.end());
  Block->Values.reserve(Total);
  for (int i = 0; i <= MaxConstraints; ++i) {
    Block->Values.insert(Block->Values.end(), Rows[i],
                         Rows[i] + Lengths[static_cast<std::size_t>(i)]);
  }
  return Block;
}

template <int Width>
void TPackedProblem::Unpack(const TBlock& Block, double (&Rows)[MaxConstraints + 1][Width]) {
  if (!Block) {
    std::fill(&Rows[0][0], &Rows[0][0] + (MaxConstraints + 1) * Width, 0.0);
    return;
  }
  const double* Value = Block->Values.data();
  for (int i = 0; i <= MaxConstraints; ++i) {
    const int Length = Block->Lengths[static_cast<std::size_t>(i)];
    std::copy(Value, Value + Length, Rows[i]);
    // Puts back the +0.0 entries that Pack cut, and overwrites whatever State held there.
    std::fill(Rows[i] + Length, Rows[i] + Width, 0.0);
    Value += Length;
  }
}

bool TPackedProblem::Same(const TBlock& A, const TBlock& B) {
  // Covers a shared block and two nulls without reading values; past this point a single null
  // means the states differ.
  if (A == B) {
    return true;
  }
  // The doubles bit for bit: a -0 is not a 0, and a NaN equals itself.
  return A && B && A->Lengths == B->Lengths &&
         std::equal(A->Values.begin(), A->Values.end(), B->Values.begin(), B->Values.end(),
                    SameBits);
}

TPackedProblem::TPackedProblem(const TProblemState& State, const TPackedProblem* Like)
    : FDopAdded(State.DopAdded),
      FVarCount(State.VarCount),
      FConCount(State.ConCount),
      FSavedCellText(State.SavedCellText),
      FStepMode(State.StepMode),
      FTab(Pack(State.Tab, Like ? Like->FTab : nullptr)),
      FOrig(Pack(State.Orig, Like ? Like->FOrig : nullptr)) {
  // The arrays are copied in full, beyond the counts in use too, so that Unpack restores each
  // element.
  std::copy(std::begin(State.NF), std::end(State.NF), FNF.begin());
  std::copy(std::begin(State.NB), std::end(State.NB), FNB.begin());
  std::copy(std::begin(State.GreaterEqual), std::end(State.GreaterEqual), FGreaterEqual.begin());
}

void TPackedProblem::Unpack(TProblemState& State) const {
  State.DopAdded = FDopAdded;
  State.VarCount = FVarCount;
  State.ConCount = FConCount;
  State.SavedCellText = FSavedCellText;
  State.StepMode = FStepMode;
  Unpack(FTab, State.Tab);
  Unpack(FOrig, State.Orig);
  std::copy(FNF.begin(), FNF.end(), std::begin(State.NF));
  std::copy(FNB.begin(), FNB.end(), std::begin(State.NB));
  std::copy(FGreaterEqual.begin(), FGreaterEqual.end(), std::begin(State.GreaterEqual));
}

bool TPackedProblem::operator==(const TPackedProblem& Other) const {
  // The cheap fields come first, so the blocks are read only when those agree.
  return FDopAdded == Other.FDopAdded && FVarCount == Other.FVarCount &&
         FConCount == Other.FConCount && FSavedCellText == Other.FSavedCellText &&
         FStepMode == Other.FStepMode && Same(FTab, Other.FTab) && Same(FOrig, Other.FOrig) &&
         FNF == Other.FNF && FNB == Other.FNB && FGreaterEqual == Other.FGreaterEqual;
}
