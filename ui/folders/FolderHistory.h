// Where the folder view has been, for Back: each place the user went to is
// remembered in order, and Back returns to the one before. A place is a
// folder of the archive shown; it is a struct so that a place inside an
// archive within the archive can later carry which one.
#pragma once

#include <vector>

class FolderHistory {
 public:
  struct Place {
    int Folder = 0;  // FolderIndex id
    bool operator==(const Place&) const = default;
  };

  // A new archive (or view): the history starts over at Start.
  void Reset(Place Start);
  // The view went to To; the place it left is remembered for Back (going
  // to where it already is remembers nothing).
  void Visit(Place To);
  bool CanGoBack() const { return !FBack.empty(); }
  // The place to go back to, now the current one; the current when there is
  // none.
  Place Back();
  Place Current() const { return FCurrent; }

 private:
  std::vector<Place> FBack;
  Place FCurrent;
};
