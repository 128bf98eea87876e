#pragma once
// The texts at the head of every page of the printed lists (CP932), made once
// when a print run starts.
#include <string>

struct PrintHeader {
    std::string shopName;
    std::string machineNo; // "００１号機"
    std::string fileName;
    std::string date; // "YYYY/MM/DD"
    std::string time; // "HH:MM:SS"
};
