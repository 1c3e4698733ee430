/*
 * Exercises word lists from two sources: built-in ones held as resources, and a player's own, kept
 * as files under data/WordLists. AvailableWordLists gathers the index records of both into one
 * catalogue, WordListCategories supplies the groups they belong to, and WordList loads the words
 * of one catalogue entry. The tests put resources and files in place first and then build the
 * objects that read them. Player's lists also go the other way, from CreateUserList to the files
 * and back, and the plain tests call the record and name parsers directly.
 */
#include "games/words/wordlist.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "games/words/model/wordlistfiles.h"
#include "gexlib/platform/messagebox.h"
#include "gexlib/platform/resman.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/program_folder.h"

namespace {

namespace fs = std::filesystem;

std::string IndexRecords(const std::vector<WordListIndexRecord>& records) {
  std::vector<uint8_t> bytes;
  for (const auto& record : records) AppendIndexRecord(record, &bytes);
  // Built from iterators, the string keeps the zero bytes that pad the records.
  return std::string(bytes.begin(), bytes.end());
}

std::string CategoryRecords(const std::vector<WordListCategoryRecord>& records) {
  std::vector<uint8_t> bytes;
  for (const auto& record : records) AppendCategoryRecord(record, &bytes);
  return std::string(bytes.begin(), bytes.end());
}

std::string FolderFile(const std::string& name) {
  return testsupport::ProgramFolder() + "data/WordLists/" + name;
}

// Built-in lists as resources of a manager of their own, and an empty word-list folder; the
// question before a list is replaced is answered by `answer`.
class WordLists : public testing::Test {
 protected:
  // The manager and the folder start empty, so a test sees only the lists it adds. The responder
  // stands in for the message box and counts its calls, which shows whether a question was asked
  // at all.
  void SetUp() override {
    app.poResourceManager = new ResourceManager("word-list-tests");
    fs::remove_all(testsupport::ProgramFolder() + "data/WordLists");
    SetMessageBoxResponder([this](const char*, const char*, uint32_t) {
      ++questions;
      return answer;
    });
  }
  void TearDown() override {
    // The responder captures the fixture, so it must be gone before the fixture is destroyed.
    SetMessageBoxResponder(nullptr);
    delete app.poResourceManager;
    app.poResourceManager = nullptr;
  }
  void AddResource(uint32_t type, int32_t number, const std::string& data) {
    app.poResourceManager->AddResource(
        new Resource(type, number, data.data(), int32_t(data.size()), app.poResourceManager));
  }
  // Fruit, Birds and Fish get the catalogue positions 0, 1 and 2. No resource is added for the
  // file Fish names, so Fish is listed but cannot be loaded.
  void AddBuiltInLists() {
    AddResource(RESOURCE_TYPE_KIF, 3307000,
                IndexRecords({{"Fruit", "3307101.kwl", 2, 3}, {"Birds", "3307102.kwl", 1, 2}}));
    // Numbers 3307001 to 3307003 stay unused: a gap must not end the search for index resources.
    AddResource(RESOURCE_TYPE_KIF, 3307004, IndexRecords({{"Fish", "3307103.KWL", 1, 2}}));
    AddResource(MakeResourceType('K', 'W', 'L', ' '), 3307101, "apple\r\npear\r\nplum\r\n");
    AddResource(MakeResourceType('K', 'W', 'L', ' '), 3307102, "owl\r\nwren\r\n");
    AddResource(RESOURCE_TYPE_KCF, 3307000,
                CategoryRecords({{0, "My Word Lists"}, {1, "Animals"}, {2, "Food"}}));
  }

  shelltest::TestApplication app;
  int answer = kIdYes;
  int questions = 0;
};

TEST_F(WordLists, TheCatalogueHoldsTheRecordsOfTheResourcesThatExist) {
  AddBuiltInLists();
  AvailableWordLists lists;
  ASSERT_EQ(lists.GetCount(), 3);
  EXPECT_STREQ(lists.GetTitle(2), "Fish");
  EXPECT_STREQ(lists.GetFileName(0), "3307101.kwl");
  EXPECT_EQ(lists.GetCategory(1), 1);
  EXPECT_EQ(lists.GetWordCount(0), 3);
  // Positions outside the catalogue answer null for texts, -1 for the category and 0 for the word
  // count.
  EXPECT_EQ(lists.GetTitle(3), nullptr);
  EXPECT_EQ(lists.GetFileName(-1), nullptr);
  EXPECT_EQ(lists.GetCategory(3), -1);
  EXPECT_EQ(lists.GetWordCount(3), 0);
  EXPECT_EQ(lists.FindList("Birds", 1), 1);
  EXPECT_EQ(lists.FindList("Birds", 2), -1);
  // The title and the category must both match; -1 does not stand for any category.
  EXPECT_EQ(lists.FindList("Birds", -1), -1);
  EXPECT_EQ(lists.FindListByFileName("3307103.KWL"), 2);
  EXPECT_FALSE(lists.IsUserList(0));
  EXPECT_EQ(lists.GetTitles(false), (std::vector<std::string>{"Fruit", "Birds", "Fish"}));

  WordListCategories categories;
  ASSERT_EQ(categories.GetCount(), 3);
  // The argument is a position among the categories, not an id, so the id goes through FindById
  // first.
  EXPECT_EQ(lists.GetTitlesInCategory(categories.FindById(1)),
            (std::vector<std::string>{"Birds", "Fish"}));
  EXPECT_TRUE(lists.GetTitlesInCategory(3).empty());
  EXPECT_EQ(categories.CountLists(categories.FindByName("Animals")), 2);
  EXPECT_EQ(categories.CountLists(7), 0);
  EXPECT_EQ(categories.FindById(19), -1);
  // 0 is also the id of "My Word Lists", so this answer alone does not tell a bad position from
  // that category.
  EXPECT_EQ(categories.GetId(5), 0);
  EXPECT_EQ(categories.GetName(5), nullptr);
}

TEST_F(WordLists, TheFirstCategoryOfAnIdWins) {
  AddResource(RESOURCE_TYPE_KCF, 3307000, CategoryRecords({{1, "Animals"}, {1, "Beasts"}}));
  AddResource(RESOURCE_TYPE_KCF, 3307009, CategoryRecords({{2, "Food"}}));
  // Files in the folder come after the resources: id 2 is already "Food", so "Dinner" is dropped,
  // while "Places" has a new id and stays. The four bytes after the last record add no category.
  testsupport::WriteProgramFile("data/WordLists/extra.kcf",
                                CategoryRecords({{2, "Dinner"}, {3, "Places"}}) + "tail");
  WordListCategories categories;
  EXPECT_EQ(categories.GetNames(false), (std::vector<std::string>{"Animals", "Food", "Places"}));
  EXPECT_TRUE(categories.HasId(3));
}

TEST_F(WordLists, ALoadedListGivesItsWordsAndNothingOutsideThem) {
  AddBuiltInLists();
  WordList list;
  // Before a load, each getter has a fixed empty answer.
  EXPECT_EQ(list.GetWord(0), nullptr);
  EXPECT_STREQ(list.GetTitle(), "");
  EXPECT_EQ(list.GetIndex(), -1);
  EXPECT_EQ(list.GetWordCount(), 0);
  EXPECT_EQ(list.GetCategory(), 0);

  ASSERT_TRUE(list.LoadByTitle("Fruit", 2));
  EXPECT_EQ(list.GetIndex(), 0);
  EXPECT_STREQ(list.GetTitle(), "Fruit");
  EXPECT_EQ(list.GetCategory(), 2);
  ASSERT_EQ(list.GetWordCount(), 3);
  EXPECT_STREQ(list.GetWord(2), "plum");
  // Past the last word the list gives null, but also asserts on stderr, which is captured to check
  // for it.
  testing::internal::CaptureStderr();
  EXPECT_EQ(list.GetWord(3), nullptr);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Assert: false"), std::string::npos);

  ASSERT_TRUE(list.LoadNext());
  EXPECT_STREQ(list.GetTitle(), "Birds");
  // Fish names a resource that is not there: the birds stay.
  EXPECT_FALSE(list.LoadNext());
  EXPECT_STREQ(list.GetWord(1), "wren");
  EXPECT_FALSE(list.LoadByIndex(3));
  EXPECT_FALSE(list.LoadByTitle("", 1));
  EXPECT_FALSE(list.LoadByTitle("Fish", 2));
  // After these failed loads by index and title the list no longer points at a catalogue entry.
  EXPECT_EQ(list.GetIndex(), -1);
  for (int i = 0; i < 20; ++i) {
    // The draw may hit Fish, whose load fails, so only successful loads are checked. The shorter
    // loadable list, Birds, has 2 words.
    if (list.LoadRandom()) {
      EXPECT_GE(list.GetWordCount(), 2);
    }
  }
}

TEST_F(WordLists, APlayersListIsStoredAsTheRecordsSayAndReadBack) {
  std::vector<std::string> words = {"one", "two",   "three", "four", "five",
                                    "six", "seven", "eight", "nine", "ten"};
  AvailableWordLists lists;
  ASSERT_TRUE(lists.CreateUserList("Numbers", words));
  std::string index = testsupport::ReadFile(FolderFile("user.kif"));
  // One record is 41 bytes of title, 23 of file name, then category and word count of 4 bytes
  // each: 41 + 23 + 4 + 4 = 72.
  ASSERT_EQ(index.size(), 72u);
  EXPECT_EQ(index.substr(0, 8), std::string("Numbers\0", 8));
  EXPECT_EQ(index.substr(41, 10), std::string("user0.kwl\0", 10));
  // Category 0 is where a player's list goes, and the count of 10 is stored with its low byte
  // first.
  EXPECT_EQ(index.substr(64, 8), std::string("\0\0\0\0\x0A\0\0\0", 8));
  EXPECT_EQ(testsupport::ReadFile(FolderFile("user0.kwl")).substr(0, 8), "one\ntwo\n");

  ASSERT_EQ(lists.GetCount(), 1);
  EXPECT_TRUE(lists.IsUserList(0));
  WordList list;
  ASSERT_TRUE(list.LoadByTitle("Numbers", 0));
  ASSERT_EQ(list.GetWordCount(), 10);
  EXPECT_STREQ(list.GetWord(9), "ten");
  // The title field has room for 40 characters and a zero, so 41 are refused without a question.
  EXPECT_FALSE(lists.CreateUserList(std::string(41, 'x').c_str(), words));
  EXPECT_EQ(questions, 0);
}

TEST_F(WordLists, ATitleTakenAsksAndReplacesTheListOnYes) {
  AvailableWordLists lists;
  ASSERT_TRUE(lists.CreateUserList("Mine", {"a1", "a2"}));
  ASSERT_TRUE(lists.CreateUserList("Other", {"b1"}));
  answer = kIdNo;
  // Answering no leaves both the old list and its file as they were.
  EXPECT_FALSE(lists.CreateUserList("Mine", {"c1"}));
  EXPECT_EQ(questions, 1);
  EXPECT_EQ(lists.GetCount(), 2);

  answer = kIdYes;
  ASSERT_TRUE(lists.CreateUserList("Mine", {"d1", "d2", "d3"}));
  EXPECT_EQ(questions, 2);
  ASSERT_EQ(lists.GetCount(), 2);
  // Replacing deletes the old record and appends the new one, so "Other" moves up to position 0.
  EXPECT_STREQ(lists.GetTitle(0), "Other");
  EXPECT_STREQ(lists.GetTitle(1), "Mine");
  // The freed number is taken again.
  EXPECT_STREQ(lists.GetFileName(1), "user0.kwl");
  EXPECT_EQ(testsupport::ReadFile(FolderFile("user0.kwl")), "d1\nd2\nd3\n");
  std::string name;
  ASSERT_TRUE(lists.MakeUserFileName(&name));
  // Numbers 0 and 1 are in use, which makes 2 the lowest free one.
  EXPECT_EQ(name, "user2.kwl");
  // A pattern that does not give a name of the program's own form is refused.
  EXPECT_FALSE(lists.MakeUserFileName(&name, "../x%i%s"));
}

TEST_F(WordLists, DeletingTheOnlyPlayersListRemovesTheIndexFile) {
  AvailableWordLists lists;
  ASSERT_TRUE(lists.CreateUserList("Solo", {"x"}));
  EXPECT_FALSE(lists.DeleteUserList("Nobody"));
  ASSERT_TRUE(lists.DeleteUserList("Solo"));
  // With the last record gone the index file is removed too, rather than left empty.
  EXPECT_FALSE(fs::exists(FolderFile("user.kif")));
  EXPECT_FALSE(fs::exists(FolderFile("user0.kwl")));
  EXPECT_EQ(lists.GetCount(), 0);
  EXPECT_FALSE(lists.DeleteUserList("Solo"));
}

TEST_F(WordLists, PlayersFilesAreOnlyEverNamedAsTheProgramNamesThem) {
  testsupport::WriteProgramFile("data/secret.kwl", "secret\n");
  // The file exists, so the failed load of "Zero" below comes from its name: the program writes
  // numbers without leading zeros.
  testsupport::WriteProgramFile("data/WordLists/user01.kwl", "zero\n");
  testsupport::WriteProgramFile("data/WordLists/user3.kwl", "cat\n\n   dog\n");
  testsupport::WriteProgramFile("data/WordLists/user.kif",
                                IndexRecords({{"Escape", "user/../../secret.kwl", 0, 1},
                                              {"Zero", "user01.kwl", 0, 1},
                                              {"Short", "user3.kwl", 0, 5}}));
  AvailableWordLists lists;
  // The catalogue takes in the records as they are; the file names are tested when a list is
  // loaded or deleted.
  ASSERT_EQ(lists.GetCount(), 3);
  WordList list;
  EXPECT_FALSE(list.LoadByTitle("Escape", 0));
  EXPECT_FALSE(list.LoadByTitle("Zero", 0));
  // A file with fewer lines than its record says gives the words it holds.
  ASSERT_TRUE(list.LoadByTitle("Short", 0));
  // The record claims 5 words. The blank line is skipped and the spaces before "dog" are dropped,
  // which leaves 2.
  ASSERT_EQ(list.GetWordCount(), 2);
  EXPECT_STREQ(list.GetWord(1), "dog");
  ASSERT_TRUE(lists.DeleteUserList("Escape"));
  // Deleting removed the record, but the path it named was not followed out of the folder.
  EXPECT_TRUE(fs::exists(testsupport::ProgramFolder() + "data/secret.kwl"));
  EXPECT_EQ(lists.GetCount(), 2);
}

TEST(WordListFiles, RecordsKeepTheirTextsInsideTheirFields) {
  // Neither text field contains a zero, so the parser has to end them itself: 40 characters for
  // the title and 22 for the file name, one less than each field.
  std::string record(72, 'x');
  record.replace(64, 8, std::string("\x05\0\0\0\xFF\xFF\xFF\x7F", 8));
  auto parsed = ParseIndexRecords(reinterpret_cast<const uint8_t*>(record.data()), record.size());
  ASSERT_EQ(parsed.size(), 1u);
  EXPECT_EQ(parsed[0].title, std::string(40, 'x'));
  EXPECT_EQ(parsed[0].fileName, std::string(22, 'x'));
  EXPECT_EQ(parsed[0].category, 5);
  EXPECT_EQ(parsed[0].wordCount, 0x7FFFFFFF);
  // One byte short of a record yields nothing.
  EXPECT_TRUE(ParseIndexRecords(reinterpret_cast<const uint8_t*>(record.data()), 71).empty());

  // The explicit length keeps the zero after "bee" in the data; the word ends there and the "x" is
  // lost. "cat" counts although no line end follows it, and the huge word limit is only an upper
  // bound.
  std::string words("ant\r\nbee\0x\r\ncat", 15);
  auto read =
      ParseResourceWords(reinterpret_cast<const uint8_t*>(words.data()), words.size(), 0x7FFFFFFF);
  EXPECT_EQ(read, (std::vector<std::string>{"ant", "bee", "cat"}));
  // A longer line is cut to 255 characters.
  EXPECT_EQ(ParseUserWords(std::string(300, 'a') + "\nb", 5).front().size(), 255u);

  // Accepted names are lower case, with a number from 0 to 9999 that has no needless leading zero
  // and nothing between or after the parts.
  struct Case {
    const char* name;
    bool user;
  } names[] = {{"user0.kwl", true},   {"user9999.kwl", true}, {"user10000.kwl", false},
               {"user01.kwl", false}, {"user/1.kwl", false},  {"user1.kwl/x", false},
               {"USER1.KWL", false},  {"userx.kwl", false}};
  for (const Case& c : names) EXPECT_EQ(IsUserWordFileName(c.name), c.user) << c.name;
  int32_t number = 0;
  std::string type;
  EXPECT_TRUE(ParseResourceWordFileName("3307101.kwl", &number, &type));
  EXPECT_EQ(number, 3307101);
  EXPECT_EQ(type, "kwl");
  // Refused are a missing or zero number, letters among the digits, an overlong type and a number
  // too big for 32 bits.
  for (const char* bad : {"kwl", ".kwl", "0.kwl", "12a.kwl", "1.toolong", "99999999999.kwl"})
    EXPECT_FALSE(ParseResourceWordFileName(bad, &number, &type)) << bad;
}

TEST(WordSearchWords, HintsAndEverythingButLettersStayOutOfTheGrid) {
  struct Case {
    const char* listed;
    const char* hidden;
  } cases[] = {
      {"Ice Cream (dessert)", "ICECREAM"},
      {"bear (animal) cub", "BEARCUB"},
      {"jack-in-the-box", "JACKINTHEBOX"},
      {"caf\xe9", "CAFE"},
      {"o'clock 12", "OCLOCK"},
      {"open (hint", "OPEN"},
      {"(all hint)", ""},
  };
  // A bracketed hint vanishes, and an unclosed one takes the rest of the text with it, so "open
  // (hint" leaves OPEN. Spaces, digits and marks go too, while the accented e becomes a plain E. A
  // text that is all hint comes out empty.
  for (const Case& c : cases) EXPECT_EQ(WordSearchLettersForm(c.listed), c.hidden) << c.listed;
}

TEST_F(WordLists, AWordSearchListGivesLettersOnlyAndKeepsThemSo) {
  AddResource(RESOURCE_TYPE_KIF, 3307000, IndexRecords({{"Mixed", "3307101.kwl", 3, 2}}));
  AddResource(MakeResourceType('K', 'W', 'L', ' '), 3307101, "ice-cream cone\r\npolar bear\r\n");
  WordSearchWordList list;
  ASSERT_TRUE(list.LoadByIndex(0));
  EXPECT_STREQ(list.GetWord(0), "icecreamcone");
  // Asked twice because the first call stores the stripped form, and stripping it again must
  // change nothing.
  EXPECT_STREQ(list.GetWord(0), "icecreamcone");
  // The qualified call reads the stored word without stripping it. Word 1 still has its space here
  // because words are converted one at a time, when first asked for.
  EXPECT_STREQ(list.WordList::GetWord(1), "polar bear");
  EXPECT_STREQ(list.GetWord(1), "polarbear");
}

}  // namespace
