// The mount's tree on its own: link targets kept inside the mount, and
// paths placed as extraction would leave them (implied folders, a later
// entry in an earlier one's place, nothing below a file).
#include <gtest/gtest.h>

#include "ArchiveIndex.h"
#include "IndexBuilder.h"

namespace {

using mount::ArchiveIndex;
using mount::linkTargetInside;
using mount::NodeKind;

TEST(LinkTargetInside, KeepsTargetsInsideAndRefusesTheRest) {
  struct Case {
    const char* folder;
    const char* target;
    const char* expected;  // "" = left out
  };
  const Case cases[] = {
      {"", "file", "file"},
      {"a/b", "../c", "../c"},
      {"a/b", "../../c", "../../c"},
      {"a/b", "../../../c", ""},        // above the root
      {"", "../x", ""},
      {"a", "/etc/passwd", ""},         // absolute
      {"a", "./b/../c/./d", "c/d"},     // normalised
      {"a/b", "x/../../b/y", "y"},      // back into the link's own folder
      {"a/b", "../..", "../.."},        // the root
      {"a", ".", "."},
      {"a", "b/../../../x", ""},        // climbs out after descending
  };
  for (const Case& c : cases) EXPECT_EQ(linkTargetInside(c.folder, c.target), c.expected) << c.folder << " -> " << c.target;
}

TEST(ArchiveIndex, ImpliedFoldersLaterEntriesAndNothingBelowAFile) {
  ArchiveIndex index;
  uint32_t at = 0;
  ASSERT_TRUE(index.place("a/b/c.txt", 5, at));
  index.node(at).kind = NodeKind::File;
  const mount::Node* folder = index.find("/a/b");
  ASSERT_NE(folder, nullptr);
  EXPECT_EQ(folder->kind, NodeKind::Folder);
  EXPECT_EQ(index.children(*index.find("a")).size(), 1u);
  EXPECT_EQ(index.pathOf(at), "a/b/c.txt");

  uint32_t again = 0;
  ASSERT_TRUE(index.place("a/b/c.txt", 5, again));
  EXPECT_EQ(again, at);  // the later entry takes the same node
  EXPECT_EQ(index.children(*index.find("a/b")).size(), 1u);

  EXPECT_FALSE(index.place("a/b/c.txt/d", 5, again));  // below a file
  EXPECT_FALSE(index.makeFolders("a/b/c.txt", 5, again));
  EXPECT_EQ(index.find("a/b/c.txt/d"), nullptr);
  EXPECT_EQ(index.children(*index.find("/")).size(), 1u);
}

}  // namespace
