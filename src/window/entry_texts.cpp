/*
 * Takes the texts of five grids, the counts and the row signs out of the window and the global
 * Problem as one value, and puts such a value back.
 */
#include "window/entry_texts.h"

#include "window/dialog.h"

#include <algorithm>
#include <iterator>

TEntryTexts EntryTextsOf(const TMainForm& Form) {
  TEntryTexts Entry;
  Entry.B = Form.TableB->Contents();
  Entry.CP = Form.TableCP->Contents();
  Entry.GB = Form.TableGB->Contents();
  Entry.NB = Form.TableNB->Contents();
  Entry.NF = Form.TableNF->Contents();
  Entry.VarCount = Problem.VarCount;
  Entry.ConCount = Problem.ConCount;
  // The whole array is copied, not ConCount entries: constraint r, counted from 0, has its sign at
  // r + 1.
  Entry.GreaterEqual.assign(std::begin(Problem.GreaterEqual), std::end(Problem.GreaterEqual));
  return Entry;
}

void ShowEntryTexts(TMainForm& Form, const TEntryTexts& Entry) {
  Form.TableB->SetContents(Entry.B);
  Form.TableCP->SetContents(Entry.CP);
  Form.TableGB->SetContents(Entry.GB);
  Form.TableNB->SetContents(Entry.NB);
  Form.TableNF->SetContents(Entry.NF);
  Problem.VarCount = Entry.VarCount;
  Problem.ConCount = Entry.ConCount;
  // The list must be no longer than Problem's array, as one from EntryTextsOf is; std::copy checks
  // no bounds.
  std::copy(Entry.GreaterEqual.begin(), Entry.GreaterEqual.end(), std::begin(Problem.GreaterEqual));
}
