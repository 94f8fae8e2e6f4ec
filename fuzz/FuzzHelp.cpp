// --help for every fuzz target: libFuzzer itself ignores flags that start with "--" and would start fuzzing.
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  for (int i = 1; i < *argc; ++i) {
    const char* arg = (*argv)[i];
    if (std::strcmp(arg, "--help") != 0 && std::strcmp(arg, "-h") != 0) continue;
    std::printf(
        "Usage: %s [-FLAG=VALUE]... [CORPUS_FOLDER]...\n"
        "A fuzz target of the game (libFuzzer): feeds generated inputs to the code under test, growing the\n"
        "corpus in the first folder given; fuzz/run runs every target. '-help=1' lists libFuzzer's flags.\n",
        (*argv)[0]);
    std::exit(0);
  }
  return 0;
}
