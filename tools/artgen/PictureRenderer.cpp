/*
 * Draws pictures into cairo surfaces and writes them as PNG files, many at a time. The worker
 * threads share one counter that hands out picture indexes and one mutex-guarded failure text,
 * which is thrown on the calling thread after all of them have joined.
 */
#include "tools/artgen/PictureRenderer.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

namespace artgen {
namespace {

struct ContextDeleter {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};

void writePng(cairo_surface_t* surface, const std::filesystem::path& path) {
    if (cairo_surface_write_to_png(surface, path.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

unsigned workerCount(std::size_t jobs) {
    // hardware_concurrency may return 0 when the count is unknown.
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    // 100 pictures on 16 cores get 8 threads, 3 pictures get 3, and none get none.
    return static_cast<unsigned>(std::min<std::size_t>({jobs, cores, 8}));
}

}  // namespace

Surface PictureRenderer::render(const Picture& picture) {
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width, picture.height));
    std::unique_ptr<cairo_t, ContextDeleter> cr(cairo_create(surface.get()));
    picture.draw(cr.get(), picture.width, picture.height);
    // A cairo context keeps its first error, so one check after drawing covers all the calls.
    const cairo_status_t status = cairo_status(cr.get());
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(picture.file + ": " + cairo_status_to_string(status));
    }
    cairo_surface_flush(surface.get());
    return surface;
}

void PictureRenderer::renderAll(const std::vector<Picture>& pictures, const std::filesystem::path& outDir) {
    for (const auto& picture : pictures)
        std::filesystem::create_directories((outDir / picture.file).parent_path());

    std::atomic<std::size_t> next{0};
    std::mutex failureMutex;
    std::string failure;
    auto work = [&] {
        // The atomic increment gives each index to one thread only.
        for (std::size_t i = next++; i < pictures.size(); i = next++) {
            try {
                writePng(render(pictures[i]).get(), outDir / pictures[i].file);
            } catch (const std::exception& error) {
                // An exception leaving a thread's function would end the process, so its text is
                // kept and the thread goes on with the next picture.
                std::lock_guard lock(failureMutex);
                if (failure.empty()) failure = error.what();
            }
        }
    };
    std::vector<std::thread> workers;
    for (unsigned i = 0; i < workerCount(pictures.size()); ++i) workers.emplace_back(work);
    for (auto& worker : workers) worker.join();
    if (!failure.empty()) throw std::runtime_error(failure);
}

}  // namespace artgen
