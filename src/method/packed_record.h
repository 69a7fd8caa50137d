#pragma once

#include "method/packed_integers.h"
#include "method/step_record.h"

#include <cstdint>
#include <memory>
#include <vector>

// A step record kept for later: its numbers as they are, and its rationals
// (the pivot row, the candidates' values, the pivot's right-hand side and
// element) in a few blocks of packed integers. A record so kept takes about
// what its numbers weigh, a fraction of the rationals' own allocations, which
// a long run's log would otherwise hold by the tens of thousands. It comes
// back exactly. Copies share what they hold.
class TPackedRecord {
 public:
  TPackedRecord() = default;
  // Wherever a record is kept, it is kept packed.
  TPackedRecord(const TStepRecord& Record);  // NOLINT(google-explicit-constructor)

  TStepRecord Unpack() const;

  // What the journal's list, the picture and the report read without the
  // record's rationals.
  TStepOutcome Outcome() const { return FData ? FData->Outcome : TStepOutcome::Optimal; }
  int Number() const { return FData ? FData->Number : 0; }
  int LeavingVariable() const { return FData ? FData->LeavingVariable : 0; }
  int EnteringVariable() const { return FData ? FData->EnteringVariable : 0; }

  // The bytes held besides the object itself.
  std::size_t HeldBytes() const;

 private:
  struct TData {
    int Number = 0;
    TStepOutcome Outcome = TStepOutcome::Optimal;
    TStepKind Kind = TStepKind::Revised;
    TChoiceRule Rule = TChoiceRule::Ordinary;
    int RepeatedBasisStep = -1;
    int AntiCyclingSince = 0;
    int PivotRow = 0;
    int LeavingVariable = 0;
    int Chosen = -1;
    int EnteringVariable = 0;
    int NfPosition = 0;
    int RowLength = 0;
    // Variable and NfPosition of each candidate, in turn.
    std::vector<std::int16_t> Candidates;
    TPackedIntegers Integers;
  };

  // Every integer of the record's rationals, numerator and denominator, in the
  // one order packing and unpacking use.
  template <class Record, class Visit>
  static void ForEachInteger(Record& R, Visit&& Do);

  std::shared_ptr<const TData> FData;
};
