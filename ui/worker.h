#pragma once

// Background work for the window. A worker runs on a detached thread and
// hands its result, or its error's message, back to the interface thread by
// posting a call with zero delay. Posts to a receiver that has gone are dropped.

#include <QMetaObject>
#include <QObject>

#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <type_traits>

namespace keyferry {

class WorkerHost {
public:
    explicit WorkerHost(QObject* receiver)
        : life_(std::make_shared<Lifeline>(receiver))
    {
    }
    ~WorkerHost()
    {
        std::lock_guard lock(life_->mutex);
        life_->receiver = nullptr;
    }
    WorkerHost(const WorkerHost&) = delete;
    WorkerHost& operator=(const WorkerHost&) = delete;

    // A function that any thread may call to run something on the receiver's
    // thread as soon as its event loop gets to it; it keeps working after the
    // host is gone (the calls are then dropped).
    std::function<void(std::function<void()>)> poster() const
    {
        return [life = life_](std::function<void()> fn) { post_to(life, std::move(fn)); };
    }

    // Runs work() on a new thread, then posts done(result) or failed(message).
    // A tablet operation counts towards busy() until its outcome is applied.
    template <class Work, class Done, class Failed>
    void start(Work work, Done done, Failed failed, bool tablet_operation = true)
    {
        if (tablet_operation)
            ++operations_;
        auto finish = [this, tablet_operation] {
            if (tablet_operation)
                --operations_;
        };
        std::thread([life = life_, work = std::move(work), done = std::move(done), failed = std::move(failed),
                     finish]() mutable {
            try {
                if constexpr (std::is_void_v<std::invoke_result_t<Work&>>) {
                    work();
                    post_to(life, [done = std::move(done), finish]() mutable {
                        finish();
                        done();
                    });
                } else {
                    auto result = work();
                    post_to(life, [done = std::move(done), finish, result = std::move(result)]() mutable {
                        finish();
                        done(std::move(result));
                    });
                }
            } catch (const std::exception& e) {
                post_to(life,
                        [failed = std::move(failed), finish, message = std::string(e.what())]() mutable {
                            finish();
                            failed(message);
                        });
            } catch (...) {
                post_to(life, [failed = std::move(failed), finish]() mutable {
                    finish();
                    failed("Unknown error");
                });
            }
        }).detach();
    }

    // Whether a tablet operation is under way.
    bool busy() const { return operations_ > 0; }

private:
    struct Lifeline {
        explicit Lifeline(QObject* r)
            : receiver(r)
        {
        }
        std::mutex mutex;
        QObject* receiver;
    };

    static void post_to(const std::shared_ptr<Lifeline>& life, std::function<void()> fn)
    {
        std::lock_guard lock(life->mutex);
        if (life->receiver)
            QMetaObject::invokeMethod(life->receiver, std::move(fn), Qt::QueuedConnection);
    }

    std::shared_ptr<Lifeline> life_;
    int operations_ = 0; // interface thread only
};

} // namespace keyferry
