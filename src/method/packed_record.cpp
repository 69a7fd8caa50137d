/*
 * Splits a step record into plain numbers, copied field by field, and the integers of its
 * rationals, which go into one packed sequence. Packing and unpacking walk that sequence through
 * the same ForEachInteger, so an integer's place in it is all that identifies it. The filled data
 * is then held through a pointer to const, which lets copies share it.
 */
#include "method/packed_record.h"

// Record is const when packing and mutable when unpacking, so the same walk hands out references
// to read or to write. A rational added to the record has to be visited here, or it comes back as
// 0.
template <class Record, class Visit>
void TPackedRecord::ForEachInteger(Record& R, Visit&& Do) {
  const auto Both = [&Do](auto& Value) {
    Do(Value.get_num());
    Do(Value.get_den());
  };
  Both(R.PivotRhs);
  Both(R.PivotElement);
  for (auto& Entry : R.RowEntries) {
    Both(Entry);
  }
  for (auto& Candidate : R.Candidates) {
    Both(Candidate.Entry);
    Both(Candidate.ReducedCost);
    Both(Candidate.Ratio);
  }
}

TPackedRecord::TPackedRecord(const TStepRecord& Record) {
  auto Data = std::make_shared<TData>();
  Data->Number = Record.Number;
  Data->Outcome = Record.Outcome;
  Data->Kind = Record.Kind;
  Data->Rule = Record.Rule;
  Data->RepeatedBasisStep = Record.RepeatedBasisStep;
  Data->AntiCyclingSince = Record.AntiCyclingSince;
  Data->PivotRow = Record.PivotRow;
  Data->LeavingVariable = Record.LeavingVariable;
  Data->Chosen = Record.Chosen;
  Data->EnteringVariable = Record.EnteringVariable;
  Data->NfPosition = Record.NfPosition;
  Data->RowLength = static_cast<int>(Record.RowEntries.size());
  // Two numbers for each candidate: (5, 2) and (7, 3) are kept as 5, 2, 7, 3, and Unpack halves
  // the size to get 2 candidates.
  Data->Candidates.reserve(2 * Record.Candidates.size());
  for (const TRatioCandidate& Candidate : Record.Candidates) {
    // Variable numbers and positions are at most MaxColumns.
    Data->Candidates.push_back(static_cast<std::int16_t>(Candidate.Variable));
    Data->Candidates.push_back(static_cast<std::int16_t>(Candidate.NfPosition));
  }
  Data->Integers = TPackedIntegers::Of([&Record](auto&& Visit) { ForEachInteger(Record, Visit); });
  FData = std::move(Data);
}

TStepRecord TPackedRecord::Unpack() const {
  TStepRecord Record;
  // A default-constructed object holds no data and gives a default record.
  if (!FData) {
    return Record;
  }
  const TData& D = *FData;
  Record.Number = D.Number;
  Record.Outcome = D.Outcome;
  Record.Kind = D.Kind;
  Record.Rule = D.Rule;
  Record.RepeatedBasisStep = D.RepeatedBasisStep;
  Record.AntiCyclingSince = D.AntiCyclingSince;
  Record.PivotRow = D.PivotRow;
  Record.LeavingVariable = D.LeavingVariable;
  Record.Chosen = D.Chosen;
  Record.EnteringVariable = D.EnteringVariable;
  Record.NfPosition = D.NfPosition;
  // Both lists need their final lengths before the integers are unpacked, since the walk visits
  // the elements that exist.
  Record.RowEntries.resize(static_cast<std::size_t>(D.RowLength));
  Record.Candidates.resize(D.Candidates.size() / 2);
  for (std::size_t k = 0; k < Record.Candidates.size(); ++k) {
    Record.Candidates[k].Variable = D.Candidates[2 * k];
    Record.Candidates[k].NfPosition = D.Candidates[2 * k + 1];
  }
  D.Integers.Unpack([&Record](auto&& Visit) { ForEachInteger(Record, Visit); });
  return Record;
}

std::size_t TPackedRecord::HeldBytes() const {
  return FData ? sizeof(TData) + FData->Candidates.capacity() * sizeof(std::int16_t) +
                     FData->Integers.HeldBytes()
               : 0;
}
