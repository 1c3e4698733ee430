/*
 * Builds lists of heap items, changes them and compares the joined item names with the expected
 * order. Letters fills a list and keeps plain pointers to the same items, so a test can name an
 * item as an anchor or remove it. Names walks the list through the cursor inside it, which means
 * that calling it disturbs a walk in progress. Removing an item only unlinks it and leaves the
 * deletion to the caller, while destroying the list deletes what it still holds.
 */
#include "gexlib/platform/list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// An item that writes its name into a shared log when it is deleted.
class Named : public Object {
 public:
  Named(std::string itemName, std::vector<std::string>* log)
      : name(std::move(itemName)), deleted(log) {}
  ~Named() override {
    if (deleted) deleted->push_back(name);
  }
  std::string name;
  std::vector<std::string>* deleted;
};

// The cast is unchecked, so the list must hold nothing but Named items.
std::string Names(List& list) {
  std::string out;
  for (Object* item = list.First(); item; item = list.Next()) {
    out += static_cast<Named*>(item)->name;
  }
  return out;
}

// A list of single-letter items "a", "b", ... that the test deletes with the list.
struct Letters {
  explicit Letters(const char* letters) {
    for (const char* c = letters; *c; ++c) {
      items.push_back(new Named(std::string(1, *c), &deleted));
      list.Add(items.back());
    }
  }
  // Declared before list because members are destroyed in reverse order: the list goes first, and
  // its dying items still write into this log.
  std::vector<std::string> deleted;
  std::vector<Named*> items;
  List list;
};

}  // namespace

TEST(ObjectTest, SerialNumbersFollowConstructionAndAreNeverReused) {
  int32_t liveBefore = Object::GetLiveCount();
  auto* first = new Named("1", nullptr);
  auto* second = new Named("2", nullptr);
  auto* third = new Named("3", nullptr);
  EXPECT_EQ(second->GetSerialNumber(), first->GetSerialNumber() + 1);
  EXPECT_EQ(third->GetSerialNumber(), second->GetSerialNumber() + 1);
  EXPECT_EQ(Object::GetLiveCount(), liveBefore + 3);
  uint32_t thirdNumber = third->GetSerialNumber();
  delete third;
  // Made after the third object is gone, yet numbered one above it: a released number does not
  // come back.
  Named fourth("4", nullptr);
  EXPECT_EQ(fourth.GetSerialNumber(), thirdNumber + 1);
  delete first;
  delete second;
  EXPECT_EQ(Object::GetLiveCount(), liveBefore + 1);
}

TEST(ListTest, GrowsByTenAndKeepsTheOrder) {
  Letters letters("abcdefghij");
  EXPECT_EQ(letters.list.GetCapacity(), 10);
  letters.list.Add(new Named("k", &letters.deleted));
  EXPECT_EQ(letters.list.GetCapacity(), 20);
  EXPECT_EQ(letters.list.GetCount(), 11);
  EXPECT_EQ(Names(letters.list), "abcdefghijk");
}

TEST(ListTest, InsertionsAndRemovalsPlaceItemsAsAsked) {
  Letters letters("abc");
  List& list = letters.list;
  auto item = [&](const char* name) { return new Named(name, &letters.deleted); };
  EXPECT_EQ(list.InsertAt(item("x"), 1), 1);
  EXPECT_EQ(list.AddFirst(item("y")), 0);
  // items[2] is "c". The list goes abc, axbc, yaxbc, so "c" stands at index 4 and "z" lands at 5.
  EXPECT_EQ(list.InsertAfter(letters.items[2], item("z")), 5);
  EXPECT_EQ(Names(list), "yaxbcz");
  Named stranger("s", nullptr);
  Named* orphan = item("o");
  // With an anchor that is not in the list the result is 0, which no successful insertion after an
  // item can give. The orphan still belongs to the test, which deletes it.
  EXPECT_EQ(list.InsertAfter(&stranger, orphan), 0);
  EXPECT_EQ(Names(list), "yaxbcz");
  delete orphan;

  struct Case {
    int32_t index;
    const char* after;
  } removals[] = {{-1, "yaxbcz"}, {6, "yaxbcz"}, {0, "axbcz"}, {4, "axbc"}, {1, "abc"}};
  // The removals build on each other. Indexes -1 and 6 miss the six items, GetAt gives null and
  // the delete does nothing; then 0 takes "y", 4 takes "z" and 1 takes "x".
  for (const Case& c : removals) {
    Object* taken = list.GetAt(c.index);
    list.RemoveAt(c.index);
    EXPECT_EQ(Names(list), c.after) << c.index;
    delete taken;
  }
  list.Remove(&stranger);
  EXPECT_EQ(Names(list), "abc");
  EXPECT_EQ(list.GetAt(3), nullptr);
  EXPECT_EQ(list.GetAt(-1), nullptr);
}

TEST(ListTest, InsertAtOutsideTheListInsertsNothing) {
  Letters letters("ab");
  Named outside("o", nullptr);
  testing::internal::CaptureStderr();
  EXPECT_EQ(letters.list.InsertAt(&outside, 3), -1);
  EXPECT_EQ(letters.list.InsertAt(&outside, -1), -1);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Assert: "), std::string::npos);
  EXPECT_EQ(Names(letters.list), "ab");
}

TEST(ListTest, MoveToFrontAddsAnItemThatWasNotThere) {
  Letters letters("abc");
  letters.list.MoveToFront(letters.items[2]);
  EXPECT_EQ(Names(letters.list), "cab");
  letters.list.MoveToFront(new Named("n", &letters.deleted));
  EXPECT_EQ(Names(letters.list), "ncab");
}

TEST(ListTest, CursorsWalkBothWaysAndSurviveRemovingTheCurrentItem) {
  Letters letters("abcd");
  List& list = letters.list;
  std::string backward;
  for (Object* item = list.Last(); item; item = list.Prev())
    backward += static_cast<Named*>(item)->name;
  EXPECT_EQ(backward, "dcba");
  EXPECT_EQ(list.Prev(), nullptr);

  std::string kept;
  for (Object* item = list.First(); item; item = list.Next()) {
    auto* named = static_cast<Named*>(item);
    if (named->name == "b" || named->name == "c") {
      // "b" and "c" are neighbours on purpose: a cursor that skipped an item after a removal would
      // leave "c" in the result.
      list.Remove(named);
      delete named;
    } else {
      kept += named->name;
    }
  }
  EXPECT_EQ(kept, "ad");
  EXPECT_EQ(list.Next(), nullptr);

  List empty;
  EXPECT_EQ(empty.First(), nullptr);
  EXPECT_EQ(empty.Last(), nullptr);
}

TEST(ListTest, DeletingTheListDeletesItsItemsLastToFirst) {
  std::vector<std::string> deleted;
  {
    List list;
    list.Add(new Named("a", &deleted))->Add(nullptr)->Add(new Named("b", &deleted));
  }
  EXPECT_EQ(deleted, (std::vector<std::string>{"b", "a"}));
}

TEST(ListTest, DeleteAllToleratesItemsThatRemoveThemselves) {
  // Resource managers take themselves out of the application's list when they are deleted.
  class SelfRemoving : public Object {
   public:
    explicit SelfRemoving(List* owner) : owner(owner) { owner->Add(this); }
    // Runs while DeleteAll is still working, so the list shrinks under the loop that empties it.
    ~SelfRemoving() override { owner->Remove(this); }
    List* owner;
  };
  List list;
  new SelfRemoving(&list);
  new SelfRemoving(&list);
  int32_t live = Object::GetLiveCount();
  list.DeleteAll();
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_EQ(Object::GetLiveCount(), live - 2);
}
