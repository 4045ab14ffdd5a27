#include "engine/render/TextureRasterizer.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>

#include <SDL2/SDL_image.h>

#include "engine/render/SdlBackend.h"

namespace engine {

struct TextureRasterizer::Job {
    enum class State { Queued, Running, Done };
    Art art;
    uint64_t contentHash = 0;
    int width = 0;
    int height = 0;
    std::mutex lock;
    std::condition_variable done;
    State state = State::Queued;
    bool discarded = false;
    bool fresh = false;      // drawn here, not read from the cache
    bool cacheOnly = false;  // only the cache's copy is wanted
    TextureRasterCache::Pixels pixels;
};

namespace {

std::atomic<uint64_t> queuedJobs{0};

int UsableCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    int cores = 0;
    if (sched_getaffinity(0, sizeof set, &set) == 0) cores = CPU_COUNT(&set);
    if (cores <= 0) cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 1, 4);  // the main thread draws (and rasterizes what it waits for)
}

// Fresh pixels, or nothing when the art cannot be drawn at that size.
TextureRasterCache::Pixels Draw(const TextureRasterizer::Art& art, int width, int height) {
    // Bytes with no SVG element are not handed to the picture library, whose SVG reader keeps a
    // little of every parse that fails.
    static constexpr std::string_view kSvgTag = "<svg";
    if (!art || std::search(art->begin(), art->end(), kSvgTag.begin(), kSvgTag.end()) == art->end()) return {};
    SDL_RWops* rw = SDL_RWFromConstMem(art->data(), static_cast<int>(art->size()));
    SDL_Surface* drawn = rw ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr;
    if (rw) SDL_RWclose(rw);
    SDL_Surface* converted = drawn ? SDL_ConvertSurfaceFormat(drawn, SdlBackend::kFormat, 0) : nullptr;
    if (drawn) SDL_FreeSurface(drawn);
    if (!converted) return {};
    TextureRasterCache::Pixels out;
    width = converted->w;  // the picture library may round the size asked for its own way
    height = converted->h;
    if (width > 0 && height > 0) {
        out.width = width;
        out.height = height;
        out.argb.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
        for (int y = 0; y < height; ++y)
            std::memcpy(out.argb.data() + static_cast<size_t>(y) * static_cast<size_t>(width),
                        static_cast<const uint8_t*>(converted->pixels) + static_cast<ptrdiff_t>(y) * converted->pitch,
                        static_cast<size_t>(width) * 4);
    }
    SDL_FreeSurface(converted);
    return out;
}

// The workers: rasters first, in the order asked; cache files of the rasters drawn are written when no
// raster waits, and all of them before the program ends (a raster not yet begun then is dropped).
class Pool {
public:
    // Never destroyed: a worker still rasterizing when the program ends must not find the pool gone.
    // The end only waits for the cache files (see End).
    static Pool& Get() {
        static Pool* pool = new Pool;
        static Ender ender;
        return *pool;
    }

    void Push(TextureRasterizer::JobPtr job) {
        {
            std::lock_guard guard(lock_);
            StartWorkers();
            jobs_.push_back(std::move(job));
            ++pending_;
        }
        wake_.notify_one();
    }

    void PushWrite(uint64_t contentHash, int keyWidth, int keyHeight, TextureRasterCache::Pixels pixels) {
        {
            std::lock_guard guard(lock_);
            StartWorkers();
            writes_.push_back({contentHash, keyWidth, keyHeight, std::move(pixels)});
            ++pending_;
        }
        wake_.notify_one();
    }

    void Drain() {
        std::unique_lock guard(lock_);
        idle_.wait(guard, [&] { return pending_ == 0; });
    }

    int size() {
        std::lock_guard guard(lock_);
        return static_cast<int>(workers_.size());
    }

    // At the program's end: rasters not begun are dropped, the cache files still queued are written,
    // idle workers stop. A raster under way is not waited for (nobody will draw it).
    void End() {
        std::unique_lock guard(lock_);
        stop_ = true;
        pending_ -= jobs_.size();
        jobs_.clear();
        wake_.notify_all();
        // The workers may be busy with art nobody will draw: write the files here.
        while (!writes_.empty()) {
            Write write = std::move(writes_.front());
            writes_.pop_front();
            --pending_;
            guard.unlock();
            TextureRasterCache::Write(write.contentHash, write.keyWidth, write.keyHeight, write.pixels);
            guard.lock();
        }
        written_.wait(guard, [&] { return writing_ == 0; });
    }

    // Runs the job unless another thread has taken it.
    static void RunIfQueued(TextureRasterizer::Job& job) {
        {
            std::lock_guard guard(job.lock);
            if (job.state != TextureRasterizer::Job::State::Queued) return;
            job.state = TextureRasterizer::Job::State::Running;
        }
        auto kept = TextureRasterCache::Read(job.contentHash, job.width, job.height);
        const bool fresh = !kept;
        TextureRasterCache::Pixels pixels = kept            ? std::move(*kept)
                                            : job.cacheOnly ? TextureRasterCache::Pixels{}
                                                            : Draw(job.art, job.width, job.height);
        {
            std::lock_guard guard(job.lock);
            if (!job.discarded) job.pixels = std::move(pixels);
            job.fresh = fresh;
            job.state = TextureRasterizer::Job::State::Done;
        }
        job.done.notify_all();
    }

private:
    struct Ender {
        ~Ender() { Get().End(); }
    };
    struct Write {
        uint64_t contentHash;
        int keyWidth, keyHeight;
        TextureRasterCache::Pixels pixels;
    };

    void StartWorkers() {
        if (workers_.empty())
            for (int i = 0; i < UsableCores(); ++i)
                workers_.emplace_back([this] {
                    Work();
                    // The picture library keeps each thread's last error text until told.
                    SDL_TLSCleanup();
                });
    }

    void Work() {
        for (;;) {
            TextureRasterizer::JobPtr job;
            std::optional<Write> write;
            {
                std::unique_lock guard(lock_);
                wake_.wait(guard, [&] { return stop_ || !jobs_.empty() || !writes_.empty(); });
                if (!jobs_.empty()) {
                    job = std::move(jobs_.front());
                    jobs_.pop_front();
                } else if (!writes_.empty()) {
                    write = std::move(writes_.front());
                    writes_.pop_front();
                    ++writing_;
                } else {
                    return;  // ending, nothing left to write
                }
            }
            if (job) RunIfQueued(*job);
            if (write) TextureRasterCache::Write(write->contentHash, write->keyWidth, write->keyHeight, write->pixels);
            std::lock_guard guard(lock_);
            if (write && --writing_ == 0 && writes_.empty()) written_.notify_all();
            if (--pending_ == 0) idle_.notify_all();
        }
    }

    std::mutex lock_;
    std::condition_variable wake_, idle_, written_;
    std::deque<TextureRasterizer::JobPtr> jobs_;
    std::deque<Write> writes_;
    std::vector<std::thread> workers_;
    size_t pending_ = 0;
    int writing_ = 0;
    bool stop_ = false;
};

}  // namespace

TextureRasterizer::JobPtr TextureRasterizer::Start(Art art, uint64_t contentHash, int width, int height,
                                                   bool cacheOnly) {
    auto job = std::make_shared<Job>();
    job->cacheOnly = cacheOnly;
    job->art = std::move(art);
    job->contentHash = contentHash;
    job->width = width;
    job->height = height;
    if (!job->art || job->art->empty() || width <= 0 || height <= 0) {
        job->state = Job::State::Done;
        return job;
    }
    queuedJobs.fetch_add(1, std::memory_order_relaxed);
    Pool::Get().Push(job);
    return job;
}

TextureRasterCache::Pixels TextureRasterizer::Take(const JobPtr& job, bool* fresh) {
    if (fresh) *fresh = false;
    if (!job) return {};
    Pool::RunIfQueued(*job);
    std::unique_lock guard(job->lock);
    job->done.wait(guard, [&] { return job->state == Job::State::Done; });
    if (fresh) *fresh = job->fresh && job->pixels.width > 0;
    job->fresh = false;
    return std::move(job->pixels);
}

void TextureRasterizer::Keep(uint64_t contentHash, int width, int height, TextureRasterCache::Pixels pixels) {
    if (pixels.width > 0 && !TextureRasterCache::folder().empty())
        Pool::Get().PushWrite(contentHash, width, height, std::move(pixels));
}

TextureRasterCache::Pixels TextureRasterizer::Run(const Art& art, uint64_t contentHash, int width, int height,
                                                  bool* fresh) {
    if (fresh) *fresh = false;
    auto job = std::make_shared<Job>();
    job->art = art;
    job->contentHash = contentHash;
    job->width = width;
    job->height = height;
    if (!art || art->empty() || width <= 0 || height <= 0) return {};
    return Take(job, fresh);
}

bool TextureRasterizer::Done(const JobPtr& job) {
    if (!job) return true;
    std::lock_guard guard(job->lock);
    return job->state == Job::State::Done;
}

void TextureRasterizer::Discard(const JobPtr& job) {
    if (!job) return;
    std::lock_guard guard(job->lock);
    job->discarded = true;
    job->pixels = {};
    if (job->state == Job::State::Queued) job->state = Job::State::Done;
}

void TextureRasterizer::Drain() { Pool::Get().Drain(); }
int TextureRasterizer::workerCount() { return Pool::Get().size(); }
uint64_t TextureRasterizer::queuedCount() { return queuedJobs.load(std::memory_order_relaxed); }

}  // namespace engine
