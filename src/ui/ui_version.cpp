// Keeps the user-interface library non-empty while its screens are built up.
namespace kxui { int LibraryVersion() { return 1; } }
