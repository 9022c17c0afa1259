/*
 * Runs both directions of the cipher through one routine, which checks the sizes, makes a context
 * per call and turns a failed check or OpenSSL call into null. The two public functions differ
 * just in the direction flag they pass.
 */
#include "platform/codec/TripleDes.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>

namespace Platform {

namespace {

std::optional<std::string> Run(bool encrypt, std::string_view key, std::string_view iv, std::string_view in) {
    // OpenSSL takes lengths as int, and the 8 spare bytes for padding must fit in that range too.
    if (key.size() != 24 || iv.size() != 8 || in.size() > static_cast<size_t>(INT_MAX) - 8) return std::nullopt;
    if (!encrypt && (in.empty() || in.size() % 8 != 0)) return std::nullopt;
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!ctx) return std::nullopt;
    const auto* k = reinterpret_cast<const unsigned char*>(key.data());
    const auto* v = reinterpret_cast<const unsigned char*>(iv.data());
    if (EVP_CipherInit_ex(ctx.get(), EVP_des_ede3_cbc(), nullptr, k, v, encrypt ? 1 : 0) != 1) return std::nullopt;
    std::string out(in.size() + 8, '\0');  // padding adds at most one block
    int n = 0, last = 0;
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_CipherUpdate(ctx.get(), o, &n, reinterpret_cast<const unsigned char*>(in.data()),
                         static_cast<int>(in.size())) != 1)
        return std::nullopt;
    // Writes behind the n bytes of the update. Encrypting 8 bytes gives n = 8 and last = 8, so 16
    // in all; when decrypting, wrong padding makes this call fail.
    if (EVP_CipherFinal_ex(ctx.get(), o + n, &last) != 1) return std::nullopt;
    out.resize(static_cast<size_t>(n + last));
    return out;
}

}  // namespace

std::optional<std::string> TripleDesCbcEncrypt(std::string_view key, std::string_view iv, std::string_view plain) {
    return Run(true, key, iv, plain);
}

std::optional<std::string> TripleDesCbcDecrypt(std::string_view key, std::string_view iv, std::string_view data) {
    return Run(false, key, iv, data);
}

}  // namespace Platform
