// Whether a library preloaded into a program built as the programs are
// reaches its close of standard output: ends with status 3 when the close
// fails, 0 when it succeeds.
#include <cstdio>

int main() {
    return std::fclose(stdout) == 0 ? 0 : 3;
}
