#pragma once
// Pictures named in the design data, fetched one after another into the local store. The first
// failure ends the list; the caller (the login) goes on either way.
#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dataengine/HttpUserBase.h"

namespace Zentro::Glimmark::DataEngine {

class HttpDownImage : public HttpUserBase, public std::enable_shared_from_this<HttpDownImage> {
public:
    using Completed = HttpCompletedEventHandler<Model::RespBase>;

    // The object must be held by a shared pointer: it keeps itself alive until its completion ran.
    static std::shared_ptr<HttpDownImage> Create();

    // One picture: completes at once with desc = the address when it is already stored.
    void DownImage(const std::string& url, Completed completedEvent);
    // The list in order, then `result`; a failure completes with no resp and stops the list.
    void DownImages(Completed completedEvent, Model::Ptr<Model::RespBase> result, std::vector<std::string> images);

    void HttpDownImg(const std::string& url);
    void Wc_completedEvent(bool isSuccess, int32_t webState, const std::optional<std::string>& msg,
                           const std::any& sender);
    void doEndUrl(const std::optional<std::string>& url);

private:
    HttpDownImage() = default;
    void Finish();

    std::vector<std::string> _images;
    size_t next_ = 0;
    Completed _completedEvent;
    Model::Ptr<Model::RespBase> _result;
    std::string _url;
    std::string _filename;
    std::shared_ptr<HttpDownImage> self_;  // set while a download is under way
};

}  // namespace Zentro::Glimmark::DataEngine
