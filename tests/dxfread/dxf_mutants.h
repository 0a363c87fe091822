// A drawing's text mutated by a seed, for the tests that feed the reader and OPEN
// with damaged files: cut, bytes flipped, lines swapped, repeated or dropped, numbers
// made huge; the kind is the seed's remainder, the places the seed's draws.
#pragma once
#include <string>

// how says in words what was done.
std::string dxfMutant(const std::string& original, unsigned seed, std::string& how);
