// The trainer's library of the class's network part (liblexim-klasse.so): its one exported function.

#include "klasse/klassennetz_pq.hpp"

#ifdef _WIN32
#define LEXIM_AUSGEFUEHRT __declspec(dllexport)
#else
#define LEXIM_AUSGEFUEHRT __attribute__((visibility("default")))
#endif

extern "C" LEXIM_AUSGEFUEHRT lexim::Klassennetz* lexim_klassennetz_anlegen() {
    return lexim::klassennetz_anlegen().release();
}
