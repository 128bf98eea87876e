#pragma once
// The block registry of settings files: one writer and one reader per block id.
// Each group of blocks lives in its own source file and adds its codecs through
// its Register function; FindBlockCodec looks them up by id.
#include "platform/archive.h"

#include <array>
#include <cstdint>

class CFileIO;

// What one occurrence of a block is written for. Blocks written once ignore it.
struct BlockWriteArgs {
    int checkIndex = 0; // row of the caller's check list (block 11: gives the day class)
    int item = 0;       // menu number (7-10, 30), account number (11), limit group (29),
                        // negative-list entry (49, counted from 0)
    int dayClass = 0;   // block 11: day class 1..4
};

// Both return 0 on success and -1 on failure. A reader is called after its id
// was read and reads the payload and the block close.
using BlockWriter = int (*)(CFileIO& io, CArchiveWriter& ar, const BlockWriteArgs& args);
using BlockReader = int (*)(CFileIO& io, CArchiveReader& ar);

struct BlockCodec {
    BlockWriter write = nullptr;
    BlockReader read = nullptr;
};

// Ids 0..101; an id without a codec has null members.
using BlockTable = std::array<BlockCodec, 102>;

// The registry, filled once from every group below.
const BlockTable& Blocks();
// The codec of `id`, or nullptr for an id without one.
const BlockCodec* FindBlockCodec(int id);

// Groups of blocks, each in its own file.
void RegisterTerminalBlocks(BlockTable& t); // 1-6   blocks_terminal.cpp
void RegisterMenuBlocks(BlockTable& t);     // 7-10  blocks_menu.cpp
void RegisterAccountBlocks(BlockTable& t);  // 11-14 blocks_account.cpp
void RegisterNetworkBlocks(BlockTable& t); // 34-38 blocks_network.cpp
void RegisterPCardBlocks(BlockTable& t);   // 39-42 blocks_pcard.cpp
void RegisterTicketBlocks(BlockTable& t);   // 15-24 blocks_tickets.cpp
void RegisterCharBlocks(BlockTable& t);     // 25-33 blocks_chars.cpp
void RegisterIdCardBlocks(BlockTable& t);  // 43-49 blocks_idcard.cpp
void RegisterIcCardBlocks(BlockTable& t);  // 50-52, 101 blocks_iccard.cpp
