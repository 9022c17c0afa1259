// The board writes its developer lines ("Find blank cell below ...") to standard output. The
// report goes to a copy of standard output taken first, and the lines to /dev/null, so a JSON
// report stays readable by a machine and the timings do not include terminal writes.
#include <benchmark/benchmark.h>
#include <ext/stdio_filebuf.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <memory>

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    std::cout.flush();
    std::fflush(stdout);
    const int report = ::dup(STDOUT_FILENO);
    if (report < 0 || !std::freopen("/dev/null", "w", stdout)) {
        benchmark::RunSpecifiedBenchmarks();
    } else {
        __gnu_cxx::stdio_filebuf<char> buffer(report, std::ios::out);
        std::ostream out(&buffer);
        std::unique_ptr<benchmark::BenchmarkReporter> display(benchmark::CreateDefaultDisplayReporter());
        display->SetOutputStream(&out);
        display->SetErrorStream(&std::cerr);
        benchmark::RunSpecifiedBenchmarks(display.get());
        out.flush();
    }
    benchmark::Shutdown();
    return 0;
}
