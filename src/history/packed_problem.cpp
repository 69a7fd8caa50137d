#include "history/packed_problem.h"

#include <algorithm>
#include <cstring>

namespace {

std::uint64_t Bits(double Value) {
  std::uint64_t Result = 0;
  std::memcpy(&Result, &Value, sizeof Result);
  return Result;
}

bool PositiveZero(double Value) {
  return Bits(Value) == 0;
}

bool SameBits(double A, double B) {
  return Bits(A) == Bits(B);
}

}  // namespace

TPackedProblem::TPackedProblem(const TProblemState& State)
    : FDopAdded(State.DopAdded),
      FVarCount(State.VarCount),
      FConCount(State.ConCount),
      FSavedCellText(State.SavedCellText),
      FStepMode(State.StepMode) {
  // The rows' lengths first, so that the values go into a buffer of their final size.
  const auto Measure = [](const double* Row, int Length) {
    while (Length > 0 && PositiveZero(Row[Length - 1])) {
      --Length;
    }
    return Length;
  };
  std::size_t Total = 0;
  for (const auto& Row : State.Tab) {
    FLengths.push_back(static_cast<std::uint8_t>(Measure(Row, MaxColumns + 1)));
    Total += FLengths.back();
  }
  for (const auto& Row : State.Orig) {
    FLengths.push_back(static_cast<std::uint8_t>(Measure(Row, MaxVariables + 1)));
    Total += FLengths.back();
  }
  FValues.reserve(Total);
  std::size_t Row = 0;
  for (const auto& Values : State.Tab) {
    FValues.insert(FValues.end(), Values, Values + FLengths[Row++]);
  }
  for (const auto& Values : State.Orig) {
    FValues.insert(FValues.end(), Values, Values + FLengths[Row++]);
  }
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
  const double* Value = FValues.data();
  std::size_t Row = 0;
  const auto Unpack = [&](double* Target, int Width) {
    const int Length = FLengths[Row++];
    std::copy(Value, Value + Length, Target);
    std::fill(Target + Length, Target + Width, 0.0);
    Value += Length;
  };
  for (auto& Target : State.Tab) {
    Unpack(Target, MaxColumns + 1);
  }
  for (auto& Target : State.Orig) {
    Unpack(Target, MaxVariables + 1);
  }
  std::copy(FNF.begin(), FNF.end(), std::begin(State.NF));
  std::copy(FNB.begin(), FNB.end(), std::begin(State.NB));
  std::copy(FGreaterEqual.begin(), FGreaterEqual.end(), std::begin(State.GreaterEqual));
}

bool TPackedProblem::operator==(const TPackedProblem& Other) const {
  // The doubles bit for bit: a -0 is not a 0, and a NaN equals itself.
  return FDopAdded == Other.FDopAdded && FVarCount == Other.FVarCount &&
         FConCount == Other.FConCount && FSavedCellText == Other.FSavedCellText &&
         FStepMode == Other.FStepMode && FLengths == Other.FLengths &&
         std::equal(FValues.begin(), FValues.end(), Other.FValues.begin(), Other.FValues.end(),
                    SameBits) &&
         FNF == Other.FNF && FNB == Other.FNB && FGreaterEqual == Other.FGreaterEqual;
}
