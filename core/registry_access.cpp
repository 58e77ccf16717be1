#include "core/registry_access.h"

#include "base/command_path.h"

namespace {

platform::Registry& registry() { return platform::os().registry; }

}  // namespace

bool TRegistry::OpenKey(const std::string& path, bool canCreate) {
    // The old key goes first: after a failed open key_ is empty, so later writes throw instead of
    // landing in the previous key.
    CloseKey();
    auto opened = registry().openKey(path, canCreate);
    if (!opened.ok()) return false;
    key_ = std::move(opened.value);
    return true;
}

std::int32_t TRegistry::ReadInteger(const std::string& name) {
    const auto read = registry().readInteger(key_.get(), name);
    if (read.status == platform::ReadStatus::ok) return read.value;
    if (read.status == platform::ReadStatus::wrongType) throw ERegistryException("Invalid data type for '" + name + "'");
    // Reached for a missing value as well as for a failed read.
    throw ERegistryException("Failed to get data for '" + name + "'");
}

std::string TRegistry::ReadString(const std::string& name) {
    const auto read = registry().readString(key_.get(), name);
    switch (read.status) {
        case platform::ReadStatus::ok: return read.value;
        case platform::ReadStatus::missing: return {};
        case platform::ReadStatus::wrongType: throw ERegistryException("Invalid data type for '" + name + "'");
        default: throw ERegistryException("Failed to get data for '" + name + "'");
    }
}

void TRegistry::WriteInteger(const std::string& name, std::int32_t value) {
    // Without an open key the platform call is skipped and the caller gets the same exception as
    // for a refused write.
    if (!key_ || registry().writeInteger(key_.get(), name, value) != 0) {
        throw ERegistryException("Failed to set data for '" + name + "'");
    }
}

void TRegistry::WriteString(const std::string& name, const std::string& value) {
    if (!key_ || registry().writeString(key_.get(), name, value) != 0) {
        throw ERegistryException("Failed to set data for '" + name + "'");
    }
}

bool TRegistry::DeleteValue(const std::string& name) {
    return key_ && registry().deleteValue(key_.get(), name) == 0;
}

std::string AutorunValue(const std::string& exePath) { return "\"" + exePath + "\""; }

bool AutorunValueMatches(const std::string& value, const std::string& exePath) {
    return platform::os().module.samePath(std::string(base::CommandPath(std::string_view(value))), exePath);
}
