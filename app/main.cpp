#include "app/window_set.h"

int main(int argc, char **argv)
{
    endProcess(runProgram(argc, argv));
}
