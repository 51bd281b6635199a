// The entry point: everything happens in the application object's start-up.
#include "CWinApp.h"

int main(int argc, char** argv) { return AfxWinMain(argc, argv); }
