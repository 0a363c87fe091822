// Names that many entities of a drawing carry (their linetype's, their DXF type),
// each kept once for the drawing's life, so that an entity holds a pointer to the
// name rather than a copy of it.
#pragma once
#include <stddef.h>
#include <string>
#include <unordered_set>

class SharedNames {
public:
    // The kept copy of the name; it stays where it is as long as this lives.
    const char* kept(const char* name, size_t size);
    const char* kept(const char* name);

private:
    std::unordered_set<std::string> m_names;
    // Entities read one after another mostly share the name of the one before.
    const std::string* m_last = nullptr;
};
