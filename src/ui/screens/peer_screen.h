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
    // The stored option `number` (not a field of any screen) is on.
    bool IsOptionOn(int number) const;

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
