/*
 * Writes a clip into a Matroska file on a background thread while another thread hands packets
 * over. Recording and the writing thread share one Shared: push() queues under its lock and wakes
 * the Writer, which swaps the whole queue out and writes it through ClipFile with the lock
 * released, so a slow disk does not hold up push(). The Writer takes the pre-roll first, then
 * batches until the clip is told to end, a write fails or the length limit is passed. finish()
 * then closes the file and settles the state that status() and error() read under the same lock.
 */
#include "Recording.h"

#include "EndingThreads.h"
#include "Log.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/error.h>
}

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace camera {

// Held through a shared_ptr by both the Recording and its writing thread, so it lasts until the
// later of the two is done. The lock guards the other members.
struct Recording::Shared
{
    std::mutex lock;
    std::condition_variable wake;
    std::deque<KeptPacket> waiting;
    std::size_t waitingBytes = 0;
    bool ending = false; // stopped, or the stream ended: write what waits, then close
    Status status;
    QString error;

    // Takes the lock itself, and the mutex is not recursive, so a caller must not hold it.
    void end(State state, const QString &why = {})
    {
        const std::lock_guard guard(lock);
        status.state = state;
        error = why;
    }
};

namespace {

// Clusters of a second at most, each flushed to the file as it closes: a failure (a full disk) costs no
// more than the last second, and what is before it plays.
constexpr const char *clusterMilliseconds = "1000";

// The output file and its streams; closing writes its index, where the disk lets it.
class ClipFile
{
public:
    // After close() pb is null again, so the file is closed here only when open() failed part way;
    // the context is freed either way.
    ~ClipFile()
    {
        if (!output_)
            return;
        if (output_->pb)
            avio_closep(&output_->pb);
        avformat_free_context(output_);
    }

    int open(const QString &path, const StreamLayout &layout)
    {
        int result = avformat_alloc_output_context2(&output_, nullptr, "matroska", nullptr);
        if (result < 0)
            return result;
        // The tracks come before avio_open, so a layout that cannot be used fails before anything
        // is made at the path.
        if ((result = addTrack(layout.video, videoOut_, videoBase_)) < 0
            || (result = addTrack(layout.audio, audioOut_, audioBase_)) < 0)
            return result;
        if ((result = avio_open(&output_->pb, QFile::encodeName(path).constData(), AVIO_FLAG_WRITE)) < 0)
            return result;
        output_->flags |= AVFMT_FLAG_FLUSH_PACKETS;
        AVDictionary *options = nullptr;
        av_dict_set(&options, "cluster_time_limit", clusterMilliseconds, 0);
        result = avformat_write_header(output_, &options);
        av_dict_free(&options);
        return result;
    }

    // `origin`: the clip's time 0 on the stream's clock. Packets come in the order received; a time
    // stamp that does not follow its track's last one is moved just after it (the file needs them in order).
    int write(KeptPacket &kept, double origin)
    {
        const int out = kept.video ? videoOut_ : audioOut_;
        // A track the layout lacks keeps index -1; its packets are passed over as a success, not
        // an error.
        if (out < 0)
            return 0;
        AVPacket &packet = *kept.packet;
        const AVRational base = kept.video ? videoBase_ : audioBase_;
        // Read from the stream here because writing the header may replace the time base that
        // addTrack() asked for.
        const AVRational fileBase = output_->streams[out]->time_base;
        const auto toFile = [&](double seconds) { return std::llround(seconds / av_q2d(fileBase)); };
        std::int64_t &last = kept.video ? lastVideo_ : lastAudio_;
        // With a file base of 1/1000, a packet 2.5 s after the origin gets 2500; if its track's
        // last stamp was already 2500, it gets 2501. The last stamps start at -1, so a first stamp
        // of 0 stands.
        std::int64_t stamp = toFile(kept.seconds - origin);
        if (stamp <= last)
            stamp = last + 1;
        last = stamp;
        packet.pts = packet.dts = stamp;
        // From the stream's ticks to the file's: 3600 ticks of 1/90000 become 40 of 1/1000.
        packet.duration = packet.duration > 0 ? std::llround(packet.duration * av_q2d(base) / av_q2d(fileBase)) : 0;
        packet.stream_index = out;
        packet.pos = -1;
        return av_write_frame(output_, &packet);
    }

    // The file is closed even when the trailer fails, and the trailer's error, being the earlier
    // one, is returned first.
    int close()
    {
        const int result = av_write_trailer(output_);
        const int closed = avio_closep(&output_->pb);
        return result < 0 ? result : closed;
    }

private:
    int addTrack(const StreamLayout::Track &track, int &index, AVRational &base)
    {
        if (!track.parameters)
            return 0;
        AVStream *stream = avformat_new_stream(output_, nullptr);
        if (!stream)
            return AVERROR(ENOMEM);
        const int result = avcodec_parameters_copy(stream->codecpar, track.parameters.get());
        stream->codecpar->codec_tag = 0; // the file's own tag for the codec
        stream->time_base = {1, 1000};
        index = stream->index;
        base = track.timeBase;
        return result;
    }

    AVFormatContext *output_ = nullptr;
    int videoOut_ = -1;
    int audioOut_ = -1;
    AVRational videoBase_{1, 1};
    AVRational audioBase_{1, 1};
    std::int64_t lastVideo_ = -1;
    std::int64_t lastAudio_ = -1;
};

Recording::State failureState(int error)
{
    return error == AVERROR(ENOSPC) ? Recording::State::DiskFull : Recording::State::WriteFailed;
}

class Writer
{
public:
    Writer(Recording::Shared &shared, double askedAt)
        : shared_(shared)
        , askedAt_(askedAt)
    {
    }

    void run(const QString &path, const StreamLayout &layout, std::vector<KeptPacket> preRoll)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (const int result = file_.open(path, layout); result < 0) {
            shared_.end(Recording::State::NotStarted, ff::err2str(result));
            return;
        }
        bool going = writeAll(preRoll);
        while (going) {
            std::deque<KeptPacket> batch;
            bool ending = false;
            {
                std::unique_lock guard(shared_.lock);
                shared_.wake.wait(guard, [this] { return shared_.ending || !shared_.waiting.empty(); });
                batch.swap(shared_.waiting);
                shared_.waitingBytes = 0;
                ending = shared_.ending;
            }
            // push() refuses packets once ending is set, and ending was read under the same lock
            // as the swap, so the batch taken then is the last one. It is written before ending is
            // looked at.
            going = writeAll(batch) && !ending;
        }
        finish();
    }

private:
    // False means the clip is over, by a write error or by the length limit; failed_ tells them
    // apart, staying 0 for the limit.
    template<typename Packets>
    bool writeAll(Packets &packets)
    {
        for (KeptPacket &kept : packets) {
            if (!started_ && !kept.key)
                continue; // a clip begins with a key picture, and its sound with it
            if (!started_) {
                started_ = true;
                origin_ = kept.seconds;
            }
            if (kept.seconds < origin_)
                continue;
            // Asked for at 1000 s, a packet stamped 1300 is still written and the first one later
            // than that ends the clip.
            if (kept.seconds > askedAt_ + double(Recording::maxLength.count()))
                return false;
            if (const int result = file_.write(kept, origin_); result < 0) {
                failed_ = result;
                return false;
            }
            if (kept.video)
                noteWritten(kept.seconds);
        }
        return true;
    }

    // Asked for at 100 s with the first key picture at 94.5, the pre-roll is 5.5 s; a picture at
    // 102 makes the length 7.5. A clip whose first key picture comes after the asking has a
    // pre-roll of 0.
    void noteWritten(double seconds)
    {
        const std::lock_guard guard(shared_.lock);
        shared_.status.seconds = seconds - origin_;
        shared_.status.preRollSeconds = std::max(0.0, askedAt_ - origin_);
    }

    // The lock is taken only once the file is closed, so Finished is not seen before the trailer
    // is written. A write or close error replaces even TooSlow; without one, a TooSlow set by
    // push() stays.
    void finish()
    {
        const int closed = file_.close();
        const int failure = failed_ < 0 ? failed_ : closed;
        const std::lock_guard guard(shared_.lock);
        if (failure < 0) {
            shared_.status.state = failureState(failure);
            shared_.error = ff::err2str(failure);
        } else if (shared_.status.state == Recording::State::Writing) {
            shared_.status.state = Recording::State::Finished;
        }
    }

    Recording::Shared &shared_;
    const double askedAt_;
    ClipFile file_;
    bool started_ = false;
    double origin_ = 0;
    int failed_ = 0;
};

} // namespace

Recording::Recording(const QString &path, std::shared_ptr<const StreamLayout> layout, std::vector<KeptPacket> preRoll,
                     double askedAt)
    : path_(path)
    , shared_(std::make_shared<Shared>())
{
    // A std::function must be copyable: the packets go in a shared vector.
    auto packets = std::make_shared<std::vector<KeptPacket>>(std::move(preRoll));
    // The task holds the shared state and its own copies, not `this`, so the Recording may be
    // destroyed while writing goes on.
    runInBackground([shared = shared_, path, layout = std::move(layout), packets, askedAt] {
        Writer(*shared, askedAt).run(path, *layout, std::move(*packets));
        const std::lock_guard guard(shared->lock);
        if (shared->status.state != State::Finished)
            qCWarning(lcCamera, "recording ended early: %s", qUtf8Printable(shared->error));
    });
}

Recording::~Recording()
{
    stop();
}

void Recording::push(const AVPacket &packet, bool video, double seconds)
{
    KeptPacket copy = KeptPacket::referTo(packet, video, seconds);
    {
        const std::lock_guard guard(shared_->lock);
        if (shared_->ending || !copy.packet)
            return;
        shared_->waitingBytes += std::size_t(std::max(0, packet.size));
        // The packet that passes the limit is not queued, but those already waiting are still
        // written. The count goes back to 0 when the Writer takes a batch, so packets being
        // written are not in it.
        if (shared_->waitingBytes > maxWaitingBytes) {
            shared_->status.state = State::TooSlow;
            shared_->ending = true;
        } else {
            shared_->waiting.push_back(std::move(copy));
        }
    }
    shared_->wake.notify_all();
}

// Does not wait: the state stays Writing until the thread has written the rest and closed the
// file.
void Recording::stop()
{
    {
        const std::lock_guard guard(shared_->lock);
        shared_->ending = true;
    }
    shared_->wake.notify_all();
}

Recording::Status Recording::status() const
{
    const std::lock_guard guard(shared_->lock);
    return shared_->status;
}

QString Recording::error() const
{
    const std::lock_guard guard(shared_->lock);
    return shared_->error;
}

} // namespace camera
