/*
 * Implements the checks the peer screens share. Each check reads the controls' current values, and
 * on failure calls Refuse and returns false, so a caller can stop at the first failure.
 * CheckPeerAddresses runs the comparison within the screen first and then the check against stored
 * data.
 */
#include "ui/screens/peer_screen.h"

#include "model/common.h"
#include "model/data_config.h"
#include "platform/cp932.h"
#include "platform/message_box.h"
#include "ui/controls/address_ctrl.h"
#include "ui/controls/edit_numeric_ctrl.h"

#include <cstddef>
#include <vector>

namespace {

const std::string& DuplicateMessage() {
    static const std::string text = "設定値が重複しています。"_sj;
    return text;
}

} // namespace

CPeerScreen::CPeerScreen(const DlgTemplate& dlgTemplate, int peerScreen, QWidget* parent)
    : CSettingScreen(dlgTemplate, parent), m_peerScreen(peerScreen) {}

void CPeerScreen::AddPeerFields(std::span<const Peer> peers, const char* usedKey,
                                const char* addressKey, const char* portKey) {
    // The index is 1-based, so peer i is stored under index i of each key.
    int index = 1;
    for (const Peer& peer : peers) {
        AddField({peer.usedId, FieldKind::Radio, usedKey, {.index = index}});
        AddField({peer.addressId, FieldKind::Address, addressKey, {.index = index}});
        AddField({peer.portId, FieldKind::Port, portKey, {.index = index}});
        ++index;
    }
}

CPeerScreen::Address CPeerScreen::AddressOf(int addressId) const {
    Address b{};
    if (auto* address = dynamic_cast<CAddressCtrl*>(Control(addressId)))
        address->GetAddress(b[0], b[1], b[2], b[3]);
    return b;
}

void CPeerScreen::Refuse(const std::string& messageSj, int id) {
    CCommon::ShowMessage(0, MB_OK, MB_ICONSTOP, messageSj);
    FocusControl(Control(id));
}

bool CPeerScreen::CheckPort(int portId) {
    auto* edit = dynamic_cast<CEditNumericCtrl*>(Control(portId));
    // A control that is not a numeric edit counts as an input error.
    if (edit && edit->CheckValue())
        return true;
    ReportInputError(Control(portId));
    return false;
}

bool CPeerScreen::CheckPortsDiffer(std::initializer_list<int> portIds,
                                   const std::string& messageSj) {
    // Ports 80, 81, 80: pair (0,1) differs and pair (0,2) is equal, so the message focuses the
    // third field.
    const std::vector<int> ids(portIds);
    for (std::size_t a = 0; a < ids.size(); ++a) {
        for (std::size_t b = a + 1; b < ids.size(); ++b) {
            if (Value(ids[a]) == Value(ids[b])) {
                Refuse(messageSj, ids[b]);
                return false;
            }
        }
    }
    return true;
}

bool CPeerScreen::CheckAddressFree(int addressId) {
    const Address b = AddressOf(addressId);
    // m_peerScreen tells IsIpAddressUsed which screen's own stored peers to skip.
    if (!Data().IsIpAddressUsed(m_peerScreen, b[0], b[1], b[2], b[3]))
        return true;
    Refuse(DuplicateMessage(), addressId);
    return false;
}

// The caller picks which of the two fields gets the focus.
bool CPeerScreen::CheckAddressesDiffer(int addressId, int otherId, int focusId) {
    if (AddressOf(addressId) != AddressOf(otherId))
        return true;
    Refuse(DuplicateMessage(), focusId);
    return false;
}

bool CPeerScreen::CheckPeerAddresses(std::span<const Peer> peers) {
    // Duplicates within the screen are found before any clash with stored data. If peers 1 and 3
    // are connected with the same address and peer 2 is not, the refusal focuses peer 1's address.
    for (std::size_t a = 0; a < peers.size(); ++a) {
        if (!IsConnected(peers[a].usedId))
            continue;
        for (std::size_t b = a + 1; b < peers.size(); ++b) {
            if (IsConnected(peers[b].usedId) &&
                !CheckAddressesDiffer(peers[a].addressId, peers[b].addressId, peers[a].addressId))
                return false;
        }
    }
    // Only connected peers are checked against the stored data.
    for (const Peer& peer : peers)
        if (IsConnected(peer.usedId) && !CheckAddressFree(peer.addressId))
            return false;
    return true;
}
