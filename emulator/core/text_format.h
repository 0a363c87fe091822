// printf-style formatting into a growing buffer.
#pragma once
#include <stdarg.h>
#include <string>

std::string formatTextV(const char* format, va_list args);
std::string formatText(const char* format, ...);
