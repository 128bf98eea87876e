#include <cstdio>

int main() {
    std::puts("quillant: the core is initialised; the main window is not built yet.");
    return 0;
}
