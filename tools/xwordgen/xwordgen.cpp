// The crossword generator of the data build: fills American-style grids with words of Debian's
// word lists that WordNet knows, clues them from WordNet's glosses, writes the catalogue, the
// category tables and one scrambled clue list per puzzle, and checks every puzzle by reading it
// back with the game's own reader.
//
//   vararu_xwordgen <data/crosswords> <data/worddata> <out folder>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <set>
#include <thread>

#include "games/crosswords/model/crosswordcluelist.h"
#include "games/crosswords/model/crosswordpuzzle.h"
#include "games/words/model/wordlistfiles.h"
#include "gexlib/platform/null_application.h"
#include "gexlib/platform/random.h"
#include "gexlib/platform/resman.h"
#include "gexlib/platform/resource.h"
#include "tools/worddata/blockedwords.h"
#include "tools/worddata/wordsources.h"
#include "tools/xwordgen/xwordclues.h"
#include "tools/xwordgen/xwordgrid.h"

namespace {

// The probe in main, the checker and each puzzle take their random numbers from this value, so a
// rerun with the same sources and standard library makes the same puzzles.
constexpr uint32_t kSeed = 20261219;
constexpr const char* kDifficulties[] = {"Easy", "Medium", "Hard"};
// The commonest SCOWL size each difficulty's answers come from.
constexpr int kLargestSize[] = {55, 60, 70};

// The index is the job's place in the list and in the results, the offset of its clue list's
// resource number and part of its random seed; inserting a job changes all of these for the ones
// after it.
struct Job {
  int archive = 0;  // 0 the main archive, 1 the Bonus one
  int difficulty = 0;
  int size = 0;
  int category = 0;
  int number = 0;  // within its category, from 1
  int index = 0;   // in the whole catalogue
};

struct Made {
  XwordGrid grid;
  std::vector<CrossWordClueRecord> records;
  long nodes = 0;
};

// The main archive holds 13 x 13 and 15 x 15 puzzles, the Bonus archive 17 x 17 ones.
std::vector<Job> Jobs() {
  // 20 + 20 + 10 puzzles per difficulty make 150 jobs, the Bonus ones at index 120 to 149. The
  // index is the list's size before the push, so it equals the job's position.
  std::vector<Job> jobs;
  const int perCategory[] = {20, 20, 10};
  const int sizes[] = {13, 15, 17};
  for (int kind = 0; kind < 3; ++kind)
    for (int difficulty = 0; difficulty < 3; ++difficulty)
      for (int n = 1; n <= perCategory[kind]; ++n)
        jobs.push_back({kind == 2 ? 1 : 0, difficulty, sizes[kind], kind * 3 + difficulty + 1, n,
                        static_cast<int>(jobs.size())});
  return jobs;
}

// Undoes the numbering of Jobs: category 5 gives kind 4 / 3 = 1 and difficulty 4 % 3 = 1, so
// "Medium 15x15".
std::string CategoryName(int category) {
  const int kind = (category - 1) / 3;
  const char* size = kind == 0 ? "13x13" : kind == 1 ? "15x15" : "Bonus";
  return std::string(kDifficulties[(category - 1) % 3]) + " " + size;
}

std::string Title(const Job& job) {
  return std::string(kDifficulties[job.difficulty]) + " " + std::to_string(job.size) + "x" +
         std::to_string(job.size) + " " + std::to_string(job.number);
}

// Built only to be measured by MaxClueChars: clue 12 across at row 3, column 4 gives "12 0 3 4|",
// nine characters.
std::string Header(int number, int direction, int row, int column) {
  return std::to_string(number) + " " + std::to_string(direction) + " " + std::to_string(row) +
         " " + std::to_string(column) + "|";
}

std::size_t MaxClueChars(const CrossWordClueRecord& record) {
  // What the record holds besides the clue: a nine-character header and a five-letter answer take
  // 9 + 1 + 5 + 2 = 17. The subtraction below is unsigned, so this sum must stay under the limit.
  const std::size_t fixed =
      Header(record.number, record.direction, record.row, record.column).size() + 1 +
      record.answer.size() + 2;
  return static_cast<std::size_t>(CROSSWORD_MAX_RECORD_BODY) - fixed;
}

// Draws a pattern, fills it and clues it, and starts over with another pattern when one of these
// fails; it returns only with a clue for every answer. Workers run it at the same time: the
// lexicon and the clue maker are shared and const, what changes is local.
Made MakePuzzle(const Job& job, const XwordLexicon& lexicon, const XwordClueMaker& clues) {
  // Seeding from the job's index, not from a shared engine, makes the puzzle independent of which
  // worker takes it and when.
  std::mt19937 random(kSeed * 31u + static_cast<uint32_t>(job.index));
  Made made;
  // Every third puzzle of a size with hand-drawn patterns tries one of them first.
  const std::vector<XwordGrid>& fixed = FixedPatterns(job.size);
  // With two patterns, jobs 0, 3 and 6 get patterns 0, 1 and 0.
  bool fromFixed = !fixed.empty() && job.index % 3 == 0;
  while (true) {
    XwordGrid grid = fromFixed ? fixed[static_cast<std::size_t>(job.index / 3) % fixed.size()]
                               : RandomPattern(job.size, 0.18, random);
    // A fixed pattern gets one try; left set, one that cannot be filled would come back each
    // round.
    fromFixed = false;
    if (grid.empty()) continue;
    XwordFiller filler(lexicon, random, 2500, 4);
    const bool filled = filler.Fill(&grid);
    made.nodes += filler.Nodes();
    if (!filled) continue;
    made.grid = grid;
    made.records = NumberClueRecords(grid);
    bool clued = true;
    for (auto& record : made.records) {
      record.text = clues.ClueFor(record.answer, job.difficulty, MaxClueChars(record), random);
      // The second try is an easy clue: main let no answer into a lexicon without finding one.
      if (record.text.empty())
        record.text = clues.ClueFor(record.answer, 0, MaxClueChars(record), random);
      clued = clued && !record.text.empty();
    }
    if (clued) return made;
  }
}

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

// A file that cannot be opened reads as empty; no error is raised here.
std::vector<uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Reads every puzzle back through the game's reader and checks what a player relies on.
int CheckPuzzles(const std::string& out, const std::vector<Job>& jobs, const XwordClueMaker& clues,
                 const BlockedWords& blocked) {
  // pApp points at this local application during the checks, so it must be put back before the
  // function returns.
  NullApplication app;
  VApplication* previous = pApp;
  pApp = &app;
  app.poResourceManager = new ResourceManager("xwordgen");
  app.poRandom = new Random(kSeed);
  auto add = [&](uint32_t type, int32_t number, const std::string& file) {
    const std::vector<uint8_t> bytes = ReadFile(out + "/" + file);
    app.poResourceManager->AddResource(new Resource(
        type, number, bytes.data(), static_cast<int32_t>(bytes.size()), app.poResourceManager));
  };
  uint32_t clueType = 0;
  PackResourceType(CROSSWORD_CLUE_LIST_TYPE, &clueType);
  for (int32_t number : {CROSSWORD_FIRST_RESOURCE, CROSSWORD_FIRST_RESOURCE + 1}) {
    add(RESOURCE_TYPE_KIF, number, std::to_string(number) + ".KIF");
    add(RESOURCE_TYPE_KCF, number, std::to_string(number) + ".KCF");
  }
  for (const Job& job : jobs)
    add(clueType, CROSSWORD_FIRST_CLUE_LIST + job.index,
        std::to_string(CROSSWORD_FIRST_CLUE_LIST + job.index) + "." + CROSSWORD_CLUE_LIST_TYPE);
  int failures = 0;
  auto fail = [&](const Job& job, const std::string& what) {
    std::fprintf(stderr, "xwordgen: %s: %s\n", Title(job).c_str(), what.c_str());
    ++failures;
  };
  {
    // The block ends the readers' lives before the resource manager is deleted.
    CrossWordAvailableClueLists index;
    CrossWordCategories categories;
    if (index.GetCount() != static_cast<int32_t>(jobs.size())) {
      std::fprintf(stderr, "xwordgen: the catalogue holds %d puzzles\n", index.GetCount());
      ++failures;
    }
    for (int category = 1; category <= 9; ++category)
      if (categories.FindName(CategoryName(category)) != categories.FindId(category))
        std::fprintf(stderr, "xwordgen: category %d is missing\n", category), ++failures;
    for (const Job& job : jobs) {
      CrossWordPuzzle puzzle;
      if (puzzle.Build(job.index) != job.index) {
        fail(job, "does not load (an answer outside the grid or crossings that disagree)");
        continue;
      }
      // The letters are taken from the loaded puzzle (0 is A, 4 is E), not from the grid in
      // memory, so the test covers what was written. Numbering this grid afresh gives the clues
      // the stored ones must match, entry by entry.
      XwordGrid grid(puzzle.GetRows(), std::string(puzzle.GetColumns(), '.'));
      for (int r = 0; r < puzzle.GetRows(); ++r)
        for (int c = 0; c < puzzle.GetColumns(); ++c)
          if (puzzle.LetterAt(r, c) != CROSSWORD_BLACK)
            grid[r][c] = static_cast<char>('A' + puzzle.LetterAt(r, c));
      if (!IsAmericanPattern(grid)) fail(job, "is not an American pattern");
      const std::vector<CrossWordClueRecord> expected = NumberClueRecords(grid);
      const std::vector<CrossWordPuzzleClue> stored = puzzle.GetAllClues();
      // The loop below reads both lists by one position, so they must be equally long.
      if (expected.size() != stored.size()) {
        fail(job, "has clues for squares that start no word, or misses some");
        continue;
      }
      std::set<std::string> answers;
      for (std::size_t i = 0; i < stored.size(); ++i) {
        const CrossWordClueRecord& want = expected[i];
        const CrossWordPuzzleClue& have = stored[i];
        if (want.number != have.number || want.direction != have.direction ||
            want.row != have.row || want.column != have.column ||
            static_cast<int>(want.answer.size()) != have.length)
          fail(job, "clue " + std::to_string(have.number) + " is numbered wrongly");
        if (!answers.insert(want.answer).second) fail(job, want.answer + " is there twice");
        if (have.text.empty() || clues.MentionsAnswer(have.text, want.answer))
          fail(job, "the clue of " + want.answer + " is empty or gives it away");
        const std::string shown = blocked.FirstIn(want.answer + " " + have.text);
        if (!shown.empty()) fail(job, want.answer + " or its clue holds the blocked word " + shown);
      }
    }
  }
  delete app.poResourceManager;
  delete app.poRandom;
  app.poResourceManager = nullptr;
  app.poRandom = nullptr;
  pApp = previous;
  return failures;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: vararu_xwordgen <data/crosswords> <data/worddata> <out>\n");
    return 2;
  }
  const std::string sources = argv[1];
  const std::string wordData = argv[2];
  const std::string out = argv[3];
  const auto started = std::chrono::steady_clock::now();

  WordSources words;
  WordNet wordnet;
  XwordGlosses glosses;
  Blocklist blocklist;
  if (!ReadWordSources("/usr/share/dict", &words) || !wordnet.Read("/usr/share/wordnet") ||
      !glosses.Read("/usr/share/wordnet") ||
      !ReadBlocklist(wordData + "/blocklist.txt", &blocklist))
    return 1;
  const BlockedWords blocked(wordnet, blocklist);
  XwordClueMaker clues(glosses, wordnet);
  // Set before the probing below, so that an answer is admitted only with a clue free of blocked
  // words.
  clues.SetBlocked(&blocked);
  if (!clues.ReadOverrides(sources + "/clues.txt")) {
    std::fprintf(stderr, "xwordgen: %s/clues.txt is missing\n", sources.c_str());
    return 1;
  }

  // Answers: single American words WordNet knows as lower-case lemmas, none offensive or blocked,
  // each with a clue that fits the longest record of its length.
  XwordLexicon lexicons[3];
  std::mt19937 probe(kSeed);
  int answerCount = 0;
  for (const std::string& word : words.americanSpellings) {
    const int size = words.SizeOf(word);
    // 17 is the side of the largest grid, and a size above 70 fits no difficulty.
    if (word.size() < 3 || word.size() > 17 || size > kLargestSize[2]) continue;
    if (!wordnet.IsLowerCaseLemma(word) || blocked.Blocks(word)) continue;
    std::string answer = word;
    // Finish indexes its tables by letter minus 'A', so answers must be A to Z.
    for (char& c : answer) c = static_cast<char>(c - 'a' + 'A');
    // The answer has no place yet, so 16 characters are kept back. The most MaxClueChars needs is
    // 15: a header such as "123 1 16 16|" is 12, and 3 more follow. A clue found here thus fits
    // any place in a grid.
    const std::size_t room =
        static_cast<std::size_t>(CROSSWORD_MAX_RECORD_BODY) - 16 - answer.size();
    if (clues.ClueFor(answer, 0, room, probe).empty()) continue;
    ++answerCount;
    // The lexicons nest: size 55 goes into all three, 60 into Medium and Hard, 70 into Hard alone.
    for (int difficulty = 0; difficulty < 3; ++difficulty)
      if (size <= kLargestSize[difficulty]) lexicons[difficulty].Add(answer, size);
  }
  // Builds the tables the filler searches; it must follow the last Add and come before the
  // threads, which only read them.
  for (auto& lexicon : lexicons) lexicon.Finish();

  const std::vector<Job> jobs = Jobs();
  // Sized before the threads start: each worker writes its own elements and nothing moves, so no
  // lock is needed.
  std::vector<Made> made(jobs.size());
  std::atomic<std::size_t> next{0};
  std::vector<std::thread> workers;
  // hardware_concurrency may give 0 when it cannot tell; the clamp makes that one worker.
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
  for (unsigned t = 0; t < threads; ++t)
    workers.emplace_back([&] {
      // Each index goes to one worker, which takes the next when done; the first past the end
      // stops it.
      for (std::size_t i = next++; i < jobs.size(); i = next++)
        made[i] = MakePuzzle(jobs[i], lexicons[jobs[i].difficulty], clues);
    });
  for (auto& worker : workers) worker.join();

  std::vector<uint8_t> index[2], categories[2];
  // Categories 7 to 9 are the Bonus ones, as in Jobs.
  for (int category = 1; category <= 9; ++category)
    AppendCategoryRecord({category, CategoryName(category)}, &categories[category > 6 ? 1 : 0]);
  long nodes = 0;
  // Written in job order once all workers are done, so the files do not depend on thread timing.
  for (const Job& job : jobs) {
    const int32_t number = CROSSWORD_FIRST_CLUE_LIST + job.index;
    const std::string name = std::to_string(number) + "." + CROSSWORD_CLUE_LIST_TYPE;
    std::vector<uint8_t> bytes;
    if (!WriteClueList(job.size, job.size, 0, made[job.index].records, &bytes) ||
        !WriteFile(out + "/" + name, bytes)) {
      std::fprintf(stderr, "xwordgen: %s cannot be written\n", name.c_str());
      return 1;
    }
    AppendIndexRecord({Title(job), name, job.category, job.difficulty}, &index[job.archive]);
    nodes += made[job.index].nodes;
  }
  for (int archive = 0; archive < 2; ++archive) {
    const std::string number = std::to_string(CROSSWORD_FIRST_RESOURCE + archive);
    if (!WriteFile(out + "/" + number + ".KIF", index[archive]) ||
        !WriteFile(out + "/" + number + ".KCF", categories[archive]))
      return 1;
  }
  const int failures = CheckPuzzles(out, jobs, clues, blocked);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("xwordgen: %zu puzzles from %d answers, %ld search nodes, %.1f s, %d faults\n",
              jobs.size(), answerCount, nodes, seconds, failures);
  std::vector<std::size_t> lengths;
  for (const Made& puzzle : made)
    for (const auto& record : puzzle.records) lengths.push_back(record.text.size());
  // Sorted, the median is the middle entry: the third of four.
  std::sort(lengths.begin(), lengths.end());
  if (!lengths.empty()) {
    const auto over = std::count_if(lengths.begin(), lengths.end(),
                                    [](std::size_t length) { return length > 60; });
    std::printf("  clues: %zu, median %zu characters, %.1f%% over 60, longest %zu\n",
                lengths.size(), lengths[lengths.size() / 2], 100.0 * double(over) / lengths.size(),
                lengths.back());
  }
  for (int i = 0; i < 5 && !made.empty(); ++i) {
    const auto& record = made[static_cast<std::size_t>(i * 7)].records[static_cast<std::size_t>(i)];
    std::printf("  %s: %s\n", record.answer.c_str(), record.text.c_str());
  }
  // A fault fails the build step although the files are already written.
  return failures == 0 ? 0 : 1;
}
