/*
 * Exercises a growable list of gexObject pointers through its public calls. The list stores just
 * addresses, while most items live in containers or on the stack of the test, so results are
 * compared by pointer and that storage must stay put while the list is in use. Deletions are
 * observed through a counter that the item destructors raise, which shows which list calls delete
 * and which leave the items alone.
 */
#include "gexlib/gexlist.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

namespace {

// An item that counts its deletions and carries a key for sorting.
struct Item : gexObject {
  explicit Item(int k = 0, int* deletions = nullptr) : key(k), deleted(deletions) {}
  ~Item() override {
    // Without a counter the pointer is null and the destruction goes uncounted.
    if (deleted) (*deleted)++;
  }
  int key;
  int* deleted;
};

std::vector<gexObject*> Contents(const gexList& list) {
  std::vector<gexObject*> out;
  for (int32_t i = 0; i < list.Size(); i++) out.push_back(list.At(i));
  return out;
}

TEST(GexListGrowth, DoublesFromThirtyTwoAndKeepsOrder) {
  // All 65 items are built up front, so the vector does not reallocate and the addresses stored
  // below stay valid.
  std::vector<Item> items(65);
  gexList list;
  EXPECT_EQ(list.GetCapacity(), 32);
  // The 33rd Add is the first that does not fit 32 slots, and the 65th the first that does not fit
  // 64.
  for (int i = 0; i < 33; i++) list.Add(&items[i]);
  EXPECT_EQ(list.GetCapacity(), 64);
  for (int i = 33; i < 65; i++) list.Add(&items[i]);
  EXPECT_EQ(list.GetCapacity(), 128);
  ASSERT_EQ(list.Size(), 65);
  for (int i = 0; i < 65; i++) EXPECT_EQ(list.At(i), &items[i]) << i;
  // The slots past the end are cleared.
  EXPECT_EQ(list.At(65), nullptr);
}

TEST(GexListGrowth, FrontInsertionGrowsWhenFull) {
  std::vector<Item> items(33);
  gexList list;
  for (int i = 0; i < 32; i++) list.Add(&items[i]);
  // All 32 slots are taken, so the list has to grow and also shift: items[31] moves from index 31
  // to 32.
  list.AddToFront(&items[32]);
  EXPECT_EQ(list.Size(), 33);
  EXPECT_EQ(list.At(0), &items[32]);
  EXPECT_EQ(list.At(32), &items[31]);
}

TEST(GexListEdit, InsertRemoveAndLookUp) {
  Item a, b, c, p;
  gexList list;
  list.Add(&a);
  list.Add(&b);
  list.Add(&a);
  EXPECT_EQ(list.IndexOf(&a), 0);
  EXPECT_EQ(list.AddAfter(&c, &p), -1);  // absent anchor: nothing inserted
  EXPECT_EQ(list.Size(), 3);
  list.AddAfter(&a, &c);  // after the first occurrence
  EXPECT_EQ(Contents(list), (std::vector<gexObject*>{&a, &c, &b, &a}));
  list.AddAfter(&a, &p);
  EXPECT_EQ(Contents(list), (std::vector<gexObject*>{&a, &p, &c, &b, &a}));
  // Remove returns the index the item had. With the front one gone the other &a sits at 3, and
  // after that none is left, hence -1.
  EXPECT_EQ(list.Remove(&a), 0);  // only the first occurrence
  EXPECT_EQ(Contents(list), (std::vector<gexObject*>{&p, &c, &b, &a}));
  EXPECT_EQ(list.Remove(&a), 3);
  EXPECT_EQ(list.Remove(&a), -1);
  EXPECT_EQ(list.At(3), nullptr);
  EXPECT_EQ(list.At(-1), nullptr);
  EXPECT_EQ(list.At(list.Size()), nullptr);
  EXPECT_TRUE(list.Contains(&b));
  EXPECT_FALSE(list.Contains(&a));
}

TEST(GexListEdit, AddAfterTheLastItemAppends) {
  Item a, b, p;
  gexList list;
  list.Add(&a);
  list.Add(&b);
  // The result is the index of the new item: the anchor is at 1, so 2.
  EXPECT_EQ(list.AddAfter(&b, &p), 2);
  EXPECT_EQ(Contents(list), (std::vector<gexObject*>{&a, &b, &p}));
}

TEST(GexListSetAt, FillsTheGapWithNullAndGrows) {
  std::vector<Item> items(4);
  Item p;
  gexList list;
  for (int i = 0; i < 3; i++) list.Add(&items[i]);

  list.SetAt(3, &p);
  EXPECT_EQ(list.Size(), 4);
  EXPECT_EQ(list.At(3), &p);

  // The size was 4, so indexes 4 to 9 become the gap and the size becomes 10 + 1.
  list.SetAt(10, &p);
  EXPECT_EQ(list.Size(), 11);
  for (int i = 4; i < 10; i++) EXPECT_EQ(list.At(i), nullptr) << i;

  list.SetAt(1, &items[3]);  // inside: replaced, the count stays
  EXPECT_EQ(list.Size(), 11);
  EXPECT_EQ(list.At(1), &items[3]);

  // Index 200 needs 201 slots, so the capacity goes from 32 through 64 and 128 to 256.
  list.SetAt(200, &p);  // doubles repeatedly
  EXPECT_EQ(list.GetCapacity(), 256);
  EXPECT_EQ(list.Size(), 201);
}

TEST(GexListSetAt, NegativeIndexChangesNothing) {
  Item a, p;
  gexList list;
  list.Add(&a);
  list.SetAt(-1, &p);
  EXPECT_EQ(list.Size(), 1);
  EXPECT_EQ(list.At(0), &a);
  EXPECT_FALSE(list.Contains(&p));
}

// A negative result sorts the first item ahead. The casts are unchecked, so a list sorted with
// this must hold nothing but non-null Items.
int CompareKeys(gexObject* first, gexObject* second) {
  return static_cast<Item*>(first)->key - static_cast<Item*>(second)->key;
}

// Calls every pair equal, so a stable sort has to leave the order as it was.
int CompareNothing(gexObject*, gexObject*) {
  return 0;
}

TEST(GexListSort, AscendingAndStable) {
  struct Case {
    std::vector<int> keys;
    gexList::CompareFunction compare;
    std::vector<int> expectedOrder;  // indexes of the items
  };
  const Case cases[] = {
      {{3, 1, 2}, CompareKeys, {1, 2, 0}},
      {{2, 1, 2, 1, 0}, CompareKeys, {4, 1, 3, 0, 2}},  // equal keys keep their order
      {{5, 4, 3}, CompareNothing, {0, 1, 2}},
      {{}, CompareKeys, {}},
      {{7}, CompareKeys, {0}},
  };
  for (const Case& c : cases) {
    // A deque builds each Item in place and does not move the earlier ones as it grows.
    std::deque<Item> items;
    for (int key : c.keys) items.emplace_back(key);
    gexList list;
    for (Item& item : items) list.Add(&item);
    list.Sort(c.compare);
    ASSERT_EQ(list.Size(), int32_t(c.expectedOrder.size()));
    for (size_t i = 0; i < c.expectedOrder.size(); i++) {
      // Comparing addresses tells items with equal keys apart, which a comparison of keys could
      // not.
      EXPECT_EQ(list.At(int32_t(i)), &items[c.expectedOrder[i]]) << i;
    }
  }
}

TEST(GexListOwnership, OnlyDeleteAllDeletesItems) {
  // Declared before kept, because the destructor of kept still writes to it when the test ends.
  int deletions = 0;
  Item kept(0, &deletions);
  {
    gexList list;
    list.Add(&kept);
  }
  EXPECT_EQ(deletions, 0);

  gexList list;
  list.Add(new Item(1, &deletions));
  // A null entry between two items must be passed over without ending the deletion early.
  list.Add(nullptr);
  list.Add(new Item(2, &deletions));
  EXPECT_TRUE(list.DeleteAll());
  EXPECT_EQ(deletions, 2);
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_EQ(list.At(0), nullptr);
}

// An item whose destructor takes another item of the same list out, as a composite feature does
// with its parts in its plane's cast.
struct Composite : gexObject {
  Composite(gexList* l, gexObject* p, int* deletions) : list(l), part(p), deleted(deletions) {}
  // The part leaves the list before it is deleted; otherwise DeleteAll would reach the freed
  // pointer and delete it again.
  ~Composite() override {
    list->Remove(part);
    delete part;
    (*deleted)++;
  }
  gexList* list;
  gexObject* part;
  int* deleted;
};

TEST(GexListOwnership, DeleteAllSurvivesDestructorsThatEditTheList) {
  int deletions = 0;
  gexList list;
  Item* part = new Item(0, &deletions);
  // Deleting this entry also removes and deletes the part behind it while DeleteAll is running.
  // The count of 3 is the part, the composite and the last item, once each.
  list.Add(new Composite(&list, part, &deletions));
  list.Add(part);
  list.Add(new Item(0, &deletions));
  list.DeleteAll();
  EXPECT_EQ(deletions, 3);
  EXPECT_EQ(list.Size(), 0);
}

}  // namespace
