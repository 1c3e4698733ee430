/*
 * Lets child processes crash on purpose and checks the report each one leaves in errorlog.txt.
 * RunChild forks, installs the guard in the child, runs one fault function there and hands the
 * parent the exit status and the report text. Real faults must end the child by signal, while the
 * tests that call WriteCrashReport by hand return and exit normally. Each test uses its own folder
 * name, so reports do not mix.
 */
#include "gexlib/platform/crashguard.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <ucontext.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "gexlib/platform/path.h"
#include "tests/support/program_folder.h"

namespace {

const char* const REPORT_HEADER =
    "\r\n***************************************\r\n***************************************"
    "\r\n\r\n";

// The faults, written in assembly so that the sanitizers' own checks do not catch them first.
void WriteToNull() {
  // The volatile pointer is loaded at run time, so the compiler cannot see the null and drop or
  // replace the access.
  int* volatile address = nullptr;
  asm volatile("movl $1, (%0)" : : "r"(address) : "memory");
}

void ReadFromNull() {
  int* volatile address = nullptr;
  int value = 0;
  asm volatile("movl (%1), %0" : "=r"(value) : "r"(address) : "memory");
}

void DivideByZero() {
  unsigned int low = 1, high = 0, divisor = 0;
  // Divides the 64-bit value in EDX:EAX by zero, which the processor traps and Linux delivers as
  // SIGFPE. The test expects 0xf7, the opcode of this divide, as the first byte at the instruction
  // pointer.
  asm volatile("divl %2" : "+a"(low), "+d"(high) : "r"(divisor));
}

void IllegalInstruction() {
  // Encoded as 0x0f 0x0b, the two bytes the test looks for in the report.
  asm volatile("ud2");
}

void Abort() {
  std::abort();
}

// Each call uses over 4096 bytes of stack, so 8 MiB would be gone after about 2,000 calls. The
// volatile array and the addition after the call keep the compiler from turning the recursion into
// a loop, and the far-off depth limit gives it a formal end.
int Recurse(int depth) {
  volatile char frame[4096];
  frame[depth % sizeof frame] = static_cast<char>(depth);
  if (depth > 1000000000) return 0;
  return Recurse(depth + 1) + frame[0];
}

void OverflowTheStack() {
  Recurse(0);
}

void FaultTwiceByHand() {
  siginfo_t info{};
  info.si_signo = SIGSEGV;
  info.si_code = SEGV_MAPERR;
  ucontext_t context;
  getcontext(&context);
  WriteCrashReport(SIGSEGV, &info, &context, "main thread");
  // The second report of the same process must add nothing to the file.
  WriteCrashReport(SIGSEGV, &info, &context, "main thread");
}

// A context whose instruction and stack pointers lead nowhere readable.
void ReportWithUnreadableStack() {
  siginfo_t info{};
  info.si_signo = SIGSEGV;
  info.si_code = SEGV_MAPERR;
  ucontext_t context;
  // Fills the context with real register values first, so that just the three changed below are
  // bad.
  getcontext(&context);
  context.uc_mcontext.gregs[REG_RIP] = 0;
  context.uc_mcontext.gregs[REG_RSP] = 16;
  context.uc_mcontext.gregs[REG_RBP] = 0;
  WriteCrashReport(SIGSEGV, &info, &context, "main thread");
}

// The status is the raw value from waitpid and has to be read with the WIF macros.
struct ChildRun {
  int status = 0;
  std::string report;
};

// Runs the fault in a child process whose program folder is a fresh sub-folder, with the guard
// installed from the given command line; answers how the child ended and what it reported.
ChildRun RunChild(const std::string& name, void (*fault)(), std::vector<std::string> arguments,
                  const std::string& earlierReport = "") {
  std::string folder = testsupport::ProgramFolder() + name + "/";
  std::filesystem::create_directories(folder);
  // The folder must exist by now, and the file has to be in place before the fork so that the
  // child finds it.
  if (!earlierReport.empty()) testsupport::WriteProgramFile(name + "/errorlog.txt", earlierReport);
  arguments.insert(arguments.begin(), "vararu");
  pid_t child = fork();
  if (child == 0) {
    // The children die by signal on purpose, so core files are turned off for them.
    rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    // Runs after the fork, so only the child's folders change and the parent keeps its own for the
    // next run.
    SetProgramFolder(folder);
    SetUserFolder(folder);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    // The pointers lead into the strings of the arguments vector, which stays unchanged while they
    // are in use. The closing null matches the usual argv layout and is not counted in the size
    // passed on.
    argv.push_back(nullptr);
    InstallCrashGuard(static_cast<int>(arguments.size()), argv.data());
    fault();
    // Reached only when the fault function returns. Leaving with _exit skips the exit handlers and
    // the buffered output that the child inherited from the test program.
    _exit(0);
  }
  ChildRun run;
  // Waiting first means the child has finished writing before the report is read.
  waitpid(child, &run.status, 0);
  run.report = testsupport::ReadFile(folder + "errorlog.txt");
  return run;
}

// The search resumes one character after each hit, so overlapping matches would count too.
std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++count;
  return count;
}

}  // namespace

TEST(CrashGuardTest, EachFaultLeavesOneReportAndEndsTheProcessWithItsSignal) {
  struct Case {
    const char* name;
    void (*fault)();
    int signalNumber;
    const char* faultText;
    const char* extraLine;
  } cases[] = {
      {"write", WriteToNull, SIGSEGV, "an Access Violation",
       "Write to location 0x0000000000000000 caused an access violation.\r\n"},
      {"read", ReadFromNull, SIGSEGV, "an Access Violation",
       "Read from location 0x0000000000000000 caused an access violation.\r\n"},
      {"divide", DivideByZero, SIGFPE, "an Integer Divide by Zero", "Bytes at CS:RIP:\r\n0xf7 "},
      {"illegal", IllegalInstruction, SIGILL, "an Illegal Instruction",
       "Bytes at CS:RIP:\r\n0x0f 0x0b "},
      {"abort", Abort, SIGABRT, "an Abort by the Run-time Library", "Stack dump:\r\n"},
      {"overflow", OverflowTheStack, SIGSEGV, "a Stack Overflow", "Stack dump:\r\n"},
  };
  // The report names the running executable, not the first argument "vararu", and a forked child
  // still runs the test program.
  std::string program = std::filesystem::read_symlink("/proc/self/exe").filename().string();
  for (const Case& c : cases) {
    ChildRun run = RunChild(c.name, c.fault, {"-window"});
    ASSERT_TRUE(WIFSIGNALED(run.status)) << c.name << " status " << run.status;
    EXPECT_EQ(WTERMSIG(run.status), c.signalNumber) << c.name;
    const std::string& report = run.report;
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // report begins with the header.
    EXPECT_EQ(report.rfind(REPORT_HEADER, 0), 0u) << c.name << "\n" << report;
    EXPECT_EQ(Count(report, REPORT_HEADER), 1u) << c.name;
    std::string caused = program + " caused " + c.faultText + " in module ";
    EXPECT_NE(report.find(caused), std::string::npos) << c.name << "\n" << report;
    std::string lines[] = {
        "Exception handler called in main thread.\r\n",
        "Error occurred at ",
        ", run by Unknown.\r\n",
        " processor(s), type 8664.\r\n",
        " MBytes physical memory.\r\n",
        "\r\nRegisters:\r\nRAX=0x",
        " CS=0x0033 RIP=",
        "Bytes at CS:RIP:\r\n",
        "\r\n\r\nStack dump:\r\n",
        "\r\n\tModule list: names, addresses, sizes, time stamps and file times:\r\n",
        "/" + program + ", loaded at 0x",
        c.extraLine};
    for (const std::string& line : lines) {
      EXPECT_NE(report.find(line), std::string::npos) << c.name << ": " << line << "\n" << report;
    }
    // A stack overflow also arrives as SIGSEGV, but its report must not carry the access violation
    // line.
    bool accessViolation =
        c.signalNumber == SIGSEGV && std::string(c.faultText) != "a Stack Overflow";
    EXPECT_EQ(report.find("caused an access violation.") != std::string::npos, accessViolation)
        << c.name;
  }
}

TEST(CrashGuardTest, NoExceptionDumpSkipsTheGuard) {
  ChildRun run = RunChild("skipped", WriteToNull, {"-window", "-noexceptiondump"});
  // Rules out a clean exit only, so both death by signal and a non-zero exit code are accepted.
  EXPECT_FALSE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0);
  EXPECT_EQ(run.report, "");
  EXPECT_FALSE(std::filesystem::exists(testsupport::ProgramFolder() + "skipped/errorlog.txt"));
}

TEST(CrashGuardTest, ReportsAccumulateAndASecondFaultAddsNone) {
  ChildRun run = RunChild("twice", FaultTwiceByHand, {}, "earlier report\r\n");
  EXPECT_TRUE(WIFEXITED(run.status));
  // The old text must come first with the new header right behind it, which shows that the file is
  // appended to and not replaced.
  EXPECT_EQ(run.report.rfind("earlier report\r\n" + std::string(REPORT_HEADER), 0), 0u)
      << run.report;
  EXPECT_EQ(Count(run.report, REPORT_HEADER), 1u);
}

TEST(CrashGuardTest, UnreadableCodeAndStackAreMarkedAndTheReportGoesOn) {
  ChildRun run = RunChild("unreadable", ReportWithUnreadableStack, {});
  EXPECT_TRUE(WIFEXITED(run.status));
  std::string unreadableBytes = "Bytes at CS:RIP:\r\n";
  // One mark stands for each of the 16 code bytes that could not be read.
  for (int i = 0; i < 16; ++i) unreadableBytes += "?? ";
  // The module list at the end of this text shows that the report continues after the stack dump
  // has failed.
  std::string lines[] = {" in module Unknown at 0x", unreadableBytes,
                         "Stack dump:\r\nUnknown (0x0000000000000000)\r\n"
                         "Exception encountered during stack dump.\r\n\r\n\tModule list: "};
  for (const std::string& line : lines)
    EXPECT_NE(run.report.find(line), std::string::npos) << line << "\n" << run.report;
}
