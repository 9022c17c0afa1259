#include "platform/codec/Md5.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace Platform {

namespace {

// Fetched once: OpenSSL 3 would otherwise look the algorithm up again on every digest, which costs
// more than hashing a request body. Kept to the end of the process.
const EVP_MD* Md5Method() {
    static const EVP_MD* md = [] {
        const EVP_MD* fetched = EVP_MD_fetch(nullptr, "MD5", nullptr);
        return fetched ? fetched : EVP_md5();
    }();
    return md;
}

// One context per thread, reset for each digest: every request takes a few digests.
EVP_MD_CTX* Context() {
    thread_local std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    return ctx.get();
}

}  // namespace

Md5Bytes Md5Digest(std::string_view bytes) {
    Md5Bytes digest{};
    unsigned int size = 0;
    EVP_MD_CTX* ctx = Context();
    if (!ctx || EVP_DigestInit_ex2(ctx, Md5Method(), nullptr) != 1 ||
        EVP_DigestUpdate(ctx, bytes.data(), bytes.size()) != 1 || EVP_DigestFinal_ex(ctx, digest.data(), &size) != 1 ||
        size != digest.size())
        throw std::runtime_error("MD5 digest failed");
    return digest;
}

}  // namespace Platform
