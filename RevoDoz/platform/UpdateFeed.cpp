/*
 * Fetches an update feed over https and turns its bytes into an offer, refusing whatever does not
 * fit exactly. NetworkFeedFetcher::fetch yields raw bytes or none, and parse judges such bytes
 * without touching the network. isSafeAddress is the rule both share: it is applied to the feed
 * before the request, to the address that finally answered, and to the page named in the answer.
 */
#include "UpdateFeed.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRegularExpression>

#include <qcoro/qcoronetworkreply.h>

namespace UpdateFeed {

bool isSafeAddress(const QUrl &url)
{
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty()
        && url.userInfo().isEmpty();
}

std::optional<UpdateOffer> parse(const QByteArray &answer)
{
    if (answer.size() > maximumSize)
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(answer, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    // Two members in all, and both names present as strings, leave no room for a third.
    if (object.size() != 2 || !object.value(QLatin1String("version")).isString()
        || !object.value(QLatin1String("pageUrl")).isString())
        return std::nullopt;

    // Anchored exactly: "$" would also match before a final line feed.
    static const QRegularExpression dotted(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{1,9}(\\.[0-9]{1,9}){0,3}")));
    // Nine digits a part keep each number within int: "1.2.3" and "999999999" pass, "1.2.3.4.5"
    // does not.
    const QString versionText = object.value(QLatin1String("version")).toString();
    if (!dotted.match(versionText).hasMatch())
        return std::nullopt;
    const QUrl page(object.value(QLatin1String("pageUrl")).toString(), QUrl::StrictMode);
    if (!isSafeAddress(page))
        return std::nullopt;
    return UpdateOffer{.version = QVersionNumber::fromString(versionText), .pageUrl = page};
}

} // namespace UpdateFeed

NetworkFeedFetcher::NetworkFeedFetcher()
    : m_network(std::make_unique<QNetworkAccessManager>())
{
    m_network->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

// Defined here, where QNetworkAccessManager is complete; the header only declares it, and
// unique_ptr needs the full type to delete it.
NetworkFeedFetcher::~NetworkFeedFetcher() = default;

QCoro::Task<std::optional<QByteArray>> NetworkFeedFetcher::fetch(QUrl feed, qint64 maximumSize)
{
    if (!UpdateFeed::isSafeAddress(feed))
        co_return std::nullopt;
    QNetworkRequest request(feed);
    request.setTransferTimeout(30'000);
    QPointer<QNetworkReply> reply = m_network->get(request);
    // Stop reading as soon as the answer is too large for a feed.
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, maximumSize](qint64 received, qint64) {
        if (received > maximumSize)
            reply->abort();
    });
    // An abort ends this wait too, with an error that the check below turns into none. The network
    // manager owns the reply, so it may be gone afterwards.
    co_await reply.get();
    if (!reply)
        co_return std::nullopt;
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError || !UpdateFeed::isSafeAddress(reply->url()))
        co_return std::nullopt;
    // One byte beyond the limit tells a full answer from an oversized one: with 16384, reading
    // 16385 bytes means refusal.
    const QByteArray answer = reply->read(maximumSize + 1);
    if (answer.size() > maximumSize)
        co_return std::nullopt;
    co_return answer;
}
