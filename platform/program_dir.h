#pragma once
// Where the running program and the files shipped beside it live.
#include <string>

namespace platform {

// The full path of the running executable (from /proc/self/exe); empty when unknown.
std::string ExecutablePath();
// The file name of the running executable ("druvan6"), for texts that name the program.
std::string ExecutableName();

// The folder of the shipped data files, with a trailing '/': the executable's folder, or, for
// an installed layout (<prefix>/bin/druvan6 beside an existing <prefix>/share/druvan/), the
// share folder. The current folder ("./") when the executable cannot be found.
std::string ProgramDir();
// The same for the executable at `executablePath`.
std::string ProgramDirFor(const std::string& executablePath);

// The path of `name`, a program that ships with this one: beside the running executable, in an
// installed bin/ as in the build's bin/ (installed, the data files are in share/druvan/ instead).
std::string CompanionProgram(const std::string& name);

}  // namespace platform
