#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "platform/desktop/CurlWebRequest.h"
#include "support/LoopbackServer.h"

namespace {
using namespace std::chrono_literals;

// Polls as the game does once per frame, giving up after ten seconds.
const WebRequest::Response& Finish(WebRequest& request) {
    auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!request.Poll() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
    EXPECT_TRUE(request.Poll()) << "the request did not finish";
    return request.response();
}

class WebRequestTest : public ::testing::Test {
protected:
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
        routes.Get("/slow", [this, &self](const httplib::Request&, httplib::Response& answer) {
            self.Hold();
            slowAnswered = true;
            answer.set_content("late", "text/plain");
        });
    }};
};

TEST_F(WebRequestTest, AnAnswerBringsStatusHeadersAndBody) {
    auto request = CurlWebClient().Get(server.Url("/time"), {});
    const auto& response = Finish(*request);
    EXPECT_TRUE(response.completed);
    EXPECT_TRUE(response.ok());
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "hello");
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
        std::string reason;
    };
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
    auto request = CurlWebClient().Get(server.Url("/slow"), {60000, 1u << 20});
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(request->Poll());
    request.reset();
    // The server still holds its answer: the request ended without it.
    EXPECT_FALSE(slowAnswered);
}
}  // namespace
