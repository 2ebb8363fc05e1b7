#include "shell/start_program.h"

int main(int argc, char** argv) {
    return korvanta::startProgram(argc, argv);
}
