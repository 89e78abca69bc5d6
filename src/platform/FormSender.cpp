/*
 * Sends form posts through one network manager and counts those still running. The constructor
 * builds the manager, or leaves it null when there is no Qt application object, which Post and the
 * destructor both check first. Post encodes the fields, hands the body to the manager and raises
 * the count; the reply's finished signal lowers it.
 */
#include "platform/FormSender.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QUrl>

namespace halcyon {

FormSender::FormSender(std::string_view address, std::chrono::milliseconds timeout) : _timeout(timeout) {
  // Made now rather than on the first post, which may come in the middle of a frame.
  if (!QCoreApplication::instance()) return;
  _network = std::make_unique<QNetworkAccessManager>();
  _network->setAutoDeleteReplies(true);
#if QT_CONFIG(ssl)
  // Loading the encryption library and its certificates takes a frame or two on the first secure post.
  const QUrl url(QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size())));
  if (url.scheme() == "https" && QSslSocket::supportsSsl()) QSslConfiguration::defaultConfiguration();
#endif
}

FormSender::~FormSender() {
  if (!_network) return;
  for (QNetworkReply* reply : _network->findChildren<QNetworkReply*>()) {
    // Abort makes a reply emit finished, so the reply is disconnected first and the count is not
    // touched during destruction.
    reply->disconnect();
    reply->abort();
  }
}

void FormSender::Post(const std::string& address, const Fields& fields) {
  if (!_network) return;
  QNetworkRequest request(QUrl(QString::fromStdString(address)));
  request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
  request.setTransferTimeout(static_cast<int>(_timeout.count()));
  const std::string body = Encode(fields);
  QNetworkReply* reply = _network->post(request, QByteArray(body.data(), static_cast<qsizetype>(body.size())));
  ++_inFlight;
  // With the manager as context object the connection ends with it, and so with the sender that
  // the lambda captures.
  QObject::connect(reply, &QNetworkReply::finished, _network.get(), [this] { --_inFlight; });
}

std::string FormSender::Encode(const Fields& fields) {
  const auto escape = [](const std::string& text) {
    return QUrl::toPercentEncoding(QByteArray(text.data(), static_cast<qsizetype>(text.size()))).toStdString();
  };
  std::string body;
  for (const auto& [name, value] : fields) {
    // Fields a: 1 and b: x&y give a=1&b=x%26y. After one field the body holds at least "=", so the
    // separator comes even after an empty name and value.
    if (!body.empty()) body += '&';
    body += escape(name) + '=' + escape(value);
  }
  return body;
}

}  // namespace halcyon
