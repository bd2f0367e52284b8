/*
 * Checks the scheme of each request made through the manager and passes on file, qrc and data URLs
 * unchanged. Other requests still get a reply object, one that ends in an error.
 */
#include "LocalOnlyNetworkAccess.h"

#include <QNetworkRequest>

bool LocalOnlyNetworkAccessManager::isLocal(const QUrl &url)
{
    // A URL without a scheme, such as a relative one, is not local.
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("file") || scheme == QLatin1String("qrc") || scheme == QLatin1String("data");
}

QNetworkReply *LocalOnlyNetworkAccessManager::createRequest(Operation op, const QNetworkRequest &request, QIODevice *outgoingData)
{
    if (isLocal(request.url()))
        return QNetworkAccessManager::createRequest(op, request, outgoingData);
    // A scheme no handler knows: the reply fails at once and nothing is sent.
    QNetworkRequest refused(request);
    refused.setUrl(QUrl(QStringLiteral("refused:")));
    return QNetworkAccessManager::createRequest(op, refused, outgoingData);
}

QNetworkAccessManager *LocalOnlyNetworkAccessFactory::create(QObject *parent)
{
    return new LocalOnlyNetworkAccessManager(parent);
}
