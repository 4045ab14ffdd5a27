// One download of the asset downloader: its address, how to deliver it and its attempts.
#pragma once

#include <functional>
#include <string>

namespace VantorSDK {

// How a download ended: ok with the text (or the cache file's path), or not with a reason.
struct DownloadResult {
    bool ok = false;
    std::string content;
    std::string error;
    int status = 0;
};
using DownloadCallback = std::function<void(const DownloadResult&)>;

class DownloadTask {
public:
    std::string url;
    DownloadCallback callback;  // the first requester's; later ones wait in the downloader's list
    float delay = 0;            // accepted and kept, not used
    int retry = 0;              // further attempts allowed after a failure
    std::string hashKey;        // Md5Sum(url): names the cache file
    bool isContent = true;      // text, or a file in the cache
    bool disableCache = false;  // sent without the 100-continue expectation

    // The downloader's own bookkeeping.
    std::string taskKey;  // a text and a file request of one address are separate tasks
    int attempts = 0;
    double notBefore = 0;  // unscaled game seconds before which the next attempt waits
    bool running = false;
};

}  // namespace VantorSDK
