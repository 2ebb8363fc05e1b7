#include "shell/start_program.h"

int main(int argc, char** argv) {
    return korvanta::startProgram(argc > 0 ? argv[0] : nullptr);
}
