#pragma once
// CPeerScreen: what the screens of the machine's network peers (network,
// kitchen printers, sold-out device, child machines, FTP upper PC) check
// alike. Every check shows its message with the stop icon, focuses the
// control it names and answers false.
//
// A peer's address must not repeat the machine's own address or the address
// of any connected peer that another of these screens has stored
// (CDataConfig::IsIpAddressUsed; only stored values count, never the fields
// of an open screen). Each screen says which of its peers take part and when.
#include "ui/screens/setting_screen.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>

class CPeerScreen : public CSettingScreen {
  public:
    // One peer of a list (kitchen printers, child machines): its connection
    // radio pair (first button "接続する" = 0, "接続しない" = 1), address
    // control and port field.
    struct Peer {
        int usedId;
        int addressId;
        int portId;
    };
    using Address = std::array<std::uint8_t, 4>;

    // Peer i (1-based) of a list: radio pair 10401 + 2(i-1), address 1008 + i,
    // port 10200 + i.
    static constexpr Peer ListPeer(int i) { return {10401 + 2 * (i - 1), 1008 + i, 10200 + i}; }
    template <std::size_t N> static constexpr std::array<Peer, N> ListPeers() {
        std::array<Peer, N> peers{};
        for (std::size_t i = 0; i < N; ++i)
            peers[i] = ListPeer(static_cast<int>(i) + 1);
        return peers;
    }
    // The template rows of the box of list peer i at (x, y): group box,
    // connection label and radios, address and port with their labels.
    static constexpr int kBoxWidth = 194;
    static constexpr int kBoxHeight = 66;
    static constexpr std::size_t kBoxRows = 8;
    static constexpr std::array<DlgItem, kBoxRows>
    ListPeerBox(int i, const char* caption, const char* connectLabel, int x, int y) {
        const Peer peer = ListPeer(i);
        const int label = 10900 + 4 * i;
        return {{{label, Kind::GroupBox, caption, x, y, kBoxWidth, kBoxHeight},
                 {label + 1, Kind::Static, connectLabel, x + 8, y + 16, 66, 10},
                 {peer.usedId, Kind::RadioCtrl, "接続する", x + 78, y + 15, 50, 11, style::Group},
                 {peer.usedId + 1, Kind::RadioCtrl, "接続しない", x + 130, y + 15, 60, 11},
                 {label + 2, Kind::Static, "ＩＰアドレス　：", x + 8, y + 32, 66, 10},
                 {peer.addressId, Kind::AddressCtrl, "", x + 78, y + 30, 100, 13},
                 {label + 3, Kind::Static, "ポート番号　　：", x + 8, y + 48, 66, 10},
                 {peer.portId, Kind::EditNumeric, "", x + 78, y + 46, 36, 13, style::Right}}};
    }

    // `peerScreen`: the number under which IsIpAddressUsed skips this
    // screen's own stored peers.
    CPeerScreen(const DlgTemplate& dlgTemplate, int peerScreen, QWidget* parent = nullptr);

  protected:
    // Declares, for each peer i (1-based), the connection (`usedKey` i), the
    // address (`addressKey` i) and the port (`portKey` i) in this order.
    void AddPeerFields(std::span<const Peer> peers, const char* usedKey, const char* addressKey,
                       const char* portKey);

    Address AddressOf(int addressId) const;
    bool IsConnected(int usedId) const { return Value(usedId) == 0; }

    // A port field inside 1-65535 (its range row): else "入力項目に誤りがあります。".
    bool CheckPort(int portId);
    // The ports must differ pairwise, pairs taken (1,2), (1,3), ..., (2,3), ...;
    // the first equal pair shows `messageSj` and focuses its later field.
    bool CheckPortsDiffer(std::initializer_list<int> portIds, const std::string& messageSj);
    // The address is not stored for the machine or a connected peer of
    // another peer screen: else "設定値が重複しています。".
    bool CheckAddressFree(int addressId);
    // Two addresses of this screen differ: else "設定値が重複しています。" on `focusId`.
    bool CheckAddressesDiffer(int addressId, int otherId, int focusId);
    // Connected peers of the list: no two share an address (focus on the
    // earlier), then each address is free. Peers not connected take no part.
    bool CheckPeerAddresses(std::span<const Peer> peers);

    // Shows `messageSj` with the stop icon and focuses control `id`.
    void Refuse(const std::string& messageSj, int id);

  private:
    int m_peerScreen;
};
