// The guarded frame around start-up and the main loop, which writes a crash report for a fault.
#pragma once

#include <signal.h>

// A fault (SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT) appends one crash report to "errorlog.txt" in
// the program folder and then ends the process as the unhandled fault would have (the default
// action, so a core dump is still taken).
//
// The report names the fault, the time and machine, the registers, the code bytes at the fault, a
// stack dump with the symbols the dynamic loader knows and the loaded modules. It is written with
// async-signal-safe calls only, on a stack of its own, so a corrupted heap or an overflowed stack
// does not stop it. One report per process: a later fault goes straight to the system.

// Notes the program's name, folder, stack bounds and machine figures, and installs the handler on
// an alternate signal stack, unless "-noexceptiondump" appears in the command line. Answers whether
// the guard is installed. Call it once from the start-up driver, on the main thread, after the
// program folder is known.
bool InstallCrashGuard(int argc, char** argv);

// Appends the report for a fault (the handler's signal information and context) naming where the
// handler sits ("main thread"); does nothing when a report was already written in this process.
// Async-signal-safe.
void WriteCrashReport(int signalNumber, const siginfo_t* info, const void* context,
                      const char* where);
