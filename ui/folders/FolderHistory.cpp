/*
 * The current place is kept apart from the stack, so Back on an empty stack changes nothing.
 */
#include "FolderHistory.h"

void FolderHistory::Reset(Place Start) {
  FBack.clear();
  FCurrent = Start;
}

void FolderHistory::Visit(Place To) {
  if (To == FCurrent) return;
  FBack.push_back(FCurrent);
  FCurrent = To;
}

FolderHistory::Place FolderHistory::Back() {
  if (FBack.empty()) return FCurrent;
  FCurrent = FBack.back();
  FBack.pop_back();
  return FCurrent;
}
