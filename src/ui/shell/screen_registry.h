#pragma once
// Which setting screen each screen number opens. The main window asks the
// registry for a screen by number; a number without an entry opens nothing.
// A screen joins with one row in the table of screen_registry.cpp:
//
//   {1, &MakeScreen<C01_Term_Shop>},
#include <functional>
#include <map>
#include <memory>

class CDialogBase;

// Creates screen `number` (no parent), its number already set.
using ScreenFactory = std::function<std::unique_ptr<CDialogBase>(int number)>;

template <class T> std::unique_ptr<CDialogBase> MakeScreen(int number) {
    auto screen = std::make_unique<T>();
    screen->SetScreenNumber(number);
    return screen;
}

class CScreenRegistry {
public:
    // The screens of the program.
    static CScreenRegistry& Instance();

    // Screen numbers that have a setting screen: 1 to 21, 23 to 37 and 101.
    static bool IsScreenNumber(int number);

    // Installs `factory` for `number` (an empty one removes the entry) and
    // returns the entry it replaces. Numbers that have no screen are refused.
    ScreenFactory Register(int number, ScreenFactory factory);
    // The screen of `number`, or nullptr when it has none (yet).
    std::unique_ptr<CDialogBase> Create(int number) const;
    bool Has(int number) const { return m_factories.count(number) != 0; }

private:
    CScreenRegistry();
    std::map<int, ScreenFactory> m_factories;
};
