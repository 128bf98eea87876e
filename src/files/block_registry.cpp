/*
 * Builds the block codec table on the first call to Blocks: a zero-initialised table that each
 * group's Register function fills with its own ids, kept as a function-local static.
 */
#include "files/block_codec.h"

namespace {
BlockTable BuildTable() {
    BlockTable t{};
    RegisterTerminalBlocks(t);
    RegisterMenuBlocks(t);
    RegisterAccountBlocks(t);
    RegisterTicketBlocks(t);
    RegisterCharBlocks(t);
    RegisterNetworkBlocks(t);
    RegisterPCardBlocks(t);
    RegisterIdCardBlocks(t);
    RegisterIcCardBlocks(t);
    return t;
}
} // namespace

const BlockTable& Blocks() {
    static const BlockTable table = BuildTable();
    return table;
}

const BlockCodec* FindBlockCodec(int id) {
    if (id < 0 || id >= static_cast<int>(Blocks().size()))
        return nullptr;
    const BlockCodec& c = Blocks()[static_cast<std::size_t>(id)];
    // An id in range whose slot no group filled gives nullptr, as an out-of-range id does.
    return (c.write || c.read) ? &c : nullptr;
}
