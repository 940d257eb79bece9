#pragma once

#include <cstdint>
#include <cstring>
#include <string>

// A running FNV-1a hash of plain values: tells cheaply whether what a frame
// would draw differs from the last one.
class StateHash {
public:
    template <class T>
    void Add(const T& value) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char byte : bytes) Byte(byte);
    }
    // A pointer counts by its address: the same object drawn again hashes the same.
    template <class T>
    void Add(T* pointer) {
        Add(reinterpret_cast<std::uintptr_t>(pointer));
    }
    void Add(const std::string& text) {
        Add(text.size());
        for (char c : text) Byte(static_cast<unsigned char>(c));
    }
    std::uint64_t value() const { return hash_; }

private:
    void Byte(unsigned char byte) { hash_ = (hash_ ^ byte) * 1099511628211ull; }
    std::uint64_t hash_ = 14695981039346656037ull;
};
