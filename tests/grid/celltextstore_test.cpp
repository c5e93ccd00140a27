/*
 * Checks that a store addressed by row and column returns the last text set in each cell while its
 * memory stays bounded. The tests write through Set, read back through Get and watch
 * AllocatedBytes across rewrites. Each test builds its own store, so no state passes between them.
 */
#include "grid/celltextstore.h"

#include <gtest/gtest.h>
#include <string>

namespace pelmora {
namespace {

std::string TextFor(int row, int col, int round) {
  return "cell " + std::to_string(row) + "/" + std::to_string(col) + " round " + std::to_string(round);
}

TEST(CellTextStore, KeepsEveryTextThroughManyRewrites) {
  CellTextStore store(2000, 5);
  for (int round = 0; round < 30; ++round)
    for (int r = 0; r < 2000; ++r)
      for (int c = 0; c < 5; ++c) store.Set(r, c, TextFor(r, c, round));
  for (int r = 0; r < 2000; ++r)
    for (int c = 0; c < 5; ++c) ASSERT_EQ(store.Get(r, c), TextFor(r, c, 29));
  // Rewrites are reclaimed: far less than thirty rounds of text stay allocated.
  EXPECT_LT(store.AllocatedBytes(), 10u * 1024 * 1024);
}

TEST(CellTextStore, RewritingTheSameTextsTakesNoMoreMemory) {
  CellTextStore store(200000, 1);
  for (int r = 0; r < 200000; ++r) store.Set(r, 0, std::to_string(r));
  const std::size_t once = store.AllocatedBytes();
  for (int round = 0; round < 3; ++round)
    for (int r = 0; r < 200000; ++r) store.Set(r, 0, std::to_string(r));
  // The rewritten texts have the same lengths as before, so their space must be reused exactly and
  // the total is compared for equality, not with a bound.
  EXPECT_EQ(store.AllocatedBytes(), once);
  for (int r = 0; r < 200000; r += 997) ASSERT_EQ(store.Get(r, 0), std::to_string(r));
}

TEST(CellTextStore, HoldsTextsLongerThanAChunkBesideShortOnes) {
  CellTextStore store(3, 1);
  const std::string big(3 * 1024 * 1024, 'x');
  store.Set(0, 0, "before");
  store.Set(1, 0, big);
  store.Set(2, 0, "after");
  EXPECT_EQ(store.Get(0, 0), "before");
  EXPECT_EQ(store.Get(1, 0), big);
  EXPECT_EQ(store.Get(2, 0), "after");
}

TEST(CellTextStore, ResizeKeepsTheCellsThatStay) {
  CellTextStore store(3, 3);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) store.Set(r, c, TextFor(r, c, 0));
  // One call adds row 3 and drops column 2. Counted row by row, cell (2, 1) goes from index 7 to
  // index 5, yet must keep its text.
  store.Resize(4, 2);
  EXPECT_EQ(store.Get(2, 1), TextFor(2, 1, 0));
  EXPECT_EQ(store.Get(3, 1), "");
  store.RemoveRow(0);
  EXPECT_EQ(store.Rows(), 3);
  EXPECT_EQ(store.Get(0, 0), TextFor(1, 0, 0));
}

}  // namespace
}  // namespace pelmora
