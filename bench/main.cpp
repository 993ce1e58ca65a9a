// motorhum-bench: Google Benchmark's own command line, and --version.

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "--version") {
    std::puts("motorhum-bench " MOTORHUM_VERSION);
    return EXIT_SUCCESS;
  }
  benchmark::Initialize(&argc, argv);
  // Initialize takes the flags it knows out of argv, so what is left here was not understood and
  // ends the run before any benchmark starts.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
  return benchmark::RunSpecifiedBenchmarks() > 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
