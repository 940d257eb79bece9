/*
 * Tests the curl web client against a small HTTP server on the loopback address, so no outside
 * network is needed. Each test starts a request, polls it until it ends and reads the response, or
 * inspects, cancels or destroys it while it runs. Some routes answer well; others send an error
 * status, break off or hold their answer back. Together they pin down how a complete answer, an
 * HTTP error and a network error differ, and which limit ends a request.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "platform/desktop/CurlWebRequest.h"
#include "support/LoopbackServer.h"
#include "support/ScratchDir.h"

namespace {
using namespace std::chrono_literals;

// Polls as the game does once per frame, giving up after ten seconds.
const WebRequest::Response& Finish(WebRequest& request) {
    // The steady clock cannot be set back or forward, so a change of the system time does not
    // alter the wait.
    auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!request.Poll() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
    // Poll is asked once more to tell a finished request from a passed deadline, so it has to keep
    // returning true after the end.
    EXPECT_TRUE(request.Poll()) << "the request did not finish";
    // The reference comes from the request, so the caller keeps the request alive while reading
    // it.
    return request.response();
}

class WebRequestTest : public ::testing::Test {
protected:
    // Declared before the server, so it exists before a handler can write to it and outlives the
    // server. It is atomic because the handler and the test run on different threads.
    std::atomic<bool> slowAnswered{false};
    LoopbackServer server{[this](httplib::Server& routes, LoopbackServer& self) {
        routes.Get("/time", [](const httplib::Request&, httplib::Response& answer) {
            answer.set_header("Date", "Thu, 01 Jan 2026 00:00:00 GMT");
            answer.set_header("X-Twice", "one");
            answer.set_content("hello", "text/plain");
        });
        routes.Get("/broken", [](const httplib::Request&, httplib::Response& answer) {
            answer.status = 500;
            answer.set_content("oops", "text/plain");
        });
        routes.Get("/moved", [](const httplib::Request&, httplib::Response& answer) { answer.set_redirect("/time"); });
        routes.Get("/huge", [](const httplib::Request&, httplib::Response& answer) {
            answer.set_content(std::string(3000, 'x'), "text/plain");
        });
        // The flag is set only after Hold returns, so it stays false for as long as the answer is
        // held back.
        routes.Get("/slow", [this, &self](const httplib::Request&, httplib::Response& answer) {
            self.Hold();
            slowAnswered = true;
            answer.set_content("late", "text/plain");
        });
    }};
};

TEST_F(WebRequestTest, AnAnswerBringsStatusHeadersAndBody) {
    // The client is a temporary that is gone after this statement; the request has to run on
    // without it.
    auto request = CurlWebClient().Get(server.Url("/time"), {});
    const auto& response = Finish(*request);
    EXPECT_TRUE(response.completed);
    EXPECT_TRUE(response.ok());
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "hello");
    // Header names are matched without regard to case, and a header that was not sent reads as
    // empty text.
    EXPECT_EQ(response.Header("date"), "Thu, 01 Jan 2026 00:00:00 GMT");
    EXPECT_EQ(response.Header("DATE"), "Thu, 01 Jan 2026 00:00:00 GMT");
    EXPECT_EQ(response.Header("x-twice"), "one");
    EXPECT_EQ(response.Header("absent"), "");
}

TEST_F(WebRequestTest, ARedirectIsFollowedAndOnlyTheLastAnswersHeadersStay) {
    auto request = CurlWebClient().Get(server.Url("/moved"), {});
    const auto& response = Finish(*request);
    EXPECT_TRUE(response.ok());
    EXPECT_EQ(response.body, "hello");
    // The redirect's own answer carried a Location header; it must not leak into the headers of
    // the final answer.
    EXPECT_EQ(response.Header("location"), "");
}

TEST_F(WebRequestTest, AnErrorStatusIsACompleteAnswerThatIsNotOk) {
    auto request = CurlWebClient().Get(server.Url("/broken"), {});
    const auto& response = Finish(*request);
    EXPECT_TRUE(response.completed);
    EXPECT_FALSE(response.ok());
    EXPECT_EQ(response.status, 500);
    EXPECT_EQ(response.body, "oops");
}

TEST_F(WebRequestTest, FailuresEndTheRequestWithAReasonAndNoBody) {
    struct Case {
        const char* name;
        std::string url;
        WebRequest::Options options;
        // Empty where no wording is fixed: find then returns 0 for any text, and only the check
        // for a non-empty error counts.
        std::string reason;
    };
    // The options give the time limit in milliseconds, then the largest body in bytes. The huge
    // route sends 3000 bytes, one more than the 2999 allowed here.
    const Case cases[] = {
        {"body over the limit", server.Url("/huge"), {10000, 2999}, "larger than 2999 bytes"},
        {"no answer in time", server.Url("/slow"), {200, 1u << 20}, "no answer within 200 ms"},
        {"not an http url", "file:///etc/hostname", {}, ""},
        {"nothing listening", "http://127.0.0.1:1/", {2000, 1u << 20}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto request = CurlWebClient().Get(c.url, c.options);
        const auto& response = Finish(*request);
        EXPECT_FALSE(response.completed);
        EXPECT_FALSE(response.ok());
        EXPECT_TRUE(response.body.empty());
        EXPECT_FALSE(response.error.empty());
        EXPECT_NE(response.error.find(c.reason), std::string::npos) << response.error;
    }
}

TEST_F(WebRequestTest, TheBodyLimitAllowsAnAnswerOfExactlyThatSize) {
    auto request = CurlWebClient().Get(server.Url("/huge"), {10000, 3000});
    EXPECT_EQ(Finish(*request).body.size(), 3000u);
}

TEST_F(WebRequestTest, DestroyingARunningRequestCancelsItWithoutWaitingForTheAnswer) {
    // The time limit is a full minute, so it cannot be what ends this request.
    auto request = CurlWebClient().Get(server.Url("/slow"), {60000, 1u << 20});
    // Gives the transfer time to start, so that a running request is destroyed and not one still
    // waiting to begin.
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(request->Poll());
    request.reset();
    // The server still holds its answer: the request ended without it.
    EXPECT_FALSE(slowAnswered);
}

// Faults of a server that answers badly, and the limits that bound every request.
class WebRequestLimitsTest : public ::testing::Test {
protected:
    ScratchDir dir;
    LoopbackServer server{[](httplib::Server& routes, LoopbackServer& self) {
        routes.Get("/echo", [](const httplib::Request& request, httplib::Response& answer) {
            // Sends the received header back as the body, which lets the test see what really went
            // over the wire.
            answer.set_content(request.get_header_value("X-Asked"), "text/plain");
        });
        routes.Get("/file", [](const httplib::Request&, httplib::Response& answer) {
            answer.set_content(std::string(200000, 'b'), "application/octet-stream");
        });
        routes.Get("/missing", [](const httplib::Request&, httplib::Response& answer) {
            answer.status = 404;
            answer.set_content("no such bundle", "text/plain");
        });
        // Announces 100000 bytes, writes 9 and gives up, so the client sees a good status followed
        // by a body that is cut short.
        routes.Get("/reset", [](const httplib::Request&, httplib::Response& answer) {
            answer.set_content_provider(100000, "text/plain", [](std::size_t, std::size_t, httplib::DataSink& sink) {
                sink.write("the start", 9);
                return false;
            });
        });
        routes.Get("/trickle", [&self](const httplib::Request&, httplib::Response& answer) {
            // Headers at once, then the body never comes.
            answer.set_content_provider(1000, "text/plain", [&self](std::size_t, std::size_t, httplib::DataSink& sink) {
                sink.write("x", 1);
                self.Hold();
                return false;
            });
        });
    }};
};

TEST_F(WebRequestLimitsTest, RequestHeadersAreSentAndErrorsAreToldApart) {
    WebRequest::Options options;
    // Each entry is a whole header line, with name, colon and value.
    options.headers = {"X-Asked: bundle-3"};
    auto echo = CurlWebClient().Get(server.Url("/echo"), options);
    EXPECT_EQ(Finish(*echo).body, "bundle-3");
    EXPECT_FALSE(echo->response().isNetworkError());
    EXPECT_FALSE(echo->response().isHttpError());

    auto missing = CurlWebClient().Get(server.Url("/missing"), {});
    // A 404 is a full answer from the server and so an HTTP error. The cut-off body below is a
    // network error instead, and the 9 bytes that did arrive are dropped.
    EXPECT_TRUE(Finish(*missing).isHttpError());
    EXPECT_FALSE(missing->response().isNetworkError());

    auto reset = CurlWebClient().Get(server.Url("/reset"), {});
    EXPECT_TRUE(Finish(*reset).isNetworkError());
    EXPECT_TRUE(reset->response().body.empty());
}

TEST_F(WebRequestLimitsTest, AStalledAnswerEndsAfterTheStallLimitNotTheTotalOne) {
    // The total limit is 60 seconds and the stall limit 300 ms. Ending in under 5 seconds with
    // "stalled" in the error shows which of the two applied.
    WebRequest::Options options(60000);
    options.stallMillis = 300;
    auto request = CurlWebClient().Get(server.Url("/trickle"), options);
    auto started = std::chrono::steady_clock::now();
    const auto& response = Finish(*request);
    EXPECT_TRUE(response.isNetworkError());
    EXPECT_NE(response.error.find("stalled"), std::string::npos) << response.error;
    EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
    // Lets the handler leave Hold, where it still waits although the client has finished.
    server.Release();
}

TEST_F(WebRequestLimitsTest, ADownloadGoesToItsFileOnlyWhenTheAnswerIsGoodAndComplete) {
    struct Case {
        const char* route;
        bool kept;
    };
    for (const Case c : {Case{"/file", true}, Case{"/missing", false}, Case{"/reset", false}}) {
        SCOPED_TRACE(c.route);
        // The added 1 skips the leading slash, so "/file" becomes "file.bundle" in the scratch
        // folder.
        std::filesystem::path target = dir.path() / (std::string(c.route + 1) + ".bundle");
        WebRequest::Options options;
        options.toFile = target;
        auto request = CurlWebClient().Get(server.Url(c.route), options);
        const auto& response = Finish(*request);
        // With a target file the body stays empty in every case, even for the 404, which did send
        // a text.
        EXPECT_TRUE(response.body.empty());
        EXPECT_EQ(std::filesystem::exists(target), c.kept);
        // No partial file may remain beside the target, whether the download was kept or refused.
        EXPECT_FALSE(std::filesystem::exists(target.string() + ".part"));
        if (c.kept) {
            EXPECT_EQ(std::filesystem::file_size(target), 200000u);
            EXPECT_EQ(request->bytesReceived(), 200000u);
        }
        // Progress means finished, not succeeded: the reset route delivers 9 of 100000 bytes and
        // still ends at 1.
        EXPECT_EQ(request->progress(), 1.0f);
    }
}

TEST_F(WebRequestLimitsTest, ARunningRequestTellsItsProgressAndCancelEndsIt) {
    auto request = CurlWebClient().Get(server.Url("/trickle"), {60000});
    // One byte of the announced 1000 arrives, then nothing more.
    auto limit = std::chrono::steady_clock::now() + 5s;
    // Waits for both counters, as the announced size and the first body byte need not show up
    // together. Then 1 of 1000 bytes gives a progress of 0.001.
    while ((request->bytesReceived() == 0 || request->bytesExpected() == 0) && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(5ms);
    EXPECT_FALSE(request->Poll());
    EXPECT_EQ(request->bytesReceived(), 1u);
    EXPECT_EQ(request->bytesExpected(), 1000u);
    EXPECT_FLOAT_EQ(request->progress(), 0.001f);
    // A cancelled request still has to finish: Poll turns true and the error says why.
    request->Cancel();
    EXPECT_EQ(Finish(*request).error, "cancelled");
    server.Release();
}
}  // namespace
