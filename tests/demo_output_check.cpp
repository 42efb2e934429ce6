// Reads spin_rwlock_demo's standard output from its own standard input and
// checks what the run promises, as the black-box test does for a run on a
// pipe (no timing: a pipe may deliver the lines all at the end). For the
// platforms where that test cannot run the program under a pseudo-terminal;
// tests/check_demo_output.cmake connects the two.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "transcript.h"

int main() {
    std::vector<demo::TimedLine> lines;
    std::string text;
    while (std::getline(std::cin, text)) {
        if (!text.empty() && text.back() == '\r') text.pop_back();
        lines.push_back({0, text});
    }
    demo::CheckOptions options;
    options.check_timing = false;
    const demo::Transcript transcript = demo::check_transcript(lines, options);
    if (transcript.failures.empty()) {
        std::printf("%zu lines, every promise kept\n", lines.size());
        return 0;
    }
    std::printf("the demonstration's output broke a promise:\n");
    for (const std::string& failure : transcript.failures) std::printf("  %s\n", failure.c_str());
    return 1;
}
