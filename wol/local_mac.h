#pragma once
// This computer's network address, as NetBIOS reports it.

#include <string>

// The address of the first network adapter, "XX:XX:XX:XX:XX:XX"; the next
// adapter is asked only while the answer is all zeros. Empty when the first
// adapter asked does not answer, or NetBIOS is missing.
std::string GetFirstAdapterMac();
