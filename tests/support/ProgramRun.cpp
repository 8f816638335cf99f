// The in-process program runner of the whole-program tests.
#include "tests/support/ProgramRun.h"

#include "app/Driver.h"
#include "app/ProgramEnd.h"

namespace vc::test {

// Turns the three exceptions that can end a run into fields of the result; any other exception
// passes through to the test. exitCode keeps its initial -1 when the key script runs dry or
// runProgram simply returns.
ProgramResult runProgramInProcess(VirtualConsole& console, FileSystem& fs, const std::string& commandLine) {
    ProgramResult result;
    try {
        runProgram(console, fs, commandLine);
    } catch (const ProgramEnd& end) {
        result.exitCode = end.exitCode;
        result.message = end.message;
        result.closingLine = end.closingLine;
        result.fileError = end.failure;
    } catch (const FileError& error) {
        result.exitCode = 1;
        result.fileError = error.what();
    } catch (const ScriptExhausted&) {
        result.scriptRanDry = true;
    }
    return result;
}

}  // namespace vc::test
