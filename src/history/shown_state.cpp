/*
 * Compares two history states member by member, revisions first and the packed problem last,
 * passing over grid contents, Fractions and Separator.
 */
#include "history/shown_state.h"

bool SameSeen(const TShownState& A, const TShownState& B) {
  return A.Revisions == B.Revisions && A.Texts == B.Texts && A.Switches == B.Switches &&
         A.Numbers == B.Numbers && A.RunLoaded == B.RunLoaded && A.Log == B.Log &&
         A.Position == B.Position && A.Notes.Integer == B.Notes.Integer &&
         A.Notes.Pending == B.Notes.Pending && A.Problem == B.Problem;
}
