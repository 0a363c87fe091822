// One line of the benchmark's output: what was measured, the figures, the ratio
// last.
#pragma once
#include <stdio.h>

#include <string>

inline const char* Verdict(bool met) {
    return met ? "met" : "MISSED";
}

inline void PrintFigure(const char* what, const std::string& detail, double ratio) {
    printf("%-44s %s  ratio %.3f\n", what, detail.c_str(), ratio);
    fflush(stdout);
}
