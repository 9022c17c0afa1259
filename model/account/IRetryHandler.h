#pragma once
// The retry of one failed request, handed to a message box.
namespace Zentro::Glimmark::Model {

class IRetryHandler {
public:
    virtual ~IRetryHandler() = default;

    // Sends the failed request again, marked as a retry, with a fresh time and token.
    virtual void Retry() = 0;
};

}  // namespace Zentro::Glimmark::Model
