#pragma once

#include <QByteArray>
#include <QUrl>
#include <QVersionNumber>

#include <qcoro/qcorotask.h>

#include <optional>

class QNetworkAccessManager;

// The newest version the feed offers and the https page that tells about it.
struct UpdateOffer
{
    QVersionNumber version = {};
    QUrl pageUrl = {};

    friend bool operator==(const UpdateOffer &, const UpdateOffer &) = default;
};

namespace UpdateFeed {

// A larger answer is refused unread.
inline constexpr qint64 maximumSize = 16 * 1024;

// Exactly {"version": "1.2.3", "pageUrl": "https://…"}: a JSON object with these two
// strings and nothing else, a plain dotted version, an https address with a host and
// no user name. Anything else is none.
[[nodiscard]] std::optional<UpdateOffer> parse(const QByteArray &answer);

// Whether `url` may be contacted or opened: https with a host, no user information.
[[nodiscard]] bool isSafeAddress(const QUrl &url);

} // namespace UpdateFeed

// Fetches the feed's answer; none on any failure or when it passes `maximumSize` bytes.
class UpdateFeedFetching
{
public:
    virtual ~UpdateFeedFetching() = default;
    [[nodiscard]] virtual QCoro::Task<std::optional<QByteArray>> fetch(QUrl feed, qint64 maximumSize) = 0;
};

// Over the network: https only, never redirected to a less safe address.
class NetworkFeedFetcher final : public UpdateFeedFetching
{
public:
    NetworkFeedFetcher();
    ~NetworkFeedFetcher() override;

    [[nodiscard]] QCoro::Task<std::optional<QByteArray>> fetch(QUrl feed, qint64 maximumSize) override;

private:
    std::unique_ptr<QNetworkAccessManager> m_network;
};
