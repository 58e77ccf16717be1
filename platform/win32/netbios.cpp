/*
 * Runs a NetBIOS command by copying the caller's block into a system NCB, calling Netbios, which
 * is looked up at first use, and returning its code.
 */
#include "platform/win32/impl.h"

#include <nb30.h>

#include <cstring>

namespace platform::win32 {

// Command and return codes cross this interface unconverted, so the platform's numbers must equal
// those of nb30.h.
static_assert(ncbEnum == NCBENUM && ncbReset == NCBRESET && ncbAstat == NCBASTAT);
static_assert(nrcGoodRet == NRC_GOODRET && nrcIncomp == NRC_INCOMP);

namespace {

class Win32NetBios final : public NetBios {
public:
    std::uint8_t netbios(Ncb& block) override {
        static const auto call = systemFunction<decltype(&Netbios)>(L"netapi32.dll", "Netbios");
        if (!call) return NRC_OPENERR;  // "NetBIOS not loaded"
        NCB ncb{};
        ncb.ncb_command = block.command;
        ncb.ncb_lana_num = block.lana;
        std::memcpy(ncb.ncb_callname, block.callName, sizeof ncb.ncb_callname);
        // The buffer is lent, not copied: the reply lands directly in the caller's block. An empty
        // one goes out as null with length 0, for commands that carry no data.
        ncb.ncb_buffer = block.buffer.empty() ? nullptr : block.buffer.data();
        ncb.ncb_length = static_cast<WORD>(block.buffer.size());
        return call(&ncb);
    }
};

}  // namespace

NetBios& netbios() {
    static Win32NetBios instance;
    return instance;
}

}  // namespace platform::win32
