/*
 * Writes a text report when the process takes a fatal signal, then lets the signal end the
 * process. InstallCrashGuard fills gGuard in advance and registers CrashHandler, which calls
 * WriteCrashReport; that sends the sections of the report through one ReportWriter to the file.
 * Memory at addresses taken from the faulting context is read through SafeRead, so a bad pointer
 * gives a failed read and not a second fault. The stack dump can be left early by a jump to
 * gDumpRecovery, and the module list is still written after it.
 */
#include "gexlib/platform/crashguard.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <pthread.h>
#include <setjmp.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <ucontext.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <ctime>

#include "gexlib/platform/path.h"

namespace {

// Everything the handler needs is noted at start-up into fixed buffers, because a handler may only
// make async-signal-safe calls: no allocation, no stdio, no locale.
constexpr std::size_t CRASH_PATH_CAPACITY = 4096;
constexpr std::size_t CRASH_STACK_DUMP_BYTES = 8192;
// Faults this far below the lowest address the main stack may grow to count as a stack overflow.
constexpr uintptr_t CRASH_STACK_GUARD_BYTES = 1024 * 1024;
constexpr std::size_t CRASH_ALTERNATE_STACK_BYTES = 256 * 1024;
// The report is written in pieces of about this size.
constexpr std::size_t CRASH_WRITE_BUFFER_BYTES = 1000;
// Put flushes once more than this is buffered, so at least 128 bytes are free when it returns.
// PutChar flushes only when the buffer is full.
constexpr std::size_t CRASH_WRITE_THRESHOLD = 872;
constexpr int CRASH_CODE_BYTES = 16;
constexpr int CRASH_WORDS_PER_LINE = 8;
// Windows' number for an x86-64 processor, which the report has always given as the type.
constexpr int CRASH_PROCESSOR_TYPE_X86_64 = 8664;
constexpr int CRASH_SIGNALS[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};

struct CrashGuardState {
  // The initial texts stand in the report when the program's own path cannot be read at start-up.
  char reportPath[CRASH_PATH_CAPACITY] = "errorlog.txt";
  char programPath[CRASH_PATH_CAPACITY] = "Unknown";
  char programName[256] = "Unknown";
  // Bounds of the installing thread's stack, low end included and top excluded. Both stay 0 if
  // they cannot be obtained, which turns off the stack overflow test and the clipping of the dump.
  uintptr_t stackLow = 0;
  uintptr_t stackTop = 0;
  long processors = 0;
  long physicalMegabytes = 0;
  long utcOffsetSeconds = 0;
  int probePipe[2] = {-1, -1};
  pid_t mainThread = 0;
};

CrashGuardState gGuard;
// Set by an atomic exchange and never cleared, so a fault inside the report code cannot start a
// second report.
int gReportStarted = 0;
// Set after sigsetjmp has filled gDumpRecovery, because jumping to an unfilled buffer is
// undefined.
volatile sig_atomic_t gDumpArmed = 0;
sigjmp_buf gDumpRecovery;
// Static, so it needs no heap. It must hold the handler's deepest call chain, including the
// 4096-byte path buffer in PutModuleName and the writer's own buffer.
alignas(16) char gAlternateStack[CRASH_ALTERNATE_STACK_BYTES];

// Reads memory that may not be readable: the kernel copies it into a pipe and answers EFAULT for an
// unmapped byte instead of faulting. The raw system call also keeps a sanitizer's write check from
// taking the stack's guard zones for a fault of the program.
bool SafeRead(uintptr_t address, void* out, std::size_t size) {
  if (gGuard.probePipe[0] < 0) return false;
  ssize_t put = ::syscall(SYS_write, gGuard.probePipe[1], address, size);
  if (put != static_cast<ssize_t>(size)) {
    if (put > 0) {
      // A short write leaves bytes behind that the next call would take for its own data, so the
      // pipe is emptied. Its read end is non-blocking, which ends this loop with an error once
      // nothing is left.
      char drain[64];
      while (::read(gGuard.probePipe[0], drain, sizeof drain) > 0) {
      }
    }
    return false;
  }
  return ::read(gGuard.probePipe[0], out, size) == static_cast<ssize_t>(size);
}

// A buffered writer with its own number formatting.
class ReportWriter {
 public:
  explicit ReportWriter(int fd) : fd_(fd) {}
  ~ReportWriter() { Flush(); }

  void Put(const char* text) {
    while (text && *text) PutChar(*text++);
    if (used_ > CRASH_WRITE_THRESHOLD) Flush();
  }
  void PutChar(char c) {
    if (used_ == sizeof buffer_) Flush();
    buffer_[used_++] = c;
  }
  void PutDecimal(int64_t value) {
    char digits[24];
    int count = 0;
    // Negating as unsigned also works for the most negative int64_t, whose magnitude does not fit
    // the signed type.
    uint64_t magnitude =
        value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    // The body runs at least once, so zero prints as "0".
    do {
      digits[count++] = static_cast<char>('0' + magnitude % 10);
      magnitude /= 10;
    } while (magnitude);
    if (value < 0) PutChar('-');
    while (count) PutChar(digits[--count]);
  }
  void PutTwoDigits(int value) {
    PutChar(static_cast<char>('0' + value / 10 % 10));
    PutChar(static_cast<char>('0' + value % 10));
  }
  // Collects digits lowest first and prints them in reverse. The width is a minimum and must not
  // exceed the 16 places in digits: 0x1f with width 4 gives 001f.
  void PutHex(uint64_t value, int width) {
    static const char HEX[] = "0123456789abcdef";
    char digits[16];
    int count = 0;
    do {
      digits[count++] = HEX[value & 15];
      value >>= 4;
    } while (value && count < 16);
    while (count < width) digits[count++] = '0';
    while (count) PutChar(digits[--count]);
  }
  void PutAddress(uint64_t value) {
    Put("0x");
    PutHex(value, 16);
  }
  void Flush() {
    std::size_t done = 0;
    while (done < used_) {
      // A write may take only part of the data, so the rest is offered again. After an error the
      // remainder is dropped, which loses text but keeps the report from hanging on a full disk.
      ssize_t put = ::write(fd_, buffer_ + done, used_ - done);
      if (put <= 0) break;
      done += static_cast<std::size_t>(put);
    }
    used_ = 0;
  }

 private:
  int fd_;
  char buffer_[CRASH_WRITE_BUFFER_BYTES];
  std::size_t used_ = 0;
};

const char* BaseName(const char* path) {
  const char* slash = std::strrchr(path, '/');
  return slash ? slash + 1 : path;
}

// Cuts the text to capacity - 1 characters and always terminates it. The capacity must be at least
// 1.
void CopyText(char* target, std::size_t capacity, const char* source) {
  std::size_t length = std::strlen(source);
  if (length >= capacity) length = capacity - 1;
  std::memcpy(target, source, length);
  target[length] = '\0';
}

// "month/day/year hh:mm:ss" in local time; the seconds are even, as a file date has always given.
void PutDate(ReportWriter& out, int64_t secondsSinceEpoch) {
  // The offset was noted at start-up because localtime_r may not be called from a signal handler.
  // One offset serves each date, so a file date from the other half of a daylight-saving year is
  // shown with the start-up offset.
  int64_t local = secondsSinceEpoch + gGuard.utcOffsetSeconds;
  int64_t days = local / 86400;
  int64_t secondOfDay = local % 86400;
  // Division truncates toward zero, so times before 1970 need a correction: -1 gives day 0 and
  // second -1, which become day -1 and second 86399.
  if (secondOfDay < 0) {
    secondOfDay += 86400;
    --days;
  }
  // Days to a civil date in the proleptic Gregorian calendar.
  int64_t z = days + 719468;
  // z counts days from 1 March of year 0, which puts a leap day at the end of its counted year. An
  // era is 400 years or 146097 days, and the adjustment for negative z makes the division round
  // down.
  int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  int64_t dayOfEra = z - era * 146097;
  int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  // Month 0 is March, so January and February are 10 and 11 and belong to the next calendar year.
  // For 1 January 1970, z is 719468, the era 4, the year of the era 369 and the day of the year
  // 306; that gives month index 10, day 1, month 1 and year 369 + 1600 + 1.
  int64_t monthIndex = (5 * dayOfYear + 2) / 153;
  int64_t day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
  int64_t month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
  int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
  out.PutDecimal(month);
  out.PutChar('/');
  out.PutDecimal(day);
  out.PutChar('/');
  out.PutDecimal(year);
  out.PutChar(' ');
  out.PutTwoDigits(static_cast<int>(secondOfDay / 3600));
  out.PutChar(':');
  out.PutTwoDigits(static_cast<int>(secondOfDay / 60 % 60));
  out.PutChar(':');
  out.PutTwoDigits(static_cast<int>(secondOfDay % 60) & ~1);
}

// One line of /proc/self/maps.
struct Mapping {
  uintptr_t start = 0;
  uintptr_t end = 0;
  uintptr_t offset = 0;
  const char* path = "";
};

// Moves the caller's pointer to the first character that is not a lower-case hexadecimal digit;
// with no digits at all the result is 0.
uintptr_t ParseHex(const char*& c) {
  uintptr_t value = 0;
  for (;; ++c) {
    if (*c >= '0' && *c <= '9') {
      value = value * 16 + static_cast<uintptr_t>(*c - '0');
    } else if (*c >= 'a' && *c <= 'f') {
      value = value * 16 + static_cast<uintptr_t>(*c - 'a' + 10);
    } else {
      return value;
    }
  }
}

void SkipField(const char*& c) {
  while (*c && *c != ' ') ++c;
  while (*c == ' ') ++c;
}

// Expects "start-end permissions offset device inode path". The path is not copied but points into
// the line, and it is an empty string for an anonymous mapping.
bool ParseMapping(const char* line, Mapping& mapping) {
  const char* c = line;
  mapping.start = ParseHex(c);
  if (*c++ != '-') return false;
  mapping.end = ParseHex(c);
  while (*c == ' ') ++c;
  SkipField(c);  // permissions
  mapping.offset = ParseHex(c);
  while (*c == ' ') ++c;
  SkipField(c);  // device
  SkipField(c);  // inode
  mapping.path = c;
  return true;
}

// Calls visit(mapping) for each line of /proc/self/maps until it answers false.
template <typename Visit>
void ForEachMapping(Visit visit) {
  int fd = ::open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  // Static to keep these buffers off the signal stack. The price is that a visitor must not start
  // another walk, and must copy the path if it needs it after returning.
  static char chunk[4096];
  static char line[CRASH_PATH_CAPACITY + 256];
  std::size_t lineLength = 0;
  bool going = true;
  while (going) {
    ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got <= 0) break;
    for (ssize_t i = 0; i < got && going; ++i) {
      if (chunk[i] != '\n') {
        // Characters that do not fit are dropped until the newline, so an overlong line is cut and
        // not split in two. A line that straddles two reads is joined because lineLength outlives
        // the chunk.
        if (lineLength + 1 < sizeof line) line[lineLength++] = chunk[i];
        continue;
      }
      line[lineLength] = '\0';
      lineLength = 0;
      Mapping mapping;
      if (ParseMapping(line, mapping)) going = visit(mapping);
    }
  }
  ::close(fd);
}

// The path of the file mapped at the address, or false.
bool ModuleOf(uintptr_t address, char* path, std::size_t capacity) {
  bool found = false;
  ForEachMapping([&](const Mapping& mapping) {
    // Answering true means the search goes on; the end address is the first byte after the
    // mapping.
    if (address < mapping.start || address >= mapping.end) return true;
    // Anonymous memory and entries such as [stack] have no leading slash and count as no module.
    // The walk stops here either way, since mappings do not overlap.
    found = mapping.path[0] == '/';
    if (found) CopyText(path, capacity, mapping.path);
    return false;
  });
  return found;
}

void PutModuleName(ReportWriter& out, uintptr_t address, const char* unknown) {
  char path[CRASH_PATH_CAPACITY];
  out.Put(ModuleOf(address, path, sizeof path) ? BaseName(path) : unknown);
}

// "module!symbol+displacement (address)" or "module (address)".
void PutCodeAddress(ReportWriter& out, uintptr_t address, const char* unknownModule) {
  PutModuleName(out, address, unknownModule);
  Dl_info symbol;
  // dladdr can succeed for a known module without finding a symbol, leaving dli_sname null; then
  // only the module and address are printed. The displacement is decimal: 0x1010 in a symbol at
  // 0x1000 prints +16.
  if (::dladdr(reinterpret_cast<void*>(address), &symbol) != 0 && symbol.dli_sname &&
      symbol.dli_saddr) {
    out.PutChar('!');
    out.Put(symbol.dli_sname);
    out.PutChar('+');
    out.PutDecimal(static_cast<int64_t>(address - reinterpret_cast<uintptr_t>(symbol.dli_saddr)));
  }
  out.Put(" (");
  out.PutAddress(address);
  out.Put(")\r\n");
}

// The returned text is also compared in WriteCrashReport: "an Access Violation" there decides
// whether the read or write location is printed, so both places must change together.
const char* FaultName(int signalNumber, const siginfo_t* info, uintptr_t faultAddress) {
  int code = info ? info->si_code : 0;
  switch (signalNumber) {
    case SIGSEGV:
      // The window runs from 1 MiB below stackLow to one page above it. With stackLow
      // 0x7ff000000000 and 4096-byte pages, that is 0x7feffff00000 to 0x7ff000000fff. Adding to
      // the fault address avoids a wrap below zero when stackLow is small. Other threads' stacks
      // are not known here, so their overflows normally count as access violations.
      if (gGuard.stackLow && faultAddress + CRASH_STACK_GUARD_BYTES >= gGuard.stackLow &&
          faultAddress < gGuard.stackLow + static_cast<uintptr_t>(::getpagesize())) {
        return "a Stack Overflow";
      }
      return "an Access Violation";
    case SIGBUS:
      return code == BUS_ADRALN ? "a Datatype Misalignment" : "an Access Violation";
    case SIGILL:
      return code == ILL_PRVOPC || code == ILL_PRVREG ? "a Privileged Instruction"
                                                      : "an Illegal Instruction";
    case SIGFPE:
      switch (code) {
        case FPE_INTDIV:
          return "an Integer Divide by Zero";
        case FPE_INTOVF:
          return "an Integer Overflow";
        case FPE_FLTDIV:
          return "a Float Divide by Zero";
        case FPE_FLTOVF:
          return "a Float Overflow";
        case FPE_FLTUND:
          return "a Float Underflow";
        case FPE_FLTRES:
          return "a Float Inexact Result";
        case FPE_FLTINV:
          return "a Float Invalid Operation";
        case FPE_FLTSUB:
          return "a Array Bounds Exceeded";
        default:
          return "Unknown exception type";
      }
    case SIGABRT:
      return "an Abort by the Run-time Library";
    default:
      return "Unknown exception type";
  }
}

// The registers of the faulting context that the report names.
struct FaultRegisters {
  uint64_t rax = 0, rbx = 0, rcx = 0, rdx = 0, rsi = 0, rdi = 0, rbp = 0, rsp = 0, rip = 0;
  uint64_t flags = 0, pageFaultError = 0;
  uint16_t cs = 0, ss = 0, ds = 0, es = 0, fs = 0, gs = 0;
};

// Without a context, or on another processor, the general registers stay 0 and the later sections
// work with those zeros.
FaultRegisters ReadRegisters(const void* context) {
  FaultRegisters r;
#if defined(__x86_64__)
  if (context) {
    const greg_t* g = static_cast<const ucontext_t*>(context)->uc_mcontext.gregs;
    r.rax = static_cast<uint64_t>(g[REG_RAX]);
    r.rbx = static_cast<uint64_t>(g[REG_RBX]);
    r.rcx = static_cast<uint64_t>(g[REG_RCX]);
    r.rdx = static_cast<uint64_t>(g[REG_RDX]);
    r.rsi = static_cast<uint64_t>(g[REG_RSI]);
    r.rdi = static_cast<uint64_t>(g[REG_RDI]);
    r.rbp = static_cast<uint64_t>(g[REG_RBP]);
    r.rsp = static_cast<uint64_t>(g[REG_RSP]);
    r.rip = static_cast<uint64_t>(g[REG_RIP]);
    r.flags = static_cast<uint64_t>(g[REG_EFL]);
    r.pageFaultError = static_cast<uint64_t>(g[REG_ERR]);
    // cs, gs, fs and (on newer kernels) ss, 16 bits each.
    uint64_t segments = static_cast<uint64_t>(g[REG_CSGSFS]);
    // The four selectors are packed from the low end as cs, gs, fs, ss: 0x002b000000000033 gives
    // cs 0x33 and ss 0x2b.
    r.cs = static_cast<uint16_t>(segments);
    r.gs = static_cast<uint16_t>(segments >> 16);
    r.fs = static_cast<uint16_t>(segments >> 32);
    r.ss = static_cast<uint16_t>(segments >> 48);
  }
  // The data segments are not part of a 64-bit context; they are the same for every thread.
  unsigned int ds = 0, es = 0;
  asm volatile("mov %%ds, %k0" : "=r"(ds));
  asm volatile("mov %%es, %k0" : "=r"(es));
  r.ds = static_cast<uint16_t>(ds);
  r.es = static_cast<uint16_t>(es);
#else
  static_cast<void>(context);
#endif
  return r;
}

void PutSystemLines(ReportWriter& out) {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  out.Put("Error occurred at ");
  PutDate(out, now.tv_sec);
  out.Put(".\r\n");
  out.Put(gGuard.programPath);
  out.Put(", run by Unknown.\r\n");
  out.PutDecimal(gGuard.processors);
  out.Put(" processor(s), type ");
#if defined(__x86_64__)
  out.PutDecimal(CRASH_PROCESSOR_TYPE_X86_64);
#else
  out.PutDecimal(0);
#endif
  out.Put(".\r\n");
  out.PutDecimal(gGuard.physicalMegabytes);
  out.Put(" MBytes physical memory.\r\n");
}

void PutRegisterLines(ReportWriter& out, const FaultRegisters& r) {
  out.Put("\r\nRegisters:\r\nRAX=");
  out.PutAddress(r.rax);
  out.Put(" CS=0x");
  out.PutHex(r.cs, 4);
  out.Put(" RIP=");
  out.PutHex(r.rip, 16);
  out.Put(" EFLGS=0x");
  out.PutHex(r.flags, 8);
  out.Put("\r\nRBX=");
  out.PutAddress(r.rbx);
  out.Put(" SS=0x");
  out.PutHex(r.ss, 4);
  out.Put(" RSP=");
  out.PutAddress(r.rsp);
  out.Put(" RBP=");
  out.PutAddress(r.rbp);
  out.Put("\r\nRCX=");
  out.PutAddress(r.rcx);
  out.Put(" DS=0x");
  out.PutHex(r.ds, 4);
  out.Put(" RSI=");
  out.PutAddress(r.rsi);
  out.Put(" FS=0x");
  out.PutHex(r.fs, 4);
  out.Put("\r\nRDX=");
  out.PutAddress(r.rdx);
  out.Put(" ES=0x");
  out.PutHex(r.es, 4);
  out.Put(" RDI=");
  out.PutAddress(r.rdi);
  out.Put(" GS=0x");
  out.PutHex(r.gs, 4);
  out.Put("\r\n\r\n");
}

void PutCodeBytes(ReportWriter& out, uintptr_t rip) {
  out.Put("Bytes at CS:RIP:\r\n");
  for (int i = 0; i < CRASH_CODE_BYTES; ++i) {
    unsigned char byte = 0;
    if (SafeRead(rip + static_cast<uintptr_t>(i), &byte, 1)) {
      out.Put("0x");
      out.PutHex(byte, 2);
      out.PutChar(' ');
    } else {
      out.Put("?? ");
    }
  }
}

void PutStackWords(ReportWriter& out, uintptr_t from, uintptr_t to) {
  int onLine = 0;
  for (uintptr_t address = from; address < to; address += sizeof(uint64_t)) {
    uint64_t word = 0;
    if (!SafeRead(address, &word, sizeof word)) {
      // An unreadable word ends the dump as a fault during it would, on a line of its own.
      if (onLine) out.Put("\r\n");
      // This leaves PutStackDump as well. The writer belongs to WriteCrashReport, so its buffered
      // text survives; the skipped frames must not hold objects with destructors, which the jump
      // would not run.
      siglongjmp(gDumpRecovery, 1);
    }
    if (onLine == 0) {
      out.PutAddress(address);
      out.Put(": ");
    }
    out.PutAddress(word);
    if (++onLine == CRASH_WORDS_PER_LINE) {
      out.Put("\r\n");
      onLine = 0;
    } else {
      out.PutChar(' ');
    }
  }
  if (onLine) out.Put("\r\n");
}

// Walks the frame-pointer chain from the faulting frame, dumping the stack words of each frame up
// to its return-address slot and naming the return address. Where the chain leaves the stack (code
// built without frame pointers), the rest of the range is dumped as it stands.
void PutStackDump(ReportWriter& out, const FaultRegisters& r) {
  // Rounded down to a multiple of 8 so that the dump reads aligned words.
  uintptr_t position = r.rsp & ~static_cast<uintptr_t>(7);
  uintptr_t end = position + CRASH_STACK_DUMP_BYTES;
  // Clips only when the stack pointer lies in the stack noted at start-up. For another stack the
  // top is unknown, and the dump runs the full length or until a word cannot be read.
  if (position >= gGuard.stackLow && position < gGuard.stackTop && gGuard.stackTop < end) {
    end = gGuard.stackTop;
  }
  PutCodeAddress(out, r.rip, "Unknown");
  uintptr_t frame = r.rbp;
  while (position < end) {
    // With frame pointers, the caller's frame pointer is saved at frame and the return address 8
    // bytes above it.
    uintptr_t slot = frame + sizeof(uint64_t);
    uint64_t returnAddress = 0;
    // A frame below the position would lead backwards, so refusing it makes each pass advance and
    // the loop end. With position 0x1000 and frame 0x1020, the slot is 0x1028, the words from
    // 0x1000 up to 0x1030 are dumped, and the next pass starts at 0x1030.
    bool toEnd = frame < position || slot + sizeof(uint64_t) > end ||
                 !SafeRead(slot, &returnAddress, sizeof returnAddress) || returnAddress == 0;
    uintptr_t stop = toEnd ? end : slot + sizeof(uint64_t);
    PutStackWords(out, position, stop);
    if (toEnd) break;
    PutCodeAddress(out, returnAddress, "Error - Unknown");
    position = stop;
    uint64_t nextFrame = 0;
    // A frame of 0 lies below the position, so the next pass dumps the remaining range and stops.
    frame = SafeRead(frame, &nextFrame, sizeof nextFrame) ? nextFrame : 0;
  }
}

void PutModuleLine(ReportWriter& out, const char* path, uintptr_t base) {
  // Files can also be mapped as plain data; checking the first bytes in memory keeps those out of
  // the module list.
  char magic[4] = {};
  if (!SafeRead(base, magic, sizeof magic) || std::memcmp(magic,
                                                          "\x7f"
                                                          "ELF",
                                                          4) != 0)
    return;
  int fd = ::open(path, O_RDONLY | O_CLOEXEC);
  struct stat info;
  // Size and date come from the file now on disk. If it cannot be opened, the line shows 0 bytes
  // and no date.
  bool dated = fd >= 0 && ::fstat(fd, &info) == 0;
  if (fd >= 0) ::close(fd);
  out.Put(path);
  out.Put(", loaded at ");
  out.PutAddress(base);
  out.Put(" - ");
  out.PutDecimal(dated ? static_cast<int64_t>(info.st_size) : 0);
  // ELF files carry no link time stamp.
  out.Put(" bytes - 00000000");
  if (dated) {
    out.Put(" - file date is ");
    PutDate(out, info.st_mtim.tv_sec);
  }
  out.Put("\r\n");
}

void PutModuleList(ReportWriter& out) {
  out.Put("\r\n\tModule list: names, addresses, sizes, time stamps and file times:\r\n");
  static char lastPath[CRASH_PATH_CAPACITY];
  lastPath[0] = '\0';
  ForEachMapping([&](const Mapping& mapping) {
    // A module's segments normally follow one another in the map, so comparing with the last path
    // is enough to list it once. The path has to be copied because the walk reuses its line
    // buffer.
    if (mapping.path[0] != '/' || std::strcmp(mapping.path, lastPath) == 0) return true;
    CopyText(lastPath, sizeof lastPath, mapping.path);
    // The mapping at file offset 0 holds the ELF header, and its start is taken as the load
    // address.
    if (mapping.offset == 0) PutModuleLine(out, mapping.path, mapping.start);
    return true;
  });
}

void PutText(int fd, const char* text) {
  std::size_t length = std::strlen(text);
  while (length > 0) {
    ssize_t put = ::write(fd, text, length);
    if (put <= 0) return;
    text += put;
    length -= static_cast<std::size_t>(put);
  }
}

void CrashHandler(int signalNumber, siginfo_t* info, void* context) {
  // A fault during the stack dump returns to WriteCrashReport, which notes it and goes on to the
  // module list. The flag is cleared first, so a further fault takes the ordinary way out below.
  if (gDumpArmed) {
    gDumpArmed = 0;
    siglongjmp(gDumpRecovery, 1);
  }
  bool mainThread = ::syscall(SYS_gettid) == gGuard.mainThread;
  WriteCrashReport(signalNumber, info, context, mainThread ? "main thread" : "another thread");
  // Pass the fault on: with the default action restored the process ends as it would have without
  // the guard (the handler runs with SA_NODEFER, so the signal is not blocked here).
  struct sigaction standard {};
  standard.sa_handler = SIG_DFL;
  sigemptyset(&standard.sa_mask);
  ::sigaction(signalNumber, &standard, nullptr);
  ::raise(signalNumber);
}

}  // namespace

void WriteCrashReport(int signalNumber, const siginfo_t* info, const void* context,
                      const char* where) {
  // The exchange tests and sets in one step, so two threads that fault together cannot both write.
  if (__atomic_exchange_n(&gReportStarted, 1, __ATOMIC_SEQ_CST) != 0) return;
  int fd = ::open(gGuard.reportPath, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) {
    PutText(STDERR_FILENO, "Error creating exception report\n");
    return;
  }
  {
    // The writer has a block of its own because its destructor writes the last buffered text,
    // which must happen before the file is synced and closed.
    ReportWriter out(fd);
    FaultRegisters registers = ReadRegisters(context);
    uintptr_t faultAddress = info ? reinterpret_cast<uintptr_t>(info->si_addr) : 0;
    out.Put(
        "\r\n***************************************\r\n***************************************"
        "\r\n\r\n");
    out.Put(gGuard.programName);
    out.Put(" caused ");
    const char* faultName = FaultName(signalNumber, info, faultAddress);
    out.Put(faultName);
    out.Put(" in module ");
    PutModuleName(out, registers.rip, "Unknown");
    out.Put(" at 0x");
    out.PutHex(registers.cs, 4);
    out.Put(":");
    out.PutAddress(registers.rip);
    out.Put(".\r\n");
    out.Put("Exception handler called in ");
    out.Put(where ? where : "Unknown");
    out.Put(".\r\n");
    PutSystemLines(out);
    // Only a fault raised by the processor carries the address (a signal sent by kill has none).
    if (std::strcmp(faultName, "an Access Violation") == 0 && info && info->si_code > 0) {
      // Bit 1 of the page-fault error code is set for a write.
      out.Put((registers.pageFaultError & 2) ? "Write to" : "Read from");
      out.Put(" location ");
      out.PutAddress(faultAddress);
      out.Put(" caused an access violation.\r\n");
    }
    PutRegisterLines(out, registers);
    PutCodeBytes(out, registers.rip);
    out.Put("\r\n\r\nStack dump:\r\n");
    // Returns 0 when called directly and 1 when a fault or an unreadable word jumps back. The
    // second argument saves the signal mask, so the jump out of a nested handler restores it.
    if (sigsetjmp(gDumpRecovery, 1) == 0) {
      gDumpArmed = 1;
      PutStackDump(out, registers);
    } else {
      out.Put("Exception encountered during stack dump.\r\n");
    }
    gDumpArmed = 0;
    PutModuleList(out);
  }
  ::fsync(fd);
  ::close(fd);
}

bool InstallCrashGuard(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    // Matches the switch anywhere inside an argument, not just as a whole one.
    if (argv[i] && std::strstr(argv[i], "-noexceptiondump")) return false;
  }
  char exe[CRASH_PATH_CAPACITY];
  // readlink does not terminate its result, so one byte is held back for the zero.
  ssize_t length = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (length > 0) {
    exe[length] = '\0';
    CopyText(gGuard.programPath, sizeof gGuard.programPath, exe);
    CopyText(gGuard.programName, sizeof gGuard.programName, BaseName(exe));
    // Cuts the last extension, so "game.bin" becomes "game"; a name whose only dot is the first
    // character is left whole.
    char* dot = std::strrchr(gGuard.programName, '.');
    if (dot && dot != gGuard.programName) *dot = '\0';
  }
  CopyText(gGuard.reportPath, sizeof gGuard.reportPath, ResolveWritePath("errorlog.txt").c_str());

  pthread_attr_t attributes;
  // Describes the calling thread, and may allocate, so it belongs here and not in the handler. The
  // thread number noted below also comes from the caller, which is why this must run on the main
  // thread.
  if (::pthread_getattr_np(::pthread_self(), &attributes) == 0) {
    void* low = nullptr;
    std::size_t size = 0;
    if (::pthread_attr_getstack(&attributes, &low, &size) == 0) {
      gGuard.stackLow = reinterpret_cast<uintptr_t>(low);
      gGuard.stackTop = gGuard.stackLow + size;
    }
    ::pthread_attr_destroy(&attributes);
  }
  gGuard.processors = ::sysconf(_SC_NPROCESSORS_ONLN);
  long pages = ::sysconf(_SC_PHYS_PAGES);
  long pageSize = ::sysconf(_SC_PAGESIZE);
  if (pages > 0 && pageSize > 0) {
    int64_t bytes = static_cast<int64_t>(pages) * pageSize;
    // Rounds up to whole MiB: 1048577 bytes count as 2.
    gGuard.physicalMegabytes = static_cast<long>((bytes + (1 << 20) - 1) >> 20);
  }
  time_t now = std::time(nullptr);
  std::tm local{};
  if (::localtime_r(&now, &local)) gGuard.utcOffsetSeconds = local.tm_gmtoff;
  gGuard.mainThread = static_cast<pid_t>(::syscall(SYS_gettid));
  // An existing pipe is kept, so a repeated call does not use up more descriptors. O_NONBLOCK is
  // essential, since SafeRead's emptying loop would otherwise wait forever on an empty pipe.
  if (gGuard.probePipe[0] < 0 && ::pipe2(gGuard.probePipe, O_CLOEXEC | O_NONBLOCK) != 0) {
    gGuard.probePipe[0] = gGuard.probePipe[1] = -1;
  }
  // The loader's first symbol look-up may allocate; do it now rather than in the handler.
  Dl_info warm;
  ::dladdr(reinterpret_cast<void*>(&InstallCrashGuard), &warm);

  stack_t alternate{};
  alternate.ss_sp = gAlternateStack;
  alternate.ss_size = sizeof gAlternateStack;
  // An alternate stack belongs to one thread, so only the caller can have its own stack overflow
  // reported; handlers for other threads run on those threads' stacks.
  if (::sigaltstack(&alternate, nullptr) != 0) return false;
  struct sigaction action {};
  action.sa_sigaction = CrashHandler;
  // SA_ONSTACK moves the handler to the alternate stack. SA_NODEFER leaves the signal unblocked,
  // so a fault during the dump reaches CrashHandler again instead of ending the process at once.
  action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_NODEFER;
  sigemptyset(&action.sa_mask);
  bool installed = true;
  // The call stands before the test of installed, so the remaining signals are still tried after
  // one fails.
  for (int signalNumber : CRASH_SIGNALS)
    installed = ::sigaction(signalNumber, &action, nullptr) == 0 && installed;
  return installed;
}
