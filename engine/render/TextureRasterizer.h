// Rasterizes vector art on worker threads (or on the caller's when it cannot wait), through the raster cache.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/TextureRasterCache.h"

namespace engine {

// A job turns art into pixels at one size: the raster cache's copy when it has a sound one, else a
// fresh raster (which the caller may Keep in the cache once it has used it). Jobs run in the order given, on as many workers as
// the program may use cores (less one, at least one, at most four). The renderer's textures are
// made from the pixels on the main thread; nothing here touches the renderer.
class TextureRasterizer {
public:
    using Art = std::shared_ptr<const std::vector<uint8_t>>;
    struct Job;
    using JobPtr = std::shared_ptr<Job>;

    // Queues a job; its pixels are taken with Take. cacheOnly: the job only reads the cache (an
    // empty raster when it has no copy).
    static JobPtr Start(Art art, uint64_t contentHash, int width, int height, bool cacheOnly = false);
    // The job's pixels (once), running it here if no worker has begun it, else waiting for it; an empty
    // raster (width 0) when the art cannot be drawn. fresh: whether the pixels were drawn, not read.
    static TextureRasterCache::Pixels Take(const JobPtr& job, bool* fresh = nullptr);
    // The same without a job, on this thread.
    static TextureRasterCache::Pixels Run(const Art& art, uint64_t contentHash, int width, int height,
                                          bool* fresh = nullptr);
    // Writes the raster asked for at width × height to the cache, on a worker (nothing without a folder).
    static void Keep(uint64_t contentHash, int width, int height, TextureRasterCache::Pixels pixels);
    // Whether the job has finished (its pixels can be taken without waiting).
    static bool Done(const JobPtr& job);
    // Lets go of the job's pixels (a queued job is not run); Take then gives an empty raster.
    static void Discard(const JobPtr& job);
    // Waits until every queued job has finished (the cache files written).
    static void Drain();
    // How many workers the pool runs (started on first use).
    static int workerCount();
    // How many jobs Start has queued since the program began (for checks of what is made ahead).
    static uint64_t queuedCount();
};

}  // namespace engine
