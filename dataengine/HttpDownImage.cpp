/*
 * Fetches pictures one at a time into the local store and reports once at the end. DownImage and
 * DownImages set up the list, the result and the delegate; HttpDownImg starts one download,
 * Wc_completedEvent receives its outcome, and doEndUrl either starts the next or calls Finish. The
 * state of a run sits in the members, so one object serves one run at a time.
 */
#include "dataengine/HttpDownImage.h"

#include "dataengine/AsyncWebClient.h"
#include "dataengine/DataManage.h"
#include "dataengine/LogHelper.h"

namespace Zentro::Glimmark::DataEngine {

using Model::Ptr;
using Model::RespBase;

namespace {

Model::IDataPersistence* Store() { return DataManage::Current().Persistence().get(); }

}  // namespace

// The constructor is private, which make_shared cannot reach, hence the plain new.
std::shared_ptr<HttpDownImage> HttpDownImage::Create() { return std::shared_ptr<HttpDownImage>(new HttpDownImage()); }

void HttpDownImage::DownImage(const std::string& url, Completed completedEvent) {
    _images = {url};
    next_ = 0;
    _result = std::make_shared<RespBase>();
    _result->state(1);
    Model::IDataPersistence* store = Store();
    if (store) _result->resp(store->getFileNameByUrl(url).value_or(""));
    _result->desc(url);
    _completedEvent = std::move(completedEvent);
    if (store && store->checkFileByUrl(url)) {
        Finish();
        return;
    }
    HttpDownImg(url);
}

void HttpDownImage::DownImages(Completed completedEvent, Ptr<RespBase> result, std::vector<std::string> images) {
    // An empty list completes with the caller's result untouched, which may be null; the members
    // are not set.
    if (images.empty()) {
        if (completedEvent) completedEvent(result);
        return;
    }
    _images = std::move(images);
    next_ = 0;
    _completedEvent = std::move(completedEvent);
    _result = result ? std::move(result) : std::make_shared<RespBase>();
    HttpDownImg(_images[0]);
}

void HttpDownImage::HttpDownImg(const std::string& url) {
    Model::IDataPersistence* store = Store();
    std::optional<std::string> file = store ? store->getFileNameByUrl(url) : std::nullopt;
    _url = url;
    _filename = file.value_or("");
    if (!file) {
        // Without a store a picture has nowhere to go.
        doEndUrl(std::nullopt);
        return;
    }
    // Set only once a download really starts. On the early return above, the caller's own pointer
    // still holds the object.
    self_ = shared_from_this();
    AsyncWebClient wc;
    wc.completedEvent().Subscribe(
        [self = self_](bool ok, int32_t webState, const std::optional<std::string>& msg, const std::any& sender) {
            self->Wc_completedEvent(ok, webState, msg, sender);
        });
    wc.downLoadFile(url, _filename);
}

void HttpDownImage::Wc_completedEvent(bool isSuccess, int32_t, const std::optional<std::string>&, const std::any&) {
    doEndUrl(isSuccess ? std::optional<std::string>(_url) : std::nullopt);
}

void HttpDownImage::doEndUrl(const std::optional<std::string>& url) {
    // Moving self_ into a local breaks the object's hold on itself, yet keeps it alive until this
    // method returns. If another picture follows, HttpDownImg sets self_ again.
    std::shared_ptr<HttpDownImage> keep = std::move(self_);
    Model::IDataPersistence* store = Store();
    // A reported success is not enough: the store must also find the file, otherwise the run ends
    // as failed.
    if (!url || url->empty() || !store || !store->checkFileByUrl(*url)) {
        _result->resp(std::string());
        Log::LogHelper::Debug("fail url:{0},picture not stored", _url);
        Finish();
        return;
    }
    // With three pictures, next_ becomes 1 and then 2, starting _images[1] and _images[2]; at 3
    // the run is complete.
    if (++next_ < _images.size()) {
        HttpDownImg(_images[next_]);
        return;
    }
    _result->state(1);
    _result->error(std::string());
    _result->desc(std::string());
    _result->errorPath(nullptr);
    Finish();
}

void HttpDownImage::Finish() {
    // The delegate leaves the member before it is called, so a callback that starts a new run on
    // this object does not have its own delegate cleared afterwards.
    Completed done = std::move(_completedEvent);
    _completedEvent = nullptr;
    if (done) done(_result);
}

}  // namespace Zentro::Glimmark::DataEngine
