/*
 * Checks the SHA-256 code against fixed digests in lower-case hex, and checks that feeding a text
 * in pieces gives the same result as hashing it in one call.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Sha256.h"

namespace {
struct Vector {
    std::string input;
    const char* digest;
};

// The published test vectors, and lengths around the 56- and 64-byte padding edges.
TEST(Sha256, MatchesKnownDigests) {
    // Padding adds one byte and an 8-byte length: 55 + 1 + 8 = 64 still fits one block, while 56
    // bytes need a second.
    const Vector vectors[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
        {std::string(55, 'x'), "d5e285683cd4efc02d021a5c62014694958901005d6f71e89e0989fac77e4072"},
        {std::string(56, 'x'), "04c26261370ee7541549d16dee320c723e3fd14671e66a099afe0a377c16888e"},
        {std::string(63, 'x'), "75220b47218278e656f2013bb8f0c455a25eaf01e86c64924e9d48d89776d6f2"},
        {std::string(64, 'x'), "7ce100971f64e7001e8fe5a51973ecdfe1ced42befe7ee8d5fd6219506b5393c"},
        {std::string(65, 'x'), "9537c5fdf120482f7d58d25e9ed583f52c02b4e304ea814db1633ad565aed7e9"},
    };
    // A failure prints the input's length, since one input has a million characters.
    for (const Vector& vector : vectors) EXPECT_EQ(Sha256::Hex(vector.input), vector.digest) << vector.input.size();
}

TEST(Sha256, PiecesGiveTheDigestOfTheWhole) {
    std::string text;
    for (int i = 0; i < 300; ++i) text += static_cast<char>('a' + i % 26);
    Sha256 pieces;
    // Seven does not divide 64, so pieces cross block edges: the tenth covers bytes 63 to 69. The
    // last holds only 6 bytes, because substr stops at the end of the text.
    for (std::size_t at = 0; at < text.size(); at += 7) pieces.Update(std::string_view(text).substr(at, 7));
    EXPECT_EQ(pieces.HexDigest(), Sha256::Hex(text));
}
}  // namespace
