/*
 * Reads and writes values under HKEY_CURRENT_USER. openKey yields the key that the other methods
 * take and close releases. Reads ask for type and size first and fetch the data in a second call,
 * then report a status beside the value; writes and deletions return the Windows error code, zero
 * for success.
 */
#include "platform/win32/impl.h"

namespace platform::win32 {
namespace {

HKEY toKey(RawHandle key) { return reinterpret_cast<HKEY>(key); }

class Win32Registry final : public Registry {
public:
    Result<Owned<Registry>> openKey(const std::string& path, bool create) override {
        // Paths are relative to the root; the system refuses a leading backslash.
        const std::wstring relative = widen(path.starts_with('\\') ? path.substr(1) : path);
        HKEY key = nullptr;
        // Creating opens a key that is already there and otherwise makes it along with any missing
        // parents; plain opening fails if the key is absent. Registry calls return their error
        // directly, so rc is used rather than GetLastError.
        const LONG rc = create ? RegCreateKeyExW(HKEY_CURRENT_USER, relative.c_str(), 0, nullptr, 0,
                                                 KEY_ALL_ACCESS, nullptr, &key, nullptr)
                               : RegOpenKeyExW(HKEY_CURRENT_USER, relative.c_str(), 0, KEY_ALL_ACCESS, &key);
        if (rc != ERROR_SUCCESS) return {{}, sysError(static_cast<DWORD>(rc))};
        return {{*this, reinterpret_cast<RawHandle>(key)}, {}};
    }

    RegRead<std::int32_t> readInteger(RawHandle key, const std::string& name) override {
        const std::wstring wname = widen(name);
        DWORD type = 0, size = 0;
        if (const LONG rc = query(key, wname, &type, nullptr, &size); rc != ERROR_SUCCESS) return failure<std::int32_t>(rc);
        // The stored type does not guarantee the length, so both are checked before four bytes are
        // read into value. The query itself worked, hence the code 0 beside wrongType.
        if (type != REG_DWORD || size != sizeof(DWORD)) return {ReadStatus::wrongType, 0, 0};
        DWORD value = 0;
        if (const LONG rc = query(key, wname, &type, reinterpret_cast<BYTE*>(&value), &size); rc != ERROR_SUCCESS)
            return failure<std::int32_t>(rc);
        return {ReadStatus::ok, static_cast<std::int32_t>(value), 0};
    }

    RegRead<std::string> readString(RawHandle key, const std::string& name) override {
        const std::wstring wname = widen(name);
        DWORD type = 0, size = 0;
        if (const LONG rc = query(key, wname, &type, nullptr, &size); rc != ERROR_SUCCESS) return failure<std::string>(rc);
        // Expandable strings read as stored, unexpanded.
        if (type != REG_SZ && type != REG_EXPAND_SZ) return {ReadStatus::wrongType, {}, 0};
        // The size is in bytes and may be odd, so the division rounds down and the extra character
        // makes up for it: 7 bytes give 4 characters, which is room for 8. If the value grows
        // between the two calls, the second one fails and the read is reported as failed.
        std::wstring value(size / sizeof(wchar_t) + 1, L'\0');
        if (const LONG rc = query(key, wname, &type, reinterpret_cast<BYTE*>(value.data()), &size); rc != ERROR_SUCCESS)
            return failure<std::string>(rc);
        // Stored strings need not end in a zero, and may hold more than one.
        value.resize(size / sizeof(wchar_t));
        // Cuts at the first zero. "abc" stored with its terminator is 8 bytes, so 4 characters,
        // cut here to 3; stored without one it is 6 bytes and already 3.
        value.resize(std::wstring_view(value.c_str()).size());
        return {ReadStatus::ok, narrow(value), 0};
    }

    long writeInteger(RawHandle key, const std::string& name, std::int32_t value) override {
        const DWORD data = static_cast<DWORD>(value);
        return RegSetValueExW(toKey(key), widen(name).c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&data),
                              sizeof data);
    }

    long writeString(RawHandle key, const std::string& name, const std::string& value) override {
        const std::wstring data = widen(value);
        // The length is in bytes and must count the terminating zero: "abc" is written as 8 bytes.
        return RegSetValueExW(toKey(key), widen(name).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(data.c_str()),
                              static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t)));
    }

    long deleteValue(RawHandle key, const std::string& name) override {
        return RegDeleteValueW(toKey(key), widen(name).c_str());
    }

    void close(RawHandle key) override { RegCloseKey(toKey(key)); }

private:
    static LONG query(RawHandle key, const std::wstring& name, DWORD* type, BYTE* data, DWORD* size) {
        return RegQueryValueExW(toKey(key), name.c_str(), nullptr, type, data, size);
    }

    // Singles out a value that does not exist, which a caller may meet in normal use, from other
    // errors. The Windows code is kept in both cases.
    template <class T>
    static RegRead<T> failure(LONG rc) {
        return {rc == ERROR_FILE_NOT_FOUND ? ReadStatus::missing : ReadStatus::failed, T{}, rc};
    }
};

}  // namespace

Registry& registry() {
    static Win32Registry instance;
    return instance;
}

}  // namespace platform::win32
